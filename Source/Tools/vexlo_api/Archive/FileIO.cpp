/*
 * Puts IFileIO and IFile on C stdio streams, using fseeko and ftello so positions are off_t rather
 * than long. Open turns a Mode value into an fopen mode string and hands the stream to a File,
 * which closes it when destroyed. Each File method first checks the handle and reports failure as
 * false or an empty optional. Length, ReadInto and PadEOF all find the end by seeking to it.
 */
#include "vexlo_api/Archive/FileIO.hpp"

#include <sys/types.h>

#include <limits>

namespace VexloAPI {

namespace {
// The stream mode of each IFileIO::Mode, by value. Text and binary modes behave alike here.
constexpr const char* kStreamModes[] = {"wb", "rb", "w", "r"};

// Refuses any value above off_t's maximum instead of converting it, so Seek and PadEOF fail rather
// than seek to an offset off_t cannot hold.
bool ToOffset(u64 value, off_t& out)
{
    if (value > static_cast<u64>(std::numeric_limits<off_t>::max())) {
        return false;
    }
    out = static_cast<off_t>(value);
    return true;
}
} // namespace

std::unique_ptr<IFile> FileIO::Open(const std::string& path, Mode mode)
{
    // The enum values 0 to 3 index kStreamModes directly; any other value cast into Mode, such as
    // 4, is refused before the array is indexed.
    const auto index = static_cast<u32>(mode);
    if (index >= std::size(kStreamModes)) {
        return nullptr;
    }
    std::FILE* handle = std::fopen(path.c_str(), kStreamModes[index]);
    if (!handle) {
        return nullptr;
    }
    return std::make_unique<File>(handle);
}

File::~File()
{
    if (mHandle) {
        std::fclose(mHandle);
    }
}

bool File::IsOpen() const
{
    return mHandle != nullptr;
}

bool File::Seek(std::size_t offset)
{
    off_t position = 0;
    return mHandle && ToOffset(offset, position) && fseeko(mHandle, position, SEEK_SET) == 0;
}

bool File::ReadInto(std::string& out)
{
    if (!mHandle) {
        return false;
    }
    const off_t start = ftello(mHandle);
    if (start < 0 || fseeko(mHandle, 0, SEEK_END) != 0) {
        return false;
    }
    const off_t end = ftello(mHandle);
    if (end < 0) {
        return false;
    }
    // Sized to the end offset, not to the bytes left after start: a 100-byte file gives 100 even
    // when start was 1. Once resized, out keeps that size even if Seek or Read then fails.
    out.resize(static_cast<std::size_t>(end));
    if (!Seek(static_cast<std::size_t>(start))) {
        return false;
    }
    return Read(reinterpret_cast<u8*>(out.data()), out.size());
}

bool File::Write(const u8* data, std::size_t length)
{
    if (!mHandle) {
        return false;
    }
    // A zero length succeeds without calling fwrite, so data is not touched then.
    return length == 0 || std::fwrite(data, 1, length, mHandle) == length;
}

bool File::Read(u8* buffer, std::size_t length)
{
    if (!mHandle) {
        return false;
    }
    return length == 0 || std::fread(buffer, 1, length, mHandle) == length;
}

bool File::PadEOF(u32 alignment)
{
    if (!mHandle) {
        return false;
    }
    const off_t position = ftello(mHandle);
    if (position < 0) {
        return false;
    }
    // Rounds up to the next multiple: position 3000 with alignment 2048 gives 4096, position 2048
    // stays 2048, and alignment 0 keeps the position as it is.
    auto end = static_cast<u64>(position);
    if (alignment != 0 && end % alignment != 0) {
        end += alignment - end % alignment;
    }
    const std::optional<u64> length = Length();
    if (!length) {
        return false;
    }
    // When the file already reaches end, nothing is written and the position stays put; e.g.
    // length 5000 with position 100 gives end 2048, so only the flush runs.
    if (*length < end) {
        // One zero byte at the last position; the stream fills the gap before it with zeros.
        const u8 zero = 0;
        off_t last = 0;
        if (!ToOffset(end - 1, last) || fseeko(mHandle, last, SEEK_SET) != 0 ||
            std::fwrite(&zero, 1, 1, mHandle) != 1) {
            return false;
        }
    }
    // The archive writer pads last: flushing here reports write failures the stream had buffered.
    return std::fflush(mHandle) == 0;
}

std::optional<u64> File::Length()
{
    if (!mHandle) {
        return std::nullopt;
    }
    const off_t position = ftello(mHandle);
    if (position < 0 || fseeko(mHandle, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const off_t end = ftello(mHandle);
    // The saved position is restored before end is checked, so a successful call leaves the stream
    // where it was.
    if (fseeko(mHandle, position, SEEK_SET) != 0 || end < 0) {
        return std::nullopt;
    }
    return static_cast<u64>(end);
}

} // namespace VexloAPI
