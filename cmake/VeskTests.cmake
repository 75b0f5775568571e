# vesk_add_tests(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program a folder, run offscreen with the QApplication of test_support's main().
# Its sources include their own folder's headers and those of the libraries in LIBS, no others.
#
# A test program is compiled as a few unity sources of up to eight test files each: every test
# file includes the same GoogleTest, QTest and Qt headers, and reading them once for eight files
# is most of a clean build's saving. Names a test file keeps to itself live in an anonymous
# namespace and must not repeat another file's of the same program.
# Without GoogleTest (a tree for ./run.sh) it adds nothing.
function(vesk_add_tests name)
  if(NOT VESK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Its own folders, for headers of its own included by path from the root.
  set(folders "")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    cmake_path(GET source PARENT_PATH folder)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  vesk_floor(${name} ${folders})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest Qt6::Test Qt6::Widgets)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # Included into a unity source, a test file counts as a header, and GCC would warn of every
  # fixture kept in its anonymous namespace.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 60)
endfunction()
