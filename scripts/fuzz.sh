#!/usr/bin/env bash
# Fuzzing, started through ./test:
#
# ./test --fuzz [seconds] [target...]: builds the fuzz targets with clang,
# libFuzzer and the address and undefined-behaviour sanitizers (in
# build-fuzz/) and runs each target for the given number of seconds (default
# 60), one after the other. A run starts from the committed corpus,
# fuzz/corpus/<target>/; the inputs it adds collect in build-fuzz/corpus/
# <target>/ and what it finds in build-fuzz/findings/<target>/ (crash-*,
# timeout-*: inputs to replay with build-fuzz/bin/fuzz_<target> <file>).
#
# ./test --fuzz-merge [target...]: adds to fuzz/corpus/<target>/ those of
# the inputs collected since that reach coverage the corpus does not
# (libFuzzer -merge=1), so that the corpus stays small.
#
# Targets: text_to_real real_to_text text_to_number text_to_resistance
#          calculator calculator_paste divider hv_divider hv_solver fast_search
# (calculator, divider and hv_divider drive a window's form model with random
# event sequences; calculator_paste is the calculator with clipboard texts of
# up to 120 000 bytes).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

all_targets=(text_to_real real_to_text text_to_number text_to_resistance calculator
             calculator_paste divider hv_divider hv_solver fast_search)
merge=false
seconds=60
if [ "${1:-}" = --merge ]; then
  merge=true
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("${@:-${all_targets[@]}}")
for target in "${targets[@]}"; do
  if [[ ! " ${all_targets[*]} " == *" $target "* ]]; then
    echo "unknown fuzz target: $target (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done

ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
configure_build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DENABLE_SANITIZERS=ON -DFUZZ_WITH_LIBFUZZER=ON -DBUILD_WINDOWS=OFF -DBUILD_BENCHMARKS=OFF
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

# A heap report still shows in full where the fault happened; the stacks it
# adds of where the block was allocated and freed are cut to five frames.
# Unwinding thirty frames at every allocation took a third of the window
# targets' time. Options given in ASAN_OPTIONS still apply on top.
export ASAN_OPTIONS="malloc_context_size=5${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

status=0
for target in "${targets[@]}"; do
  program=build-fuzz/bin/fuzz_$target
  corpus=fuzz/corpus/$target
  added=build-fuzz/corpus/$target
  mkdir -p "$added"
  if $merge; then
    # Only inputs that reach code the corpus does not join (edges, not hit
    # counts: that keeps it to a few hundred inputs); the committed ones
    # (seeds, inputs of past findings) all stay.
    "$program" -merge=1 -use_counters=0 "$corpus" "$added"
    echo "== $target: $(ls "$corpus" | wc -l) inputs in $corpus"
  else
    findings=build-fuzz/findings/$target
    mkdir -p "$findings"
    echo "== $target: $seconds s"
    # -timeout: an input that runs for 10 s counts as a hang.
    if ! "$program" "$added" "$corpus" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1; then
      echo "== $target: a finding, see $findings/" >&2
      status=1
    fi
  fi
done
exit $status
