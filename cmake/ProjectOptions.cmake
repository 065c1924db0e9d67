# Warnings and build flags shared by every target of the project.

add_library(project_options INTERFACE)
add_library(project::options ALIAS project_options)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  # Results must be bit-exact: never fuse a multiply and an add.
  -ffp-contract=off)
# ./test builds with it: a warning fails the build there. ./run does not, so
# that a newer compiler's new warnings never keep a user from the tools.
if(WARNINGS_AS_ERRORS)
  target_compile_options(project_options INTERFACE -Werror)
endif()

# Hardening, the flags Debian builds its own packages with: position-
# independent programs, relocations read-only and bound at start (-z now),
# the stack protector, checked string and memory functions (_FORTIFY_SOURCE
# needs optimisation, so only the optimised builds get it). Left out of the
# sanitizer and fuzz builds: AddressSanitizer checks the same more closely,
# and glibc's fortified functions would hide calls from its interceptors.
if(NOT ENABLE_SANITIZERS AND NOT FUZZ_WITH_LIBFUZZER)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  target_compile_options(project_options INTERFACE
    -fstack-protector-strong -Wformat -Werror=format-security
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  target_link_options(project_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer for every target; the first
# report ends the program with a failure. GCC leaves float-cast-overflow (a
# float converted to an integer that cannot hold it) out of "undefined". The
# standard library checks its own preconditions too (_GLIBCXX_ASSERTIONS:
# indices of vectors, arrays and strings, front() of an empty container, ...).
if(ENABLE_SANITIZERS)
  set(project_sanitizer_flags
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # -O1 -g1, whatever the build type: little more than half the compile time
  # of -O2 -g, and still stack traces with file and line.
  target_compile_options(project_options INTERFACE
    ${project_sanitizer_flags} -fno-omit-frame-pointer -O1 -g1)
  target_link_options(project_options INTERFACE ${project_sanitizer_flags})
  # Each program carries the runtime options and the path of the leak
  # suppressions, so that ctest, the test discovery at build time and a
  # program started by hand all run alike.
  target_sources(project_options INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/testing/sanitizer_options.cpp>")
  target_compile_definitions(project_options INTERFACE
    _GLIBCXX_ASSERTIONS
    PROJECT_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/scripts/lsan.supp")
endif()

# Coverage instrumentation for libFuzzer in every target, so that the fuzzers
# see the branches of the cores they drive (fuzz/CMakeLists.txt links libFuzzer
# into the fuzz programs).
if(FUZZ_WITH_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FUZZ_WITH_LIBFUZZER needs clang: configure with CXX=clang++")
  endif()
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
