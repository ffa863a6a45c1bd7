#pragma once

// What every file of second-game object classes needs: the object pattern, the type ids and the
// animation ids of required resources.

#include "vexlo_api/CatalogueTZ/TlvTypes.hpp"
#include "vexlo_api/Model/TlvObject.hpp"
#include "vexlo_api/Model/TlvObjectBase.hpp"
#include "vexlo_api/Model/TypesCollectionBase.hpp"
#include "ZentorLibCommon/AnimId.hpp"

#include <cstddef>

// The object classes: one per second-game object type, each over its record structure of the same
// name in the global namespace (written ::Path_<Name> inside the class).
namespace TZTlvs {

using VexloAPI::AddResourceTo;
using VexloAPI::TlvObjectTZ;
using VexloAPI::TypesCollectionBase;

// Adds the animation resources ids to object's required resources, in order, all for addTo.
template <std::size_t N>
void AddResources(VexloAPI::TlvObjectBase& object, AddResourceTo addTo, const int (&ids)[N])
{
    for (const int id : ids) {
        object.AddResource(AnimId{id}, addTo);
    }
}

} // namespace TZTlvs
