#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

// An IFileIO over files held in memory, whose files can be made to fail. A file opened for writing
// is created (or emptied) at once, like a standard stream; reads and writes go to the stored bytes
// immediately, so a test sees what was written even after an exception.
class MemoryFileIO final : public VexloAPI::IFileIO {
public:
    // Faults of one path; every limit is a byte offset in the file.
    struct Faults {
        bool failOpen = false;          // Open gives null
        bool openGivesClosedFile = false; // Open gives a file whose IsOpen is false
        std::optional<std::size_t> failReadFrom;  // a read reaching this offset fails, reading nothing past it
        std::optional<std::size_t> failWriteFrom; // a write reaching this offset fails, writing nothing past it
        std::optional<std::size_t> failSeekFrom;  // a seek to this offset or beyond fails
        bool failPad = false;           // PadEOF fails
        bool hideLength = false;        // Length() cannot tell the length
    };

    void Put(const std::string& path, std::vector<std::uint8_t> bytes) { mFiles[path] = std::make_shared<Bytes>(std::move(bytes)); }
    bool Exists(const std::string& path) const { return mFiles.count(path) != 0; }
    const std::vector<std::uint8_t>& Get(const std::string& path) const
    {
        const auto found = mFiles.find(path);
        if (found == mFiles.end()) {
            throw std::out_of_range("no in-memory file " + path);
        }
        return *found->second;
    }
    Faults& FaultsOf(const std::string& path) { return mFaults[path]; }
    // How often Open was asked for path, successful or not.
    int OpenCount(const std::string& path) const
    {
        const auto found = mOpenCounts.find(path);
        return found == mOpenCounts.end() ? 0 : found->second;
    }

    std::unique_ptr<VexloAPI::IFile> Open(const std::string& path, Mode mode) override
    {
        ++mOpenCounts[path];
        const Faults& faults = mFaults[path];
        if (static_cast<std::uint32_t>(mode) > 3 || faults.failOpen) {
            return nullptr;
        }
        const bool writing = mode == Mode::WriteBytes || mode == Mode::WriteText;
        if (writing) {
            mFiles[path] = std::make_shared<Bytes>();
        } else if (!Exists(path)) {
            return nullptr;
        }
        return std::make_unique<MemoryFile>(mFiles[path], mFaults[path], !faults.openGivesClosedFile);
    }

private:
    using Bytes = std::vector<std::uint8_t>;

    class MemoryFile final : public VexloAPI::IFile {
    public:
        MemoryFile(std::shared_ptr<Bytes> bytes, const Faults& faults, bool open)
            : mBytes(std::move(bytes)), mFaults(faults), mOpen(open)
        {
        }

        bool IsOpen() const override { return mOpen; }

        bool Seek(std::size_t offset) override
        {
            if (!mOpen || (mFaults.failSeekFrom && offset >= *mFaults.failSeekFrom)) {
                return false;
            }
            mPosition = offset; // beyond the end is allowed, as with a standard stream
            return true;
        }

        bool ReadInto(std::string& out) override
        {
            if (!mOpen) {
                return false;
            }
            const std::size_t start = mPosition;
            out.resize(mBytes->size());
            if (!Seek(start)) {
                return false;
            }
            return Read(reinterpret_cast<std::uint8_t*>(out.data()), out.size());
        }

        bool Write(const std::uint8_t* data, std::size_t length) override
        {
            if (!mOpen) {
                return false;
            }
            std::size_t allowed = length;
            if (mFaults.failWriteFrom) {
                allowed = *mFaults.failWriteFrom > mPosition ? std::min(length, *mFaults.failWriteFrom - mPosition) : 0;
            }
            if (allowed != 0) {
                if (mBytes->size() < mPosition + allowed) {
                    mBytes->resize(mPosition + allowed); // a gap before the position reads as zeros
                }
                std::copy(data, data + allowed, mBytes->begin() + static_cast<std::ptrdiff_t>(mPosition));
                mPosition += allowed;
            }
            return allowed == length;
        }

        bool Read(std::uint8_t* buffer, std::size_t length) override
        {
            if (!mOpen) {
                return false;
            }
            std::size_t end = std::min(mBytes->size(), mPosition + length);
            if (mFaults.failReadFrom) {
                end = std::min(end, std::max(*mFaults.failReadFrom, mPosition));
            }
            const std::size_t available = end > mPosition ? end - mPosition : 0;
            if (available != 0) {
                std::copy(mBytes->begin() + static_cast<std::ptrdiff_t>(mPosition),
                          mBytes->begin() + static_cast<std::ptrdiff_t>(end), buffer);
                mPosition = end;
            }
            return available == length;
        }

        bool PadEOF(std::uint32_t alignment) override
        {
            if (!mOpen || mFaults.failPad) {
                return false;
            }
            std::size_t end = mPosition;
            if (alignment != 0 && end % alignment != 0) {
                end += alignment - end % alignment;
            }
            if (mBytes->size() < end) {
                mBytes->resize(end);
            }
            return true;
        }

        std::optional<std::uint64_t> Length() override
        {
            if (!mOpen || mFaults.hideLength) {
                return std::nullopt;
            }
            return mBytes->size();
        }

    private:
        std::shared_ptr<Bytes> mBytes;
        const Faults& mFaults;
        bool mOpen;
        std::size_t mPosition = 0;
    };

    std::map<std::string, std::shared_ptr<Bytes>> mFiles;
    std::map<std::string, Faults> mFaults;
    std::map<std::string, int> mOpenCounts;
};

} // namespace TestSupport
