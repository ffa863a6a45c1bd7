#pragma once

#include "TestSupport/ByteBuilder.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

using Bytes = std::vector<std::uint8_t>;

// A named file for an archive fixture.
struct ArchiveFile {
    std::string name;
    Bytes data;
};

inline constexpr std::size_t kSector = 2048;

// The sectors an archive header with count records takes: at least 5.
inline std::size_t HeaderSectorsFor(std::size_t count)
{
    const std::size_t sectors = (32 + 24 * count + kSector - 1) / kSector;
    return sectors < 5 ? 5 : sectors;
}

// Writes a level archive (.LVL) the way the format describes it, independently of the library:
// header ("Indx", count, header sectors), one 24-byte record per file, then each file on the next
// free sector (an empty file takes none), zeros up to every sector boundary. The result is what a
// correct LvlWriter::Save produces for the same files in the same order.
inline Bytes BuildArchive(const std::vector<ArchiveFile>& files)
{
    const std::size_t headerSectors = HeaderSectorsFor(files.size());
    std::vector<std::size_t> sectors;
    std::size_t sector = headerSectors;
    for (const ArchiveFile& file : files) {
        sectors.push_back(sector);
        sector += (file.data.size() + kSector - 1) / kSector;
    }

    ByteBuilder out;
    out.U32(static_cast<std::uint32_t>(headerSectors * kSector)).U32(0).Tag("Indx").U32(0);
    out.U32(static_cast<std::uint32_t>(files.size())).U32(static_cast<std::uint32_t>(headerSectors)).U32(0).U32(0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        out.Text(files[i].name, 12)
            .U32(static_cast<std::uint32_t>(sectors[i]))
            .U32(static_cast<std::uint32_t>((files[i].data.size() + kSector - 1) / kSector))
            .U32(static_cast<std::uint32_t>(files[i].data.size()));
    }
    Bytes bytes = out.Data();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::size_t start = sectors[i] * kSector;
        if (bytes.size() < start) {
            bytes.resize(start, 0);
        }
        bytes.insert(bytes.end(), files[i].data.begin(), files[i].data.end());
    }
    // The archive ends on a sector boundary; after an empty last file, at that file's sector.
    const std::size_t end = files.empty() ? headerSectors * kSector : sector * kSector;
    const std::size_t rounded = (bytes.size() + kSector - 1) / kSector * kSector;
    bytes.resize(rounded > end ? rounded : end, 0);
    return bytes;
}

// Bytes 0, 1, 2, ... of the given length, with a salt so that different files differ.
inline Bytes Pattern(std::size_t length, std::uint8_t salt = 0)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + salt);
    }
    return bytes;
}

// Overwrites width bytes at offset of bytes with value, little-endian.
inline void PatchLE(Bytes& bytes, std::size_t offset, std::uint32_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i) {
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The offset of record index's field in an archive: 32 + 24 x index + field (0 name, 12 first
// sector, 16 sector count, 20 size).
inline std::size_t RecordFieldOffset(std::size_t index, std::size_t field)
{
    return 32 + 24 * index + field;
}

// Writes chunk streams for resource-file fixtures: per chunk a u32 size including the 16-byte
// header (0 for no data), two zero u16, the four-character type, the u32 id and the data.
class ChunkStreamBuilder {
public:
    ChunkStreamBuilder& Chunk(const char (&type)[5], std::uint32_t id, const Bytes& data)
    {
        return Raw(data.empty() ? 0 : static_cast<std::uint32_t>(data.size() + 16), type, id, data);
    }
    // A chunk whose size field says size, whatever the data (for malformed streams).
    ChunkStreamBuilder& Raw(std::uint32_t size, const char (&type)[5], std::uint32_t id, const Bytes& data)
    {
        mBytes.U32(size).U16(0).U16(0).Tag(type).U32(id).Bytes(data);
        return *this;
    }
    ChunkStreamBuilder& End(std::uint32_t id = 0) { return Raw(0, "End!", id, {}); }
    ChunkStreamBuilder& Trailing(const Bytes& data)
    {
        mBytes.Bytes(data);
        return *this;
    }
    const Bytes& Data() const { return mBytes.Data(); }

private:
    ByteBuilder mBytes;
};

} // namespace TestSupport
