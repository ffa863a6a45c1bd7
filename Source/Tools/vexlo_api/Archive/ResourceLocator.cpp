/*
 * Searches a list of level archives, opened one at a time and then kept, for the file an animation
 * record names. FindFile and FindChunk both check that the record has a file name and then call
 * Search. Search walks the open archives in the order they were opened, and only then opens new
 * ones through OpenNextLvl. FindInLvl reads the file from one archive as a chunked file. Misses go
 * into the shared Context, in a different set for each of the two entry points.
 */
#include "vexlo_api/Archive/ResourceLocator.hpp"

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Core/Logging.hpp"

#include <algorithm>

namespace VexloAPI {

namespace {
bool HasFileName(const AnimRecord& rec)
{
    // Checked before any archive is touched, so a record without a file name opens nothing and is
    // not counted as missing.
    if (!rec.mFileName) {
        VEXLO_LOG_WARNING << "Animation " << static_cast<s32>(rec.mAnimId) << " has no resource file in this game";
        return false;
    }
    return true;
}
} // namespace

ResourceLocator::ResourceLocator(IFileIO& io, std::vector<std::string> lvlNames, Context& context)
    : mIo(io), mLvlNames(std::move(lvlNames)), mContext(context)
{
}

LvlReader* ResourceLocator::OpenNextLvl()
{
    if (mLvlNames.empty()) {
        return nullptr;
    }
    const std::string name = mLvlNames.front();
    // The name leaves the list before the archive is opened, so an archive that throws below is
    // not tried again by a later request.
    mLvlNames.erase(mLvlNames.begin());

    auto lvl = std::make_unique<LvlReader>(mIo, name.c_str());
    if (lvl->IndexReadFailed()) {
        throw IOReadException(name);
    }
    // Returning null here lets Search go on with the next name; the archive is not kept, so it is
    // never opened twice.
    if (!lvl->IsOpen()) {
        mContext.mLvlsFailedToOpen.insert(name);
        return nullptr;
    }
    mOpenedLvls.push_back(std::move(lvl));
    return mOpenedLvls.back().get();
}

std::optional<ChunkedLvlFile> ResourceLocator::FindInLvl(LvlReader& lvl, const AnimRecord& rec)
{
    if (!rec.mFileName) {
        return std::nullopt;
    }
    std::vector<u8> data;
    switch (lvl.LookUpFileInto(data, rec.mFileName)) {
    case LvlLookup::Read:
        return ChunkedLvlFile(data);
    case LvlLookup::NotListed:
        return std::nullopt;
    case LvlLookup::ReadFailed:
        // A listed file that cannot be read is not missing: searching on could find another copy.
        throw IOReadException(rec.mFileName);
    }
    // Reached only by an LvlLookup value outside the three cases.
    return std::nullopt;
}

std::optional<ChunkedLvlFile> ResourceLocator::Search(const AnimRecord& rec)
{
    for (const auto& lvl : mOpenedLvls) {
        if (auto file = FindInLvl(*lvl, rec)) {
            return file;
        }
    }
    // An archive whose index cannot be read is recorded by OpenNextLvl and the search goes on with
    // the next name.
    while (!mLvlNames.empty()) {
        if (LvlReader* lvl = OpenNextLvl()) {
            if (auto file = FindInLvl(*lvl, rec)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

std::optional<ChunkedLvlFile> ResourceLocator::FindFile(const AnimRecord& rec)
{
    if (!HasFileName(rec)) {
        return std::nullopt;
    }
    std::optional<ChunkedLvlFile> file = Search(rec);
    if (!file) {
        mContext.mMissingFiles.insert(rec.mFileName);
    }
    return file;
}

std::optional<LvlFileChunk> ResourceLocator::FindChunk(const AnimRecord& rec)
{
    if (!HasFileName(rec)) {
        return std::nullopt;
    }
    const std::optional<ChunkedLvlFile> file = Search(rec);
    if (!file) {
        mContext.mMissingFilesForChunks.insert(rec.mFileName);
        return std::nullopt;
    }
    // Both id and type must match, so a chunk of another type with the same id is skipped and the
    // search goes on to a later "Anim" chunk with that id.
    const auto resourceId = static_cast<u32>(rec.mResourceId);
    const auto found = std::find_if(file->mChunks.begin(), file->mChunks.end(), [resourceId](const LvlFileChunk& chunk) {
        return chunk.mId == resourceId && chunk.mType == kChunkTagAnim;
    });
    // The file was found, so the miss is charged to the chunk and later archives are not searched
    // for another copy.
    if (found == file->mChunks.end()) {
        mContext.LvlChunkMissingForCam(rec.mFileName, resourceId);
        return std::nullopt;
    }
    return *found;
}

} // namespace VexloAPI
