#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"

#include <cstdio>

namespace VexloAPI {

// IFileIO over the standard file streams.
class FileIO final : public IFileIO {
public:
    // Null for a mode outside the four, or when the stream cannot be opened.
    std::unique_ptr<IFile> Open(const std::string& path, Mode mode) override;
};

// One standard file stream; closed when the File is destroyed.
class File final : public IFile {
public:
    explicit File(std::FILE* handle) : mHandle(handle) {}
    ~File() override;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool IsOpen() const override;
    bool Seek(std::size_t offset) override;
    bool ReadInto(std::string& out) override;
    bool Write(const u8* data, std::size_t length) override;
    bool Read(u8* buffer, std::size_t length) override;
    bool PadEOF(u32 alignment) override;
    std::optional<u64> Length() override;

private:
    std::FILE* mHandle = nullptr;
};

} // namespace VexloAPI
