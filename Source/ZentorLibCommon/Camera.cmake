# Camera strip decompression and the decompressor of compressed foreground-layer data.
target_sources(vexlo_api PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CamVlcTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CamDecompressor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompressionType_4Or5.cpp)
