#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace VexloAPI {

// A chunk's type tag: four characters, the first in the lowest byte.
constexpr u32 ChunkTag(const char (&text)[5])
{
    return static_cast<u32>(static_cast<u8>(text[0])) | static_cast<u32>(static_cast<u8>(text[1])) << 8 |
           static_cast<u32>(static_cast<u8>(text[2])) << 16 | static_cast<u32>(static_cast<u8>(text[3])) << 24;
}

// The chunk types of resource files.
inline constexpr u32 kChunkTagPath = ChunkTag("Path");     // one path's data in a path bundle; id: the path id
inline constexpr u32 kChunkTagPathInfo = ChunkTag("dtxP"); // the path-info extension chunk; id: path id x 257
inline constexpr u32 kChunkTagBits = ChunkTag("Bits");     // a camera's picture; id: the camera's resource id
inline constexpr u32 kChunkTagFG1 = ChunkTag("FG1 ");      // a camera's foreground-layer blocks
inline constexpr u32 kChunkTagAnim = ChunkTag("Anim");     // animation data; id: the animation's resource id
inline constexpr u32 kChunkTagEnd = ChunkTag("End!");      // the end of the chunk list

// The size of a chunk's header in a chunk stream.
inline constexpr u32 kChunkHeaderSize = 16;

// One chunk in memory. mDataSize always equals mData.size().
struct LvlFileChunk {
    u32 mDataSize = 0;
    u16 mReserved1 = 0;
    u16 mReserved2 = 0;
    u32 mType = 0;
    u32 mId = 0;
    std::vector<u8> mData;
};

// A chunked resource file (path bundle, camera file, animation file): the chunks in file order.
// The stream form is, per chunk, a u32 size including the 16-byte header (0 for a chunk without
// data), two reserved u16, the u32 type tag and the u32 id, then the data.
// A chunk the library builds: its type, id and data, the two 16-bit header fields 0.
inline LvlFileChunk MakeChunk(u32 type, u32 id, std::vector<u8> data)
{
    LvlFileChunk chunk;
    chunk.mDataSize = static_cast<u32>(data.size());
    chunk.mType = type;
    chunk.mId = id;
    chunk.mData = std::move(data);
    return chunk;
}

class ChunkedLvlFile {
public:
    // An empty file: no chunks, not even "End!".
    ChunkedLvlFile() = default;
    explicit ChunkedLvlFile(const std::vector<u8>& data);

    // Appends the chunks of a chunk stream, up to and including an "End!" chunk or to the end of
    // the data. Throws IOReadPastEOFException for empty data, a header that does not fit, a size
    // from 1 to 15 or data that runs past the end; the chunks before the bad one stay.
    void Read(const std::vector<u8>& data);
    // The chunk stream of mChunks. An "End!" chunk is written only when the list holds one.
    std::vector<u8> Data() const;

    // A copy of the first chunk with this id, whatever its type.
    std::optional<LvlFileChunk> ChunkById(u32 id) const;
    // A copy of the first chunk of this type.
    std::optional<LvlFileChunk> ChunkByType(u32 type) const;

    // Replaces the first chunk with the same id, whatever its type, in place; otherwise inserts the
    // chunk before a final "End!" chunk, or appends it.
    void AddChunk(LvlFileChunk&& chunk);

    std::vector<LvlFileChunk> mChunks;
};

} // namespace VexloAPI
