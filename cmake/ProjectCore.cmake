# project_add_core(<target> ALIAS <project::name> SOURCES <files...>)
# A tool's core: a static library without Qt on the form model and the
# notation library, with its tests in tests/ and, when windows are built, its
# window in window/.
function(project_add_core name)
  cmake_parse_arguments(ARG "" "ALIAS" "SOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(${ARG_ALIAS} ALIAS ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name}
    PUBLIC project::formmodel project::notation
    PRIVATE project::options)
  add_subdirectory(tests)
  if(BUILD_WINDOWS)
    add_subdirectory(window)
  endif()
endfunction()
