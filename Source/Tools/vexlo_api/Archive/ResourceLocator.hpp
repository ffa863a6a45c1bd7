#pragma once

#include "ZentorLibCommon/AnimResources.hpp"
#include "vexlo_api/Archive/ChunkedLvlFile.hpp"
#include "vexlo_api/Archive/LvlReader.hpp"
#include "vexlo_api/Core/Context.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VexloAPI {

// Finds animation resource files, and "Anim" chunks inside them, across a list of level archives.
// Archives are opened lazily, in list order, only when no archive opened before holds the file
// asked for; once open they stay open and are searched first. What is not found is recorded in
// the Context; a file an archive lists but cannot read ends the search with IOReadException.
class ResourceLocator {
public:
    ResourceLocator(IFileIO& io, std::vector<std::string> lvlNames, Context& context);

    // The record's resource file, from the first archive that holds it. Not found: the file name
    // goes into Context::mMissingFiles. A record without a file name (the game lacks the
    // animation) is logged as a warning and not found.
    std::optional<ChunkedLvlFile> FindFile(const AnimRecord& rec);
    // The "Anim" chunk rec.mResourceId of the record's file. No archive holds the file: the name
    // goes into Context::mMissingFilesForChunks; the file lacks the chunk:
    // Context::LvlChunkMissingForCam. Later archives are not searched once the file is found.
    std::optional<LvlFileChunk> FindChunk(const AnimRecord& rec);

    // The record's file from one archive, as a chunked file; nothing when the archive does not
    // list it. A listed file that cannot be read throws IOReadException(file name).
    std::optional<ChunkedLvlFile> FindInLvl(LvlReader& lvl, const AnimRecord& rec);
    // Opens the next archive of the list; the locator keeps it. Null when the list is used up, or
    // when the archive's index cannot be read (its name then goes into
    // Context::mLvlsFailedToOpen). An archive that cannot be opened at all, or whose index
    // cannot be read although the file holds it, throws IOReadException(name).
    LvlReader* OpenNextLvl();

private:
    std::optional<ChunkedLvlFile> Search(const AnimRecord& rec);

    IFileIO& mIo;
    std::vector<std::string> mLvlNames;
    Context& mContext;
    std::vector<std::unique_ptr<LvlReader>> mOpenedLvls;
};

} // namespace VexloAPI
