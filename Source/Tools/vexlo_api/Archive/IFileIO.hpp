#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace VexloAPI {

// One open file, owned by whoever opened it. Every operation reports failure through its result
// only; none throws or logs.
class IFile {
public:
    virtual ~IFile() = default;

    virtual bool IsOpen() const = 0;
    // Moves to offset bytes from the start of the file.
    virtual bool Seek(std::size_t offset) = 0;
    // Resizes out to the file's length and reads that many bytes from the current position: on a
    // freshly opened file the whole file, from any later position a read that fails.
    virtual bool ReadInto(std::string& out) = 0;
    // Writes length bytes at the current position; true when all were written.
    virtual bool Write(const u8* data, std::size_t length) = 0;
    // Reads length bytes from the current position; true when all were read.
    virtual bool Read(u8* buffer, std::size_t length) = 0;
    // Extends the file with zero bytes to the current position rounded up to a multiple of
    // alignment, when it is shorter than that; nothing the file already holds changes.
    virtual bool PadEOF(u32 alignment) = 0;

    // The file's length in bytes, when the file can tell it. Archive readers use it to reject
    // records that point outside the file; an implementation that cannot tell returns nothing,
    // and such records are then caught by the reads that fail.
    virtual std::optional<u64> Length() { return std::nullopt; }
};

// The caller-supplied way of opening files by path.
class IFileIO {
public:
    enum class Mode : u32 {
        WriteBytes = 0, // "wb": writing level archives and dump files
        ReadBytes = 1,  // "rb": reading level archives
        WriteText = 2,  // "w": writing JSON maps
        ReadText = 3,   // "r": reading JSON maps
    };

    virtual ~IFileIO() = default;

    // The opened file, or null when it cannot be opened.
    virtual std::unique_ptr<IFile> Open(const std::string& path, Mode mode) = 0;
};

} // namespace VexloAPI
