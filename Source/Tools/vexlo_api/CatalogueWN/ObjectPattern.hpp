#pragma once

// What every file of first-game object classes needs: the object pattern, the record header, the
// enumerations that several first-game records share and the animation ids.

#include "vexlo_api/CatalogueWN/TlvTypes.hpp"
#include "vexlo_api/Core/Types.hpp"
#include "vexlo_api/Model/PathTlv.hpp"
#include "vexlo_api/Model/SharedEnums.hpp"
#include "vexlo_api/Model/TlvObject.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"
#include "ZentorLibCommon/AnimId.hpp"
#include "ZentorLibWN/LevelIds.hpp"

#include <cstddef>

namespace WN {

// What a switch does to its switch id. Registered by the type collection as "Enum_SwitchOp".
enum class SwitchOp : s16 {
    eSetTrue = 0,
    eSetFalse = 1,
    eToggle = 2,
    eIncrement = 3,
    eDecrement = 4,
};

} // namespace WN

// The object classes: one per first-game object type, each over its record structure WN::<Class>.
// Records are plain structures laid out as in the level files; every byte of them is a member
// (pad bytes included, which no property covers), so a record holds no padding the compiler adds.
namespace WNTlvs {
using VexloAPI::AddResourceTo;
using VexloAPI::TlvObjectWN;
using VexloAPI::TypesCollectionBase;
} // namespace WNTlvs
