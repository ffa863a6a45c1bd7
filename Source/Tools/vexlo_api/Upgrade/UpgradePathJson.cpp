/*
 * Upgrades a map JSON file to the current API version and returns the upgraded text. It picks the
 * upgrader and type collection from the game read in the file's root.
 */
#include "vexlo_api/CatalogueTZ/TypesCollectionTZ.hpp"
#include "vexlo_api/CatalogueWN/TypesCollectionWN.hpp"
#include "vexlo_api/Map/JsonReader.hpp"
#include "vexlo_api/Map/MapDocument.hpp"
#include "vexlo_api/Upgrade/JsonUpgrader.hpp"
#include "vexlo_api/VexloAPI.hpp"

namespace VexloAPI {

std::string UpgradePathJson(IFileIO& io, const std::string& jsonFile)
{
    JsonMapRootInfoReader rootInfo;
    rootInfo.Read(io, jsonFile);
    // Only WN selects the WN pair; any other game read here uses TZ.
    if (rootInfo.mMapRootInfo.game == kGameWN) {
        JsonUpgraderWN upgrader;
        TypesCollectionWN types;
        return upgrader.Upgrade(types, io, jsonFile, rootInfo.mMapRootInfo.version, GetApiVersion());
    }
    JsonUpgraderTZ upgrader;
    TypesCollectionTZ types;
    return upgrader.Upgrade(types, io, jsonFile, rootInfo.mMapRootInfo.version, GetApiVersion());
}

} // namespace VexloAPI
