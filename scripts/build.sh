#!/usr/bin/env bash
# Sets up the machine (missing packages), configures once and builds incrementally.
# Usage: scripts/build.sh [--target NAME]... [extra cmake -D options...]
#   --target  builds only that target and what it needs (repeatable); without it, everything
#             (the programs, the tests and the benchmarks)
# The build folder is $ZELVORA_BUILD_DIR, else build/ in the checkout.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=()
options=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
"$root/scripts/setup.sh"
build="${ZELVORA_BUILD_DIR:-$root/build}"
# ZELVORA_WARNINGS_AS_ERRORS=ON (CI sets it) makes any compiler warning fail the build.
if [[ -n "${ZELVORA_WARNINGS_AS_ERRORS:-}" ]]; then
  options+=("-DZELVORA_WARNINGS_AS_ERRORS=$ZELVORA_WARNINGS_AS_ERRORS")
fi
if [[ ! -f "$build/CMakeCache.txt" || ${#options[@]} -gt 0 ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "${options[@]}"
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
