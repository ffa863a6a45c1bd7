/*
 * Each call appends one problem record. Unknown enum values keep their order and repeats, with
 * numbers stored as decimal text, while missing chunks collect per file in a set, so repeats
 * collapse.
 */
#include "vexlo_api/Core/Context.hpp"

namespace VexloAPI {

void Context::UnknownEnumValue(const std::string& enumTypeName, const std::string& value,
                               const std::string& usedInstead)
{
    mUnknownEnumValues.push_back({enumTypeName, value, usedInstead});
}

void Context::UnknownEnumValue(const std::string& enumTypeName, long long value, long long usedInstead)
{
    mUnknownEnumValues.push_back({enumTypeName, std::to_string(value), std::to_string(usedInstead)});
}

void Context::LvlChunkMissingForCam(const std::string& fileName, u32 chunkId)
{
    mMissingChunks[fileName].insert(chunkId);
}

} // namespace VexloAPI
