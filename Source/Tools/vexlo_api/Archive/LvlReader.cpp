#include "vexlo_api/Archive/LvlReader.hpp"

#include "vexlo_api/Core/ByteReader.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <algorithm>
#include <cstring>

namespace VexloAPI {

namespace {
// Reads are done in steps of at most this many bytes.
constexpr std::size_t kReadStep = 1 << 20;

LvlHeader ParseHeader(ByteReader& reader)
{
    LvlHeader header;
    header.mFirstFileOffset = reader.ReadU32();
    header.mReserved1 = reader.ReadU32();
    header.mIndexTag = reader.ReadU32();
    header.mReserved2 = reader.ReadU32();
    header.mFileCount = reader.ReadS32();
    header.mHeaderSectors = reader.ReadU32();
    header.mReserved3 = reader.ReadU32();
    header.mReserved4 = reader.ReadU32();
    return header;
}

LvlFileRecord ParseRecord(ByteReader& reader)
{
    LvlFileRecord record;
    const auto name = reader.ReadBytes(kLvlFileNameSize);
    std::copy(name.begin(), name.end(), record.mFileName);
    record.mStartSector = reader.ReadS32();
    record.mNumSectors = reader.ReadS32();
    record.mFileSize = reader.ReadS32();
    return record;
}

// Reads length bytes from the file's current position into out (resized to length), in steps of
// bounded size: out never grows far beyond what the file really delivers, whatever a corrupt
// index claims.
bool ReadBounded(IFile& file, std::vector<u8>& out, std::size_t length)
{
    out.clear();
    while (out.size() < length) {
        const std::size_t done = out.size();
        const std::size_t step = std::min(length - done, kReadStep);
        out.resize(done + step);
        if (!file.Read(out.data() + done, step)) {
            return false;
        }
    }
    return true;
}
} // namespace

LvlReader::LvlReader(IFileIO& io, const char* path)
    : mFile(io.Open(path ? path : "", IFileIO::Mode::ReadBytes))
{
    if (!mFile) {
        throw IOReadException(path ? path : "");
    }
    if (!ReadIndex()) {
        mFile.reset();
        mFileRecords.clear();
    }
}

bool LvlReader::ReadIndex()
{
    mArchiveLength = mFile->Length();

    // A file too short for what it must hold is no level archive; a read of bytes that the file's
    // length says are there failed.
    std::vector<u8> bytes;
    if (mArchiveLength && kLvlHeaderSize > *mArchiveLength) {
        return false;
    }
    if (!ReadBounded(*mFile, bytes, kLvlHeaderSize)) {
        mIndexReadFailed = mArchiveLength.has_value();
        return false;
    }
    ByteReader headerReader(bytes);
    mHeader = ParseHeader(headerReader);

    // The count is not trusted: it must be non-negative and its records must fit the archive.
    if (mHeader.mFileCount < 0) {
        return false;
    }
    const auto count = static_cast<std::size_t>(mHeader.mFileCount);
    const std::size_t tableSize = count * kLvlFileRecordSize;
    if (mArchiveLength && kLvlHeaderSize + tableSize > *mArchiveLength) {
        return false;
    }
    if (!ReadBounded(*mFile, bytes, tableSize)) {
        mIndexReadFailed = mArchiveLength.has_value();
        return false;
    }
    ByteReader tableReader(bytes);
    mFileRecords.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mFileRecords.push_back(ParseRecord(tableReader));
    }
    return true;
}

bool LvlReader::IsOpen() const
{
    return mFile != nullptr;
}

bool LvlReader::IndexReadFailed() const
{
    return mIndexReadFailed;
}

int LvlReader::FileCount() const
{
    return static_cast<int>(mFileRecords.size());
}

std::string LvlReader::FileNameAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mFileRecords.size()) {
        return {};
    }
    return LvlRecordName(mFileRecords[static_cast<std::size_t>(index)]);
}

const LvlFileRecord* LvlReader::FindRecord(const char* name) const
{
    if (!name) {
        return nullptr;
    }
    // Names match on their first 12 characters, as a bounded string comparison does.
    const auto found = std::find_if(mFileRecords.begin(), mFileRecords.end(), [name](const LvlFileRecord& record) {
        return std::strncmp(record.mFileName, name, kLvlFileNameSize) == 0;
    });
    return found == mFileRecords.end() ? nullptr : &*found;
}

bool LvlReader::ReadRecord(const LvlFileRecord& record, std::vector<u8>& out)
{
    if (!mFile || record.mStartSector < 0 || record.mFileSize < 0) {
        return false;
    }
    const u64 start = static_cast<u64>(record.mStartSector) * kLvlSectorSize;
    const auto size = static_cast<u64>(record.mFileSize);
    if (mArchiveLength && (start > *mArchiveLength || size > *mArchiveLength - start)) {
        return false;
    }
    return mFile->Seek(static_cast<std::size_t>(start)) && ReadBounded(*mFile, out, static_cast<std::size_t>(size));
}

std::optional<std::vector<u8>> LvlReader::ReadFile(const char* name)
{
    std::vector<u8> data;
    if (!ReadFileInto(data, name)) {
        return std::nullopt;
    }
    return data;
}

bool LvlReader::ReadFileInto(std::vector<u8>& out, const char* name)
{
    return LookUpFileInto(out, name) == LvlLookup::Read;
}

LvlLookup LvlReader::LookUpFileInto(std::vector<u8>& out, const char* name)
{
    const LvlFileRecord* record = FindRecord(name);
    if (!record) {
        return LvlLookup::NotListed;
    }
    return ReadRecord(*record, out) ? LvlLookup::Read : LvlLookup::ReadFailed;
}

void LvlReader::Close()
{
    mFile.reset();
}

} // namespace VexloAPI
