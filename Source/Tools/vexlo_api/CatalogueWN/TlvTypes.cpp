/*
 * Maps each TlvTypes value to its enumerator's spelling, using a table expanded from the same
 * definition list as the enumeration.
 */
#include "vexlo_api/CatalogueWN/TlvTypes.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace WN {

namespace {
constexpr std::pair<TlvTypes, std::string_view> kTlvTypeNames[] = {
#define VEXLO_TLV_TYPE(name, value) {TlvTypes::name, #name},
#include "vexlo_api/CatalogueWN/TlvTypes.def"
#undef VEXLO_TLV_TYPE
};
} // namespace

std::string_view TlvTypeName(TlvTypes id)
{
    const auto found = std::find_if(std::begin(kTlvTypeNames), std::end(kTlvTypeNames),
                                    [id](const auto& entry) { return entry.first == id; });
    // Ids with no enumerator, such as a gap in the list or a value outside it, give an empty view.
    return found == std::end(kTlvTypeNames) ? std::string_view() : found->second;
}
} // namespace WN
