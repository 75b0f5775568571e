# vesk_add_tests(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program a folder, run offscreen with the QApplication of test_support's main().
#
# Every test program reuses test_support's precompiled header (tests/CMakeLists.txt). GCC takes a
# precompiled header only where the macros its headers test are defined alike, so Qt's per-folder
# test data paths (QFINDTESTDATA; the programs have their own main) and QTest's network helpers,
# which no test uses, are left undefined in all of them.
set(VESK_TEST_FLAGS -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR -UQT_NETWORK_LIB)

function(vesk_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest Qt6::Test Qt6::Widgets)
  target_compile_options(${name} PRIVATE ${VESK_TEST_FLAGS})
  target_precompile_headers(${name} REUSE_FROM test_support)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 60)
endfunction()
