#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// An IFileIO over another one that counts every call a library makes on files (Open, Seek, Read,
// ReadInto, Write, PadEOF; IsOpen and Length are questions, not counted) and makes call number
// failingCall fail: that Open gives null, that operation returns false and does nothing. With
// failingCall 0 no call fails. Every call is traced, so a test can pick the call to fail.
class FailingCallFileIO final : public VexloAPI::IFileIO {
public:
    struct Call {
        std::string path;
        std::string operation; // "Open", "Seek", "Read", "ReadInto", "Write" or "PadEOF"
        std::size_t offset = 0; // the offset of a Seek, the length of a Read or Write
    };

    explicit FailingCallFileIO(VexloAPI::IFileIO& inner, std::size_t failingCall = 0)
        : mInner(inner), mFailingCall(failingCall)
    {
    }

    const std::vector<Call>& Calls() const { return mCalls; }
    // Whether the failing call was reached.
    bool Failed() const { return mFailingCall != 0 && mCalls.size() >= mFailingCall; }

    std::unique_ptr<VexloAPI::IFile> Open(const std::string& path, Mode mode) override
    {
        if (Fails(path, "Open", 0)) {
            return nullptr;
        }
        std::unique_ptr<VexloAPI::IFile> file = mInner.Open(path, mode);
        if (!file) {
            return nullptr;
        }
        return std::make_unique<File>(std::move(file), *this, path);
    }

private:
    // Records the call; true when it is the one to fail.
    bool Fails(const std::string& path, const char* operation, std::size_t offset)
    {
        mCalls.push_back({path, operation, offset});
        return mCalls.size() == mFailingCall;
    }

    class File final : public VexloAPI::IFile {
    public:
        File(std::unique_ptr<VexloAPI::IFile> inner, FailingCallFileIO& io, std::string path)
            : mInner(std::move(inner)), mIo(io), mPath(std::move(path))
        {
        }

        bool IsOpen() const override { return mInner->IsOpen(); }
        bool Seek(std::size_t offset) override { return !mIo.Fails(mPath, "Seek", offset) && mInner->Seek(offset); }
        bool ReadInto(std::string& out) override { return !mIo.Fails(mPath, "ReadInto", 0) && mInner->ReadInto(out); }
        bool Write(const std::uint8_t* data, std::size_t length) override
        {
            return !mIo.Fails(mPath, "Write", length) && mInner->Write(data, length);
        }
        bool Read(std::uint8_t* buffer, std::size_t length) override
        {
            return !mIo.Fails(mPath, "Read", length) && mInner->Read(buffer, length);
        }
        bool PadEOF(std::uint32_t alignment) override
        {
            return !mIo.Fails(mPath, "PadEOF", 0) && mInner->PadEOF(alignment);
        }
        std::optional<std::uint64_t> Length() override { return mInner->Length(); }

    private:
        std::unique_ptr<VexloAPI::IFile> mInner;
        FailingCallFileIO& mIo;
        std::string mPath;
    };

    VexloAPI::IFileIO& mInner;
    std::size_t mFailingCall;
    std::vector<Call> mCalls;
};

} // namespace TestSupport
