// Default runtime options of the sanitizers, linked into every program of a
// build with ENABLE_SANITIZERS. Options in ASAN_OPTIONS, UBSAN_OPTIONS and
// LSAN_OPTIONS are applied on top of these.

extern "C" {

// Stops at the first error; also reports globals used before their
// initialisation in another file.
const char* __asan_default_options() {
  return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// Leak detection stays on; only what scripts/lsan.supp lists (buffers that a
// system library keeps for the life of the process) is suppressed.
const char* __lsan_default_options() { return "suppressions=" PROJECT_LSAN_SUPPRESSIONS; }

}  // extern "C"
