include(GoogleTest)

# project_add_gtest(<name> [QT] SOURCES <files...> LIBRARIES <targets...>)
# A GoogleTest program whose cases ctest lists one by one. It links gtest_main,
# or with QT the main of project::qt_testing, which runs the tests inside a
# QApplication on the offscreen platform.
function(project_add_gtest name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    set(main_library project::qt_testing)
  else()
    set(main_library GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} ${main_library} project::options)
  target_compile_definitions(${name} PRIVATE
    TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # A case that hangs (a query that never answers, a loop that never ends)
  # fails after two minutes instead of stalling the run; the slowest case
  # takes seconds, also under the sanitizers.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
