/*
 * Edits a level archive into a new file: an LvlReader keeps the source open, and added or replaced
 * files wait in an in-memory queue. Lookups check that queue first and then fall back to the
 * source. Save calls BuildTable to lay out an index, keeping source entries in their order with
 * queued sizes and appending new names. It then writes the header, the index and each file's
 * bytes, which come from the queue or are copied from the source entry in the same position
 * through the reader's private ReadRecord.
 */
#include "vexlo_api/Archive/LvlWriter.hpp"

#include "vexlo_api/Core/ByteStream.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

namespace VexloAPI {

namespace {

// Sizes and sector numbers are stored as s32, so neither may exceed the largest s32.
constexpr u64 kMaxFileSize = static_cast<u64>(std::numeric_limits<s32>::max());

// With sector size S, 0 stays 0, both 1 and S give S, and S + 1 gives 2S.
u64 RoundUpToSector(u64 value)
{
    return (value + kLvlSectorSize - 1) / kLvlSectorSize * kLvlSectorSize;
}


// True when both paths name the same file: the same existing file, or the same normalised path.
bool SamePath(const std::string& a, const std::string& b)
{
    namespace fs = std::filesystem;
    // The error_code overloads report a missing file through error instead of throwing. An output
    // that does not exist yet is handled by the canonical comparison below, and if a path cannot
    // be resolved the raw strings are compared.
    std::error_code error;
    if (fs::equivalent(a, b, error) && !error) {
        return true;
    }
    const fs::path canonicalA = fs::weakly_canonical(a, error);
    if (error) {
        return a == b;
    }
    const fs::path canonicalB = fs::weakly_canonical(b, error);
    if (error) {
        return a == b;
    }
    return canonicalA == canonicalB;
}

void WriteHeader(ByteStream& stream, const LvlHeader& header)
{
    stream.Write(header.mFirstFileOffset);
    stream.Write(header.mReserved1);
    stream.Write(header.mIndexTag);
    stream.Write(header.mReserved2);
    stream.Write(header.mFileCount);
    stream.Write(header.mHeaderSectors);
    stream.Write(header.mReserved3);
    stream.Write(header.mReserved4);
}

// All 12 name bytes are written, which is why BuildTable clears everything after the name.
void WriteRecord(ByteStream& stream, const LvlFileRecord& record)
{
    stream.WriteBytes(std::span(reinterpret_cast<const u8*>(record.mFileName), kLvlFileNameSize));
    stream.Write(record.mStartSector);
    stream.Write(record.mNumSectors);
    stream.Write(record.mFileSize);
}

} // namespace

LvlWriter::LvlWriter(IFileIO& io, const char* sourcePath)
    : mSource(io, sourcePath), mSourcePath(sourcePath ? sourcePath : "")
{
}

bool LvlWriter::IsOpen() const
{
    return mSource.IsOpen();
}

void LvlWriter::Close()
{
    mSource.Close();
}

// Matches the whole name exactly, unlike the reader's search on the first 12 characters.
const LvlWriter::NewOrEditedFileRecord* LvlWriter::FindQueued(const std::string& name) const
{
    const auto found = std::find_if(mNewAndEditedFiles.begin(), mNewAndEditedFiles.end(),
                                    [&name](const NewOrEditedFileRecord& entry) { return entry.mFileName == name; });
    return found == mNewAndEditedFiles.end() ? nullptr : &*found;
}

void LvlWriter::AddFile(const char* name, const std::vector<u8>& data)
{
    const std::string fileName = name ? name : "";
    // Too long a name or too much data throws even when the source is not open.
    if (fileName.size() > kLvlFileNameSize || data.size() > kMaxFileSize) {
        throw IOWriteException(fileName);
    }
    // The file is not queued, and mDroppedFiles makes a later Save return false.
    if (!mSource.IsOpen()) {
        mDroppedFiles = true;
        return;
    }

    bool edited = false;
    // A name the source already lists is an edit: it keeps its source position instead of being
    // appended.
    for (int i = 0; i < mSource.FileCount(); ++i) {
        if (mSource.FileNameAt(i) == fileName) {
            edited = true;
            break;
        }
    }

    const auto queued = std::find_if(mNewAndEditedFiles.begin(), mNewAndEditedFiles.end(),
                                     [&fileName](const NewOrEditedFileRecord& entry) { return entry.mFileName == fileName; });
    // Adding a name again replaces its queued data, so the last data added wins.
    if (queued != mNewAndEditedFiles.end()) {
        queued->mEditedFile = edited;
        queued->mFileData = data;
    } else {
        mNewAndEditedFiles.push_back({fileName, data, edited});
    }
}

std::optional<std::vector<u8>> LvlWriter::ReadFile(const char* name)
{
    if (const NewOrEditedFileRecord* queued = FindQueued(name ? name : "")) {
        return queued->mFileData;
    }
    return mSource.ReadFile(name);
}

LvlLookup LvlWriter::LookUpFileInto(std::vector<u8>& out, const char* name)
{
    if (const NewOrEditedFileRecord* queued = FindQueued(name ? name : "")) {
        out = queued->mFileData;
        return LvlLookup::Read;
    }
    return mSource.LookUpFileInto(out, name);
}

std::vector<LvlFileRecord> LvlWriter::BuildTable(const std::string& outputPath) const
{
    std::vector<LvlFileRecord> table;
    for (int i = 0; i < mSource.FileCount(); ++i) {
        const LvlFileRecord& source = mSource.mFileRecords[static_cast<std::size_t>(i)];
        LvlFileRecord record = source;
        // The name is rebuilt from the text before its first NUL, so stray bytes after the NUL do
        // not reach the output.
        std::fill(std::begin(record.mFileName), std::end(record.mFileName), '\0');
        const std::string name = LvlRecordName(source);
        std::copy(name.begin(), name.end(), record.mFileName);
        // A queued edit changes only the size here. If the source lists the name twice, both
        // entries take the queued size.
        if (const NewOrEditedFileRecord* queued = FindQueued(name)) {
            record.mFileSize = static_cast<s32>(queued->mFileData.size());
        }
        table.push_back(record);
    }
    for (const NewOrEditedFileRecord& entry : mNewAndEditedFiles) {
        if (!entry.mEditedFile) {
            LvlFileRecord record;
            std::copy(entry.mFileName.begin(), entry.mFileName.end(), record.mFileName);
            record.mFileSize = static_cast<s32>(entry.mFileData.size());
            table.push_back(record);
        }
    }

    // Each file starts on the sector after the previous one ends; an empty file leaves the cursor
    // where it is, so the next file starts in the same sector.
    u64 cursor = LvlHeaderSectors(table.size()) * kLvlSectorSize;
    for (LvlFileRecord& record : table) {
        // Negative sizes count as empty. Example: with S-byte sectors, an entry of S + 1 bytes at
        // cursor 5S gets sector 5 and 2 sectors, which moves the cursor to 7S.
        const auto size = static_cast<u64>(std::max(record.mFileSize, 0));
        const u64 sector = cursor / kLvlSectorSize;
        if (sector > kMaxFileSize) {
            throw IOWriteException(outputPath);
        }
        record.mStartSector = static_cast<s32>(sector);
        record.mNumSectors = static_cast<s32>(RoundUpToSector(size) / kLvlSectorSize);
        cursor = RoundUpToSector(cursor + size);
    }
    return table;
}

bool LvlWriter::Save(IFileIO& io, std::vector<u8>& scratch, const char* outputPath)
{
    // With nothing queued, no output is written; the result is false only when AddFile dropped a
    // file.
    if (mNewAndEditedFiles.empty()) {
        return !mDroppedFiles;
    }
    const std::string output = outputPath ? outputPath : "";
    // The source is read while the output is written: the output must be another file.
    if (SamePath(mSourcePath, output)) {
        throw IOWriteException(output);
    }

    // The table is built before the output is opened, so a layout that does not fit throws before
    // the file is created.
    const std::vector<LvlFileRecord> table = BuildTable(output);
    const u64 headerSectors = LvlHeaderSectors(table.size());

    std::unique_ptr<IFile> file = io.Open(output, IFileIO::Mode::WriteBytes);
    // A failed open returns false; every failure after this point throws.
    if (!file || !file->IsOpen()) {
        return false;
    }
    const auto check = [&output](bool succeeded) {
        if (!succeeded) {
            throw IOWriteException(output);
        }
    };

    LvlHeader header;
    header.mFirstFileOffset = static_cast<u32>(headerSectors * kLvlSectorSize);
    header.mIndexTag = kLvlIndexTag;
    header.mFileCount = static_cast<s32>(table.size());
    header.mHeaderSectors = static_cast<u32>(headerSectors);
    ByteStream index(kLvlHeaderSize + kLvlFileRecordSize * table.size());
    WriteHeader(index, header);
    for (const LvlFileRecord& record : table) {
        WriteRecord(index, record);
    }
    check(file->Write(index.Data().data(), index.Data().size()));

    const std::vector<LvlFileRecord>& sourceRecords = mSource.mFileRecords;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LvlFileRecord& record = table[i];
        check(file->Seek(static_cast<std::size_t>(record.mStartSector) * kLvlSectorSize));
        const std::string name = LvlRecordName(record);
        // Queued bytes take the place of the source's, matching the size that BuildTable put in
        // the table.
        if (const NewOrEditedFileRecord* queued = FindQueued(name)) {
            check(file->Write(queued->mFileData.data(), queued->mFileData.size()));
            continue;
        }
        // Table entry i stands for source entry i: its bytes come from that entry's own record,
        // never from another entry of the same name, so an archive holding one name twice is
        // copied as it is, and an entry whose own record cannot be read is reported.
        if (i >= sourceRecords.size() || !mSource.ReadRecord(sourceRecords[i], scratch)) {
            throw IOReadException(name);
        }
        // scratch is the caller's buffer and is reused for every copied file.
        check(file->Write(scratch.data(), scratch.size()));
    }

    check(file->PadEOF(static_cast<u32>(kLvlSectorSize)));
    // Reaching this line means every write succeeded, since each failure threw.
    return true;
}

} // namespace VexloAPI
