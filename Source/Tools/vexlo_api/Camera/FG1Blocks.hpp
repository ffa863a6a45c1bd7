#pragma once

#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace VexloAPI {

// The header of one block of a layer chunk, 12 bytes, little-endian.
struct Fg1Chunk {
    u16 mBlockType;
    u16 mLayer;  // 0 to 3; in a start-of-compressed-data block, the unpacked size in bytes
    s16 mXPos;   // in a start-of-compressed-data block, the packed size in bytes
    s16 mYPos;
    u16 mWidth;
    u16 mHeight;
};
static_assert(sizeof(Fg1Chunk) == 12);
static_assert(offsetof(Fg1Chunk, mLayer) == 2 && offsetof(Fg1Chunk, mXPos) == 4 &&
              offsetof(Fg1Chunk, mYPos) == 6 && offsetof(Fg1Chunk, mWidth) == 8 &&
              offsetof(Fg1Chunk, mHeight) == 10);
inline constexpr std::size_t kFg1BlockHeaderSize = 12;

// Block types.
inline constexpr u16 ePartialChunk = 0x0000;
inline constexpr u16 eFullChunk = 0xFFFE;
inline constexpr u16 eStartCompressedData = 0xFFFD;
inline constexpr u16 eEndCompressedData = 0xFFFC;
inline constexpr u16 eEndOfBlocks = 0xFFFF;

// The start of a layer chunk's block list: a count that nothing reads.
struct FG1ResourceBlockHeader {
    u32 mCount;
};
static_assert(sizeof(FG1ResourceBlockHeader) == 4);

// The four layers a block can belong to.
inline constexpr u16 kFg1LayerCount = 4;

// Walks the block list of a layer chunk and hands each block to the derived reader.
//
// The walk is bounded: every block and payload must lie inside the chunk (or inside the
// decompressed run it belongs to), else IOReadPastEOFException. Structurally invalid blocks throw
// CorruptDataException carrying the name given to Iterate: an unknown block type, a layer above 3,
// a compressed run in format 1, a run that starts inside another or ends outside one, a packed
// size that is not positive or leaves the chunk, an end block inside a run.
class BaseFG1Reader {
public:
    enum class FG1Format : u8 {
        // Format 0: partial blocks carry a 16-bit value per pixel; compressed runs may occur.
        PixelValues = 0,
        // Format 1: partial blocks carry a 32-bit mask per row.
        RowMasks = 1,
    };

    explicit BaseFG1Reader(FG1Format format) : mFormat(format) {}
    virtual ~BaseFG1Reader() = default;
    BaseFG1Reader(const BaseFG1Reader&) = delete;
    BaseFG1Reader& operator=(const BaseFG1Reader&) = delete;

    // A partial block and its payload (pixel values or row masks, exactly the block's size).
    virtual void OnPartialChunk(const Fg1Chunk& block, std::span<const u8> payload) = 0;
    // A full block: every pixel of its rectangle belongs to its layer.
    virtual void OnFullChunk(const Fg1Chunk& block) = 0;
    // The buffer a compressed run is unpacked into, and its release at the run's end.
    virtual std::unique_ptr<std::vector<u8>> Allocate(u32 size) = 0;
    virtual void Deallocate(std::unique_ptr<std::vector<u8>> buffer) = 0;

    // Walks one block list; resourceBlock starts at its FG1ResourceBlockHeader and ends with the
    // chunk. name is carried by the exceptions.
    void Iterate(std::span<const u8> resourceBlock, const std::string& name = {});

    FG1Format Format() const { return mFormat; }

protected:
    FG1Format mFormat;
};

// Reads a block header at the reader's position.
Fg1Chunk ReadFg1Chunk(ByteReader& reader);
// Writes a block header at the stream's position.
void WriteFg1Chunk(ByteStream& stream, const Fg1Chunk& block);

} // namespace VexloAPI
