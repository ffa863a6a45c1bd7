#pragma once

#include "ZentorLibCommon/Layer.hpp"
#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <optional>
#include <string>

namespace VexloAPI {

// The four render layers a camera's layer images belong to, each with its layer index in the
// blocks of a layer chunk and its image. Blocks in format 1 (and in the library's form) use the
// same index-to-image mapping.
struct Fg1LayerRow {
    Layer mLayer;
    u16 mIndex;
    std::string CameraImageAndLayers::*mImage;
};

inline constexpr Fg1LayerRow kFg1Layers[] = {
    {Layer::Layer_4, 0, &CameraImageAndLayers::mBackgroundWellLayer},
    {Layer::Layer_18, 1, &CameraImageAndLayers::mBackgroundLayer},
    {Layer::Layer_23, 2, &CameraImageAndLayers::mForegroundWellLayer},
    {Layer::Layer_37, 3, &CameraImageAndLayers::mForegroundLayer},
};

// The order in which import writes the layers into its layer chunk.
inline constexpr Layer kFg1ImportOrder[] = {Layer::Layer_18, Layer::Layer_4, Layer::Layer_37, Layer::Layer_23};

inline std::optional<Fg1LayerRow> Fg1LayerRowFor(Layer layer)
{
    for (const Fg1LayerRow& row : kFg1Layers) {
        if (row.mLayer == layer) {
            return row;
        }
    }
    return std::nullopt;
}

} // namespace VexloAPI
