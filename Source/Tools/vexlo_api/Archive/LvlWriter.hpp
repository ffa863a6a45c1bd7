#pragma once

#include "vexlo_api/Archive/LvlReader.hpp"

#include <optional>
#include <string>
#include <vector>

namespace VexloAPI {

// Edits a level archive without changing it: new and replacement files are queued in memory, and
// Save writes a complete new archive holding the source archive's files in their index order (a
// queued replacement in place of each file it replaces) followed by the new files.
class LvlWriter {
public:
    struct NewOrEditedFileRecord {
        std::string mFileName;
        std::vector<u8> mFileData;
        // True when the source archive holds a file of exactly this name, which this one replaces.
        bool mEditedFile = false;
    };

    // Opens the source archive; throws IOReadException(sourcePath) when it cannot be opened.
    LvlWriter(IFileIO& io, const char* sourcePath);

    // True while the source archive is open.
    bool IsOpen() const;

    // Queues data under name, replacing the bytes of an entry already queued under exactly that
    // name (which keeps its place in the queue). A name longer than 12 characters does not fit an
    // archive and throws IOWriteException(name). On a writer whose source is not open the file is
    // dropped, and a later Save reports that it wrote nothing.
    void AddFile(const char* name, const std::vector<u8>& data);

    // The bytes of the queued entry of exactly this name, else those of the source archive's file.
    std::optional<std::vector<u8>> ReadFile(const char* name);
    // The same lookup into out, telling a name that neither the queue nor the source archive's
    // index has from a source file that is listed but cannot be read.
    LvlLookup LookUpFileInto(std::vector<u8>& out, const char* name);

    // The queued entries, in the order in which their names were first added.
    const std::vector<NewOrEditedFileRecord>& QueuedFiles() const { return mNewAndEditedFiles; }
    // The archive being edited.
    const LvlReader& Source() const { return mSource; }

    // Writes the new archive to outputPath. An empty queue writes nothing and returns true, unless
    // files were dropped because the source was not open (then false). Returns false when the
    // output cannot be opened. Throws IOWriteException(outputPath) when outputPath is the source
    // archive or when a move or write on the output fails, IOReadException(name) when a source
    // file cannot be copied. scratch is reused for every copied file and keeps its capacity.
    bool Save(IFileIO& io, std::vector<u8>& scratch, const char* outputPath);

    // Releases the source archive before the writer is destroyed; afterwards IsOpen is false.
    void Close();

private:
    const NewOrEditedFileRecord* FindQueued(const std::string& name) const;
    std::vector<LvlFileRecord> BuildTable(const std::string& outputPath) const;

    LvlReader mSource;
    std::vector<NewOrEditedFileRecord> mNewAndEditedFiles;
    std::string mSourcePath;
    bool mDroppedFiles = false;
};

} // namespace VexloAPI
