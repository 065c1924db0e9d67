# Warnings and build flags shared by every target of the project.

add_library(project_options INTERFACE)
add_library(project::options ALIAS project_options)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  # Results must be bit-exact: never fuse a multiply and an add.
  -ffp-contract=off)

if(ENABLE_SANITIZERS)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
