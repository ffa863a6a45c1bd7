# Everything here comes from Debian packages (see scripts/build_and_test.sh).
find_package(GTest REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)

find_path(LODEPNG_INCLUDE_DIR lodepng.h REQUIRED)
find_library(LODEPNG_LIBRARY lodepng REQUIRED)
add_library(lodepng::lodepng UNKNOWN IMPORTED)
set_target_properties(lodepng::lodepng PROPERTIES
  IMPORTED_LOCATION "${LODEPNG_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${LODEPNG_INCLUDE_DIR}")

# easylogging++ ships its implementation as a source file; compile it once. Each executable
# initialises the logging storage itself (INITIALIZE_EASYLOGGINGPP).
find_file(EASYLOGGINGPP_SOURCE easylogging++.cc REQUIRED)
get_filename_component(EASYLOGGINGPP_INCLUDE_DIR "${EASYLOGGINGPP_SOURCE}" DIRECTORY)
add_library(easyloggingpp STATIC "${EASYLOGGINGPP_SOURCE}")
target_include_directories(easyloggingpp SYSTEM PUBLIC "${EASYLOGGINGPP_INCLUDE_DIR}")
target_compile_definitions(easyloggingpp PUBLIC ELPP_DEFAULT_LOG_FILE="logs/myeasylog.log")
target_compile_options(easyloggingpp PRIVATE -w)
