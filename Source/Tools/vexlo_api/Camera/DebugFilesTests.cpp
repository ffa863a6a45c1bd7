/*
 * Tests ApiFG1Reader::DebugSave and DebugRead, which write a camera's five images as PNG files
 * named from a prefix and read them back. The fixture moves each test into its own empty temporary
 * directory and lists what lands there. Tests check file names and byte contents. They also check
 * that a later save removes files from an earlier one, and that files that are missing leave
 * members unchanged. Failures and prefixes with path parts or a leading dot must throw with the
 * name involved.
 */
#include "vexlo_api/Camera/ApiFG1Reader.hpp"

#include "CameraTestHelpers.hpp"
#include "vexlo_api/Camera/Base64.hpp"
#include "vexlo_api/Core/Exceptions.hpp"

#include <gtest/gtest.h>
#include <lodepng.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

namespace {

using namespace CameraTests;
using Images = VexloAPI::CameraImageAndLayers;
using VexloAPI::ApiFG1Reader;

// Runs each test in a fresh working directory, since the debug files go to the working directory.
class DebugFiles : public testing::Test {
protected:
    void SetUp() override
    {
        mPrevious = std::filesystem::current_path();
        // The fixture's address and the test name make each test's directory name differ; any
        // leftover from an earlier run is removed first.
        mDirectory = std::filesystem::temp_directory_path() /
                     ("vexlo_debug_files_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDirectory);
        std::filesystem::create_directories(mDirectory);
        std::filesystem::current_path(mDirectory);
    }
    void TearDown() override
    {
        // The earlier working directory is restored first, so later tests do not run inside the
        // removed directory.
        std::filesystem::current_path(mPrevious);
        std::filesystem::remove_all(mDirectory);
    }

    std::set<std::string> FilesHere() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mDirectory)) {
            // Only names are kept, so the sets compare directly with expected file names.
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Five different images.
    static Images AllFive()
    {
        Images images;
        int shade = 0;
        for (const auto member : {&Images::mCameraImage, &Images::mForegroundLayer, &Images::mBackgroundLayer,
                                  &Images::mForegroundWellLayer, &Images::mBackgroundWellLayer}) {
            // Shades 0x1111 to 0x5555, one for each member, so a file read into the wrong member
            // shows up as a mismatch.
            images.*member = PictureToImage(Picture(VexloAPI::kCameraPixels, static_cast<u16>(0x1111 * ++shade)));
        }
        return images;
    }

    std::filesystem::path mPrevious;
    std::filesystem::path mDirectory;
};

TEST_F(DebugFiles, SavingOnlyThePictureWritesOnlyItsFile)
{
    Images images;
    images.mCameraImage = PictureToImage(Picture(VexloAPI::kCameraPixels, 0xF800));
    ApiFG1Reader::DebugSave("R1P15C01.CAM", images);
    EXPECT_EQ(FilesHere(), (std::set<std::string>{"R1P15C01.CAM_cam.png"}));
    std::vector<u8> bytes;
    // The file must hold exactly the PNG bytes that the Base64 text decodes to.
    ASSERT_EQ(lodepng::load_file(bytes, "R1P15C01.CAM_cam.png"), 0U);
    EXPECT_EQ(bytes, VexloAPI::FromBase64(images.mCameraImage));
}

TEST_F(DebugFiles, SavedFilesReadBackIntoTheSameMembers)
{
    const Images saved = AllFive();
    ApiFG1Reader::DebugSave("cam", saved);
    // The file name suffix of each member is _cam, _fg, _bg, _fg_well or _bg_well.
    EXPECT_EQ(FilesHere(), (std::set<std::string>{"cam_cam.png", "cam_bg.png", "cam_fg.png", "cam_bg_well.png",
                                                  "cam_fg_well.png"}));
    Images read;
    ApiFG1Reader::DebugRead("cam", read);
    EXPECT_EQ(read, saved);
}

TEST_F(DebugFiles, SavingRemovesFilesLeftFromAnEarlierSave)
{
    ApiFG1Reader::DebugSave("cam", AllFive());
    Images pictureOnly;
    pictureOnly.mCameraImage = AllFive().mCameraImage;
    ApiFG1Reader::DebugSave("cam", pictureOnly);
    EXPECT_EQ(FilesHere(), (std::set<std::string>{"cam_cam.png"}));
}

TEST_F(DebugFiles, ReadingLeavesTheMembersOfMissingFilesAsTheyWere)
{
    Images images{"cam", "fg", "bg", "fgwell", "bgwell"};
    ApiFG1Reader::DebugRead("nothing", images);
    EXPECT_EQ(images, (Images{"cam", "fg", "bg", "fgwell", "bgwell"}));
}

TEST_F(DebugFiles, AFileThatCannotBeSavedThrowsWithItsName)
{
    // A non-empty directory in the way of the file can be neither removed nor overwritten.
    std::filesystem::create_directories("cam_fg.png/inside");
    try {
        ApiFG1Reader::DebugSave("cam", AllFive());
        FAIL() << "no exception";
    } catch (const VexloAPI::IOWriteException& e) {
        EXPECT_EQ(e.Name(), "cam_fg.png");
    }
}

TEST_F(DebugFiles, AFileThatCannotBeReadThrowsWithItsName)
{
    // A directory sits where the background file is expected, so that file cannot be read.
    std::filesystem::create_directories("cam_bg.png");
    Images images;
    try {
        ApiFG1Reader::DebugRead("cam", images);
        FAIL() << "no exception";
    } catch (const VexloAPI::IOReadException& e) {
        EXPECT_EQ(e.Name(), "cam_bg.png");
    }
}

class DebugFilePrefixes : public DebugFiles, public testing::WithParamInterface<const char*> {};

TEST_P(DebugFilePrefixes, ANameThatIsNotABareFileNameIsRefused)
{
    const std::string prefix = GetParam();
    try {
        ApiFG1Reader::DebugSave(prefix, AllFive());
        ADD_FAILURE() << "saved";
    } catch (const VexloAPI::IOWriteException& e) {
        // The exception carries the prefix as given, not a file name built from it.
        EXPECT_EQ(e.Name(), prefix);
    }
    Images images;
    try {
        ApiFG1Reader::DebugRead(prefix, images);
        ADD_FAILURE() << "read";
    } catch (const VexloAPI::IOReadException& e) {
        EXPECT_EQ(e.Name(), prefix);
    }
    // A refused name creates nothing, not even the picture's file.
    EXPECT_TRUE(FilesHere().empty());
}

// Parent, absolute and subdirectory paths with either separator, and a name that starts with a
// dot.
INSTANTIATE_TEST_SUITE_P(Names, DebugFilePrefixes,
                         testing::Values("../R1P15C01.CAM", "/tmp/R1P15C01.CAM", "sub/R1P15C01.CAM",
                                         "sub\\R1P15C01.CAM", ".hidden"));

} // namespace
