#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test.
#
#   scripts/test.sh                the full build and every test (what CI runs): each source is
#                                  compiled once, so a cold run stays short on a small machine
#   scripts/test.sh --sanitizers   then the suite once more under AddressSanitizer and UBSan (the
#                                  class library and the windows of every program included), which
#                                  takes the generated data files from the first build; run it
#                                  before landing a change to a reader, the class library or
#                                  anything that handles memory by hand
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers=false
for arg in "$@"; do
  case "$arg" in
    --sanitizers) sanitizers=true ;;
    *) echo "usage: scripts/test.sh [--sanitizers]" >&2; exit 2 ;;
  esac
done
bash scripts/install-deps.sh
# ccache hits across clones of the project in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Seconds each phase took, printed as it ends, with the processor time of the programs it ran
# (where the time of a run goes on a small machine, also when the machine is shared).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
cpu_seconds() {
  # the second line of `times`, run in this shell (a command substitution would be a subshell
  # with no children of its own): user and system time of the finished child processes
  times > "$times_file"
  cpu=$(tail -n 1 "$times_file" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] } printf "%d", t }')
}
start=$SECONDS
cpu_seconds
cpu_start=$cpu
phase() {
  cpu_seconds
  echo "== $1: $((SECONDS - start)) s (processor time $((cpu - cpu_start)) s)"
  start=$SECONDS
  cpu_start=$cpu
}

# The tests work on copies: the installation they were given (build/suite/, which scripts/run.sh
# starts from and which a user may copy) is left as built. Every entry with its kind, size and
# time of change, listed before the tests and compared after them.
installation_listing() {
  (cd "$1" && find . -printf '%p\t%y\t%s\t%T@\n' | LC_ALL=C sort)
}
installation_before=$(mktemp)
installation_after=$(mktemp)
trap 'rm -f "$times_file" "$installation_before" "$installation_after"' EXIT
run_tests() {
  local suite=$1
  shift
  installation_listing "$suite" > "$installation_before"
  local status=0
  ctest "$@" || status=$?
  installation_listing "$suite" > "$installation_after"
  if ! diff -q "$installation_before" "$installation_after" > /dev/null; then
    echo "The tests changed the installation $suite/ (< before, > after):" >&2
    diff "$installation_before" "$installation_after" >&2 || true
    status=1
  fi
  return $status
}

cmake --preset default
phase "configure"
cmake --build --preset default -j "$jobs"
phase "build"
run_tests build/suite --preset default -j "$jobs" --timeout 600
phase "tests"

$sanitizers || exit 0

cmake --preset asan
phase "configure under the sanitizers"
cmake --build --preset asan -j "$jobs"
phase "build under the sanitizers"
# the preset sets the runtime options (the leak check on, the TLS interceptor off: CMakePresets.json)
run_tests build-asan/suite --preset asan -j "$jobs" --timeout 900
