/*
 * Reads and writes the block header field by field, and walks the block list of one layer chunk,
 * handing each block to the derived reader's handlers. Each step peeks a block's type and then
 * parses the whole header from either the chunk or, between a start and an end of compressed data,
 * a buffer that the derived class allocates and the run is decompressed into. At the run's end the
 * buffer goes back to the derived class and the chunk resumes just past the packed bytes. An
 * end-of-blocks block outside a run ends the walk.
 */
#include "vexlo_api/Camera/FG1Blocks.hpp"

#include "ZentorLibCommon/CompressionType_4Or5.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <optional>

namespace VexloAPI {

// Fields are read in the struct's declaration order, the same order WriteFg1Chunk writes them, so
// one header read consumes what one header write produced.
Fg1Chunk ReadFg1Chunk(ByteReader& reader)
{
    Fg1Chunk block{};
    block.mBlockType = reader.ReadU16();
    block.mLayer = reader.ReadU16();
    block.mXPos = reader.ReadS16();
    block.mYPos = reader.ReadS16();
    block.mWidth = reader.ReadU16();
    block.mHeight = reader.ReadU16();
    return block;
}

void WriteFg1Chunk(ByteStream& stream, const Fg1Chunk& block)
{
    stream.Write(block.mBlockType);
    stream.Write(block.mLayer);
    stream.Write(block.mXPos);
    stream.Write(block.mYPos);
    stream.Write(block.mWidth);
    stream.Write(block.mHeight);
}

void BaseFG1Reader::Iterate(std::span<const u8> resourceBlock, const std::string& name)
{
    ByteReader chunk(resourceBlock);
    chunk.Skip(sizeof(FG1ResourceBlockHeader));

    // While a compressed run is being walked: its unpacked blocks and where the chunk resumes.
    std::unique_ptr<std::vector<u8>> run;
    std::optional<ByteReader> runReader;
    std::size_t resumePosition = 0;

    for (;;) {
        // Rebound on every pass, so blocks come from the unpacked run while one is open and from
        // the chunk otherwise.
        ByteReader& reader = runReader ? *runReader : chunk;
        // The type is only peeked; seeking back lets each case read the full header, type
        // included.
        const std::size_t blockStart = reader.Position();
        const u16 type = reader.ReadU16();
        reader.Seek(blockStart);

        switch (type) {
        case ePartialChunk: {
            const Fg1Chunk block = ReadFg1Chunk(reader);
            if (block.mLayer >= kFg1LayerCount) {
                throw CorruptDataException(name);
            }
            // Widening to std::size_t keeps 65535 * 65535 * 2 from overflowing int. Example: a
            // format-0 block 3 wide and 2 high carries 3*2*2 = 12 bytes, and a format-1 block 2
            // high carries 2*4 = 8 bytes whatever its width.
            const std::size_t payloadSize = mFormat == FG1Format::PixelValues
                                                ? std::size_t{block.mWidth} * block.mHeight * 2
                                                : std::size_t{block.mHeight} * 4;
            OnPartialChunk(block, reader.ReadBytes(payloadSize));
            break;
        }
        case eFullChunk: {
            const Fg1Chunk block = ReadFg1Chunk(reader);
            if (block.mLayer >= kFg1LayerCount) {
                throw CorruptDataException(name);
            }
            OnFullChunk(block);
            break;
        }
        case eStartCompressedData: {
            if (mFormat != FG1Format::PixelValues || runReader) {
                throw CorruptDataException(name);
            }
            const Fg1Chunk block = ReadFg1Chunk(reader);
            // mXPos is signed 16-bit, so the check below rejects zero and negative sizes; reader
            // is the chunk here because no run is open.
            const s32 packedSize = block.mXPos;
            if (packedSize <= 0 || static_cast<std::size_t>(packedSize) > chunk.Remaining()) {
                throw CorruptDataException(name);
            }
            // The run's unpacked size (at most 65,535 bytes) caps what is decompressed.
            run = Allocate(block.mLayer);
            CompressionType_4Or5_Decompress(chunk.ReadBytes(static_cast<std::size_t>(packedSize)), *run);
            // The packed bytes were just consumed, so this is where the blocks after the run's end
            // block continue.
            resumePosition = chunk.Position();
            // runReader views *run, so run must stay alive until runReader is reset.
            runReader.emplace(std::span<const u8>(*run));
            break;
        }
        case eEndCompressedData:
            if (mFormat != FG1Format::PixelValues || !runReader) {
                throw CorruptDataException(name);
            }
            // The reader is dropped before the buffer is handed back, so it never views a released
            // buffer.
            runReader.reset();
            Deallocate(std::move(run));
            chunk.Seek(resumePosition);
            break;
        case eEndOfBlocks:
            // A run that lacks its end block runs off its buffer instead, and reading past it
            // throws before this point.
            if (runReader) {
                throw CorruptDataException(name);
            }
            return;
        default:
            throw CorruptDataException(name);
        }
    }
}

} // namespace VexloAPI
