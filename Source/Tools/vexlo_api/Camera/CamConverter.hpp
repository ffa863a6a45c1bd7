#pragma once

#include "vexlo_api/Camera/CameraImageAndLayers.hpp"
#include "vexlo_api/Core/Types.hpp"

#include <string>

namespace VexloAPI {

class ChunkedLvlFile;

// Converts one camera file to its images: the picture of the first "Bits" chunk, raw or
// compressed, becomes mCameraImage, and the layer chunks become the layer images. A file without
// a "Bits" chunk leaves every image as it was. Members the conversion does not set keep their
// values.
//
// The picture is read through bounds: a strip that leaves the chunk throws
// IOReadPastEOFException, as does a compressed strip that does not decode; bad layer data throws
// as MergeFG1BlocksAndConvertToPng says. cameraName is carried by the exceptions.
class CamConverter {
public:
    CamConverter(const ChunkedLvlFile& camFile, CameraImageAndLayers& images, const std::string& cameraName = {});

    // The resource id of a camera, from the digits at positions 3, 4, 6 and 7 of its name
    // ("R1P15C01" and "R1P15C01.CAM" give 1501). A name shorter than 8 characters logs a warning
    // and gives 0.
    static u32 CamBitsIdFromName(const std::string& name);
};

} // namespace VexloAPI
