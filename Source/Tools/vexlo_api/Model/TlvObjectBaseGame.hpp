#pragma once

#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"
#include "vexlo_api/CatalogueTZ/TlvTypes.hpp"
#include "vexlo_api/CatalogueWN/TlvTypes.hpp"

#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace VexloAPI {

static_assert(std::endian::native == std::endian::little, "record structures are laid out little-endian");

// The layer of one game over TlvObjectBase: it knows the record size, the type id and the record
// header, and binds the header's rectangle as "xpos", "ypos", "width" and "height". While the object
// exists the header's bottom-right corner holds the width and height; reading an instance from JSON
// turns them back into the corner.
template <typename PathTlv, typename TlvEnum>
class TlvObjectBaseGame : public TlvObjectBase {
public:
    using RecordHeader = PathTlv;
    using TypeId = TlvEnum;

    // The registration form: binds no property.
    TlvObjectBaseGame(std::size_t recordSize, TlvEnum tlvType, const std::string& structureName, PathTlv* record)
        : TlvObjectBase(structureName), mRecordSize(recordSize), mTlvType(tlvType), mRecord(record)
    {
    }

    // The form every object class uses: binds the header's rectangle first.
    TlvObjectBaseGame(std::size_t recordSize, TypesCollectionBase& types, TlvEnum tlvType,
                      const std::string& structureName, PathTlv* record)
        : TlvObjectBaseGame(recordSize, tlvType, structureName, record)
    {
        BindProperty(types, "xpos", mRecord->mTopLeftX);
        BindProperty(types, "ypos", mRecord->mTopLeftY);
        BindProperty(types, "width", mRecord->mBottomRightX);
        BindProperty(types, "height", mRecord->mBottomRightY);
    }

    int TlvLen() const override { return static_cast<s16>(static_cast<u16>(mRecordSize)); }

    std::vector<u8> GetTlvData(bool last) override
    {
        if (last) {
            mRecord->mFlags = static_cast<u8>(mRecord->mFlags | kTlvFlagEndOfCamera);
        } else {
            mRecord->mFlags = static_cast<u8>(mRecord->mFlags & ~kTlvFlagEndOfCamera);
        }
        const auto* bytes = reinterpret_cast<const u8*>(mRecord);
        return std::vector<u8>(bytes, bytes + mRecordSize);
    }

    void InstanceToJsonBase(Json::Value& instance) override
    {
        instance["name"] = Name() + "_" + std::to_string(InstanceNumber());
        instance["object_structures_type"] = Name();
    }

    void InstanceFromJsonBase(const Json::Value& instance) override
    {
        Json::RequireString(instance, "name"); // required, but nothing of it is kept
        mRecord->mBottomRightX = static_cast<s16>(mRecord->mTopLeftX + mRecord->mBottomRightX);
        mRecord->mBottomRightY = static_cast<s16>(mRecord->mTopLeftY + mRecord->mBottomRightY);
        if constexpr (requires { mRecord->mTopLeftXCopy; }) {
            mRecord->mTopLeftXCopy = mRecord->mTopLeftX;
            mRecord->mTopLeftYCopy = mRecord->mTopLeftY;
        }
    }

    TlvEnum TlvType() const { return mTlvType; }

    // Turns the bottom-right corner of a freshly copied record into width and height. A record
    // whose corners are reversed comes from a damaged level file.
    void ConvertXYPos()
    {
        if (mRecord->mBottomRightX < mRecord->mTopLeftX || mRecord->mBottomRightY < mRecord->mTopLeftY) {
            throw CorruptDataException(Name());
        }
        mRecord->mBottomRightX = static_cast<s16>(mRecord->mBottomRightX - mRecord->mTopLeftX);
        mRecord->mBottomRightY = static_cast<s16>(mRecord->mBottomRightY - mRecord->mTopLeftY);
    }

protected:
    std::size_t mRecordSize;
    TlvEnum mTlvType;
    PathTlv* mRecord;
};

// Second game.
class TlvObjectBaseTZ : public TlvObjectBaseGame<Path_TLV, TlvTypes> {
public:
    using TlvObjectBaseGame::TlvObjectBaseGame;
};

// First game.
class TlvObjectBaseWN : public TlvObjectBaseGame<WN::Path_TLV, WN::TlvTypes> {
public:
    using TlvObjectBaseGame::TlvObjectBaseGame;
};

} // namespace VexloAPI
