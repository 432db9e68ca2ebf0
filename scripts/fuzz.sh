#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs every fuzz target for the given
# seconds each (default 60), FUZZ_JOBS targets at a time (default 2). The seeds of
# fuzz/corpus/<target>/ are read; new inputs go to build-fuzz/corpus/<target>/, crashes to
# build-fuzz/artifacts/<target>/, the output to build-fuzz/logs/<target>.log.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
jobs="${FUZZ_JOBS:-2}"
# Absolute paths: some readers are called from the folder of their file.
build="$PWD/build-fuzz"
seeds="$PWD/fuzz/corpus"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${BUILD_JOBS:-3}"

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(sed -n 's/^suite_fuzz(\([a-z0-9_]*\) .*/\1/p' fuzz/targets.cmake)
fi

run_one() {
  local t="$1" seconds="$2" build="$3" seeds="$4"
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
  local rc=0
  # intercept_tls_get_addr=0: the leak check of this platform's sanitizer runtime can die at exit
  # when it scans a dynamic TLS block that starts 16 bytes into a page (it reads a bogus range
  # before the block; whether it happens depends on where malloc put the block). The leak check
  # stays on.
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" "$seeds/$t" \
    >"$build/logs/$t.log" 2>&1 || rc=$?
  local runs
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$build/logs/$t.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "$t: ${runs:-?} runs in ${seconds} s, no crash"
  else
    echo "$t: FAILED (exit $rc) after ${runs:-?} runs; see $build/logs/$t.log and $build/artifacts/$t/"
  fi
  return "$rc"
}
export -f run_one

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build" "$seeds" || status=1
exit "$status"
