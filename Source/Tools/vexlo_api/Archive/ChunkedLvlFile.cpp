/*
 * Converts between a chunk stream and ChunkedLvlFile's in-memory list. Read parses headers one
 * after another and appends each chunk, Data writes the list back out, and AddChunk and the two
 * lookups work on the list in between. Sizes in the stream include the 16-byte header while the
 * list keeps only the data, so Read subtracts kChunkHeaderSize and Data adds it back.
 */
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"

#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <algorithm>

namespace VexloAPI {

// These pin ChunkTag's packing. For "Path", the byte 0x50 of 'P' sits lowest, giving 0x68746150.
static_assert(kChunkTagPath == 0x68746150);
static_assert(kChunkTagPathInfo == 0x50787464);
static_assert(kChunkTagBits == 0x73746942);
static_assert(kChunkTagFG1 == 0x20314746);
static_assert(kChunkTagAnim == 0x6D696E41);
static_assert(kChunkTagEnd == 0x21646E45);

ChunkedLvlFile::ChunkedLvlFile(const std::vector<u8>& data)
{
    Read(data);
}

void ChunkedLvlFile::Read(const std::vector<u8>& data)
{
    ByteReader reader(data);
    // A do-while reads at least one header, so empty data fails in the first ReadU32 instead of
    // giving an empty list.
    do {
        const u32 size = reader.ReadU32();
        reader.Skip(4); // the two reserved fields are not interpreted
        const u32 type = reader.ReadU32();
        const u32 id = reader.ReadU32();

        LvlFileChunk chunk;
        chunk.mType = type;
        chunk.mId = id;
        // A size of 0 means no data and leaves mDataSize at 0. A size of exactly 16 reads zero
        // bytes and ends up the same.
        if (size != 0) {
            if (size < kChunkHeaderSize) {
                throw IOReadPastEOFException();
            }
            const auto bytes = reader.ReadBytes(size - kChunkHeaderSize);
            chunk.mData.assign(bytes.begin(), bytes.end());
            chunk.mDataSize = static_cast<u32>(chunk.mData.size());
        }
        // The chunk is stored only after its data was read. A chunk whose read throws is never
        // added, while the chunks before it stay.
        mChunks.push_back(std::move(chunk));

        if (type == kChunkTagEnd) {
            break; // whatever follows "End!" is not part of the list
        }
    } while (!reader.AtEnd());
}

std::vector<u8> ChunkedLvlFile::Data() const
{
    std::size_t total = 0;
    for (const LvlFileChunk& chunk : mChunks) {
        total += kChunkHeaderSize + chunk.mData.size();
    }
    ByteStream stream(total);
    for (const LvlFileChunk& chunk : mChunks) {
        const auto dataSize = static_cast<u32>(chunk.mData.size());
        // Empty data is written as size 0, never 16, and the size comes from mData rather than
        // mDataSize.
        stream.Write<u32>(dataSize == 0 ? 0 : dataSize + kChunkHeaderSize);
        stream.Write(chunk.mReserved1);
        stream.Write(chunk.mReserved2);
        stream.Write(chunk.mType);
        stream.Write(chunk.mId);
        stream.WriteBytes(chunk.mData);
    }
    return stream.Take();
}

std::optional<LvlFileChunk> ChunkedLvlFile::ChunkById(u32 id) const
{
    const auto found = std::find_if(mChunks.begin(), mChunks.end(), [id](const LvlFileChunk& chunk) { return chunk.mId == id; });
    if (found == mChunks.end()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<LvlFileChunk> ChunkedLvlFile::ChunkByType(u32 type) const
{
    const auto found =
        std::find_if(mChunks.begin(), mChunks.end(), [type](const LvlFileChunk& chunk) { return chunk.mType == type; });
    if (found == mChunks.end()) {
        return std::nullopt;
    }
    return *found;
}

void ChunkedLvlFile::AddChunk(LvlFileChunk&& chunk)
{
    chunk.mDataSize = static_cast<u32>(chunk.mData.size());
    const auto sameId =
        std::find_if(mChunks.begin(), mChunks.end(), [&chunk](const LvlFileChunk& existing) { return existing.mId == chunk.mId; });
    if (sameId != mChunks.end()) {
        *sameId = std::move(chunk);
        return;
    }
    // An "End!" is kept last only when it is already in the last place; an "End!" earlier in the
    // list does not stop the append.
    if (!mChunks.empty() && mChunks.back().mType == kChunkTagEnd) {
        mChunks.insert(mChunks.end() - 1, std::move(chunk));
        return;
    }
    mChunks.push_back(std::move(chunk));
}

} // namespace VexloAPI
