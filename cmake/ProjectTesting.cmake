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

# A check that the compiler enforces a rule: the test NAME compiles SOURCE
# (syntax only) with -D<DEFINE>; without REFUSED_WITH it must compile,
# with it it must fail and say so (a regular expression of its output).
function(project_add_compile_check name)
  cmake_parse_arguments(ARG "" "SOURCE;DEFINE;REFUSED_WITH" "" ${ARGN})
  set(command ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -fsyntax-only
    "-I${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE}")
  if(ARG_DEFINE)
    list(APPEND command "-D${ARG_DEFINE}")
  endif()
  add_test(NAME ${name} COMMAND ${command})
  if(ARG_REFUSED_WITH)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_REFUSED_WITH}")
  endif()
endfunction()
