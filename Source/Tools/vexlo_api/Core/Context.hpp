#pragma once

#include "vexlo_api/Core/Types.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace VexloAPI {

// The caller-owned record of problems that did not stop an export or import. The library only
// appends to it; the caller reads the members directly.
class Context {
public:
    struct UnknownEnumValueRecord {
        std::string mEnumTypeName; // the enumeration's JSON name
        std::string mValue;        // the value name read, or the number in decimal
        std::string mUsedInstead;  // the value name or number used in its place
        bool operator==(const UnknownEnumValueRecord&) const = default;
    };

    // A value name read from JSON that the enumeration does not hold.
    void UnknownEnumValue(const std::string& enumTypeName, const std::string& value,
                          const std::string& usedInstead);
    // A field's number that the enumeration does not hold. Callers widen signed fields by sign
    // extension and unsigned 8-bit fields by zero extension.
    void UnknownEnumValue(const std::string& enumTypeName, long long value, long long usedInstead);
    // An animation chunk that a resource file lacks.
    void LvlChunkMissingForCam(const std::string& fileName, u32 chunkId);

    std::vector<UnknownEnumValueRecord> mUnknownEnumValues;
    std::set<std::string> mLvlsFailedToOpen;
    std::map<std::string, std::set<u32>> mMissingChunks;
    std::set<std::string> mMissingFiles;
    std::set<std::string> mMissingFilesForChunks;
};

} // namespace VexloAPI
