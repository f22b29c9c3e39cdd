#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and widget tests offscreen, the tests that
# need a Firebird server against one started here on loopback, end-to-end runs under Xvfb.
# Usage: scripts/test.sh [--sanitize] [ctest options...]
#   --sanitize  the same in a build folder of its own ($ZELVORA_BUILD_DIR-sanitize, else
#               build-sanitize/) with AddressSanitizer and UndefinedBehaviorSanitizer: a
#               report fails its test. Third-party code: its leaks are suppressed by
#               scripts/sanitizers/lsan.supp; the web engine's new/delete size mismatch
#               (~WebContentsAdapter) cannot be suppressed by library with this compiler's
#               runtime, so that check is off; leak scanning skips thread-local storage
#               (use_tls=0), whose walk crashes once the Firebird engine has been unloaded;
#               programs on an X display (the end-to-end runs) draw without OpenGL and the
#               web engine in software, because Mesa's GL driver leaks a few blocks and is
#               unloaded before the leak check, so no suppression can name it
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVORA_BUILD_DIR:-$root/build}"
build_options=()
if [[ ${1:-} == --sanitize ]]; then
  shift
  build="$build-sanitize"
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  build_options=("-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags"
                 "-DCMAKE_SHARED_LINKER_FLAGS=$flags")
  export ASAN_OPTIONS="detect_leaks=1:new_delete_type_mismatch=0"
  export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0:use_tls=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export QT_XCB_GL_INTEGRATION=none QT_QUICK_BACKEND=software
fi
ZELVORA_BUILD_DIR="$build" "$root/scripts/build.sh" "${build_options[@]}"

started_server=0
if ! "$root/scripts/fbserver.sh" status; then
  if [[ $(id -u) -eq 0 ]]; then
    "$root/scripts/fbserver.sh" start
    started_server=1
  else
    echo "Aviso: sem servidor Firebird em 127.0.0.1:3050; os testes de servidor vão falhar." >&2
  fi
fi
cleanup() { [[ $started_server -eq 1 ]] && "$root/scripts/fbserver.sh" stop || true; }
trap cleanup EXIT

export ZELVORA_TEST_SERVER="${ZELVORA_TEST_SERVER:-127.0.0.1}"
export ZELVORA_TEST_SERVER_PASSWORD="${ZELVORA_SERVER_PASSWORD:-qorbindel}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
