#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and widget tests offscreen, the tests that
# need a Firebird server against one started here on loopback, end-to-end runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVORA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"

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
