#pragma once

#include <string>
#include <utility>

// The library's failure family. Every operation that cannot go on throws one of these by value;
// nothing inside the library catches them. They carry no message text: a caller that wants one
// builds it from the class and the payload, which the accessors expose.
namespace VexloAPI {

class Exception {};

#define VEXLO_EXCEPTION_WITHOUT_PAYLOAD(Class)                                                     \
    class Class : public Exception {}

// A class carrying one string: the file, key, camera or type name it concerns.
#define VEXLO_EXCEPTION_WITH_NAME(Class)                                                           \
    class Class : public Exception {                                                               \
    public:                                                                                        \
        explicit Class(const std::string& name) : mName(name) {}                                   \
        const std::string& Name() const { return mName; }                                          \
                                                                                                   \
    private:                                                                                       \
        std::string mName;                                                                         \
    }

VEXLO_EXCEPTION_WITH_NAME(IOReadException);
VEXLO_EXCEPTION_WITH_NAME(IOWriteException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(IOReadPastEOFException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(OpenPathException);
VEXLO_EXCEPTION_WITH_NAME(InvalidGameException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(InvalidJsonException);
VEXLO_EXCEPTION_WITH_NAME(JsonKeyNotFoundException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(JsonVersionTooNew);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(JsonVersionTooOld);
VEXLO_EXCEPTION_WITH_NAME(BadCameraNameException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(CameraOutOfBoundsException);
VEXLO_EXCEPTION_WITH_NAME(UnknownStructureTypeException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(WrongTLVLengthException);
VEXLO_EXCEPTION_WITH_NAME(DuplicateEnumNameException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(EmptyPropertyNameException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(EmptyTypeNameException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(DuplicatePropertyKeyException);
VEXLO_EXCEPTION_WITH_NAME(DuplicatePropertyNameException);
VEXLO_EXCEPTION_WITHOUT_PAYLOAD(PropertyNotFoundException);
// Structurally invalid binary data that no other class fits (an unknown layer block, a bad
// picture, a record whose corners are reversed). Carries the file or camera name when known.
VEXLO_EXCEPTION_WITH_NAME(CorruptDataException);

#undef VEXLO_EXCEPTION_WITHOUT_PAYLOAD
#undef VEXLO_EXCEPTION_WITH_NAME

// Import needs a map of the current format version; the map has another one.
class JsonNeedsUpgradingException : public Exception {
public:
    JsonNeedsUpgradingException(int requiredVersion, int mapVersion)
        : mRequiredVersion(requiredVersion), mMapVersion(mapVersion)
    {
    }
    int RequiredVersion() const { return mRequiredVersion; }
    int MapVersion() const { return mMapVersion; }

private:
    int mRequiredVersion;
    int mMapVersion;
};

// An enumeration asked for by a name or type that is not registered, or an enumeration-typed
// JSON member that is missing or not a string.
class UnknownEnumTypeException : public Exception {
public:
    UnknownEnumTypeException(const std::string& enumTypeName, const std::string& valueOrPropertyName)
        : mEnumTypeName(enumTypeName), mValueOrPropertyName(valueOrPropertyName)
    {
    }
    const std::string& EnumTypeName() const { return mEnumTypeName; }
    const std::string& ValueOrPropertyName() const { return mValueOrPropertyName; }

private:
    std::string mEnumTypeName;
    std::string mValueOrPropertyName;
};

} // namespace VexloAPI
