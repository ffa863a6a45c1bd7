#pragma once

#include "vexlo_api/Archive/IFileIO.hpp"
#include "vexlo_api/Archive/LvlArchiveFormat.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VexloAPI {

class LvlWriter;

// What looking up a file of an archive by name found.
enum class LvlLookup {
    Read,       // the file was read
    NotListed,  // no index entry has the name
    ReadFailed, // an index entry has the name, but its data could not be read
};

// Reads a level archive: opens it, reads its index, and reads any file in it by name. Only the
// index is held in memory; every file is read from the archive when asked for.
class LvlReader {
public:
    // Opens path for reading bytes; throws IOReadException(path) when no file comes back. A
    // header or index that cannot be read, a negative file count or one that does not fit the
    // file leaves a reader that is not open.
    LvlReader(IFileIO& io, const char* path);

    bool IsOpen() const;
    // True when the reader is not open because reading the header or index failed although the
    // file's length holds them: the file could not be read, which tells it from a file that is no
    // level archive. A file that cannot tell its length is never taken for this.
    bool IndexReadFailed() const;
    // The number of records in the index: the header's file count, or 0 when the index could not
    // be read.
    int FileCount() const;
    // The name of index entry `index`, up to its first NUL and at most 12 characters; empty for an
    // index outside 0 to FileCount() - 1.
    std::string FileNameAt(int index) const;

    // The bytes of the first file whose name matches name on its first 12 characters; nothing when
    // the reader is not open, no file matches, the file's record points outside the archive, or
    // the read fails.
    std::optional<std::vector<u8>> ReadFile(const char* name);
    // The same search, reading into out (resized to the file's size); false where ReadFile gives
    // nothing.
    bool ReadFileInto(std::vector<u8>& out, const char* name);
    // The same search and read into out, telling a name that no index entry has from a listed
    // file that cannot be read (the reader is closed, the record points outside the archive, or
    // the seek or read fails).
    LvlLookup LookUpFileInto(std::vector<u8>& out, const char* name);

    // Releases the archive file before the reader is destroyed. Afterwards the reader is not open;
    // its index stays readable through FileCount and FileNameAt.
    void Close();

private:
    friend class LvlWriter;

    bool ReadIndex();
    const LvlFileRecord* FindRecord(const char* name) const;
    // Reads a record's data into out, through bounded steps, so that a corrupt size never
    // allocates more than the archive holds.
    bool ReadRecord(const LvlFileRecord& record, std::vector<u8>& out);

    std::unique_ptr<IFile> mFile;
    LvlHeader mHeader;
    std::vector<LvlFileRecord> mFileRecords;
    std::optional<u64> mArchiveLength;
    bool mIndexReadFailed = false;
};

} // namespace VexloAPI
