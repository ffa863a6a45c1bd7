# vexlo_add_test(<name> <sources...>): one googletest program linked against the library and the
# shared test support (main, log capture, byte builders), registered with CTest.
function(vexlo_add_test name)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${VEXLO_WARNINGS})
  target_link_libraries(${name} PRIVATE vexlo_test_support vexlo_api GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
                             VEXLO_LAYOUT_DIR="${PROJECT_SOURCE_DIR}/Source/TestSupport/layouts")
  # One CTest entry per program: the programs run thousands of small cases, and a process per case
  # would cost far more than the cases themselves.
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()
