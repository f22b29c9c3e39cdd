#!/usr/bin/env bash
# Starts crivex on the demo database as the suite's launching program would: a workstation
# folder with its settings file, the demo database, the hand-over rows for one customer,
# then crivex with the launch token as its first argument.
#
#   scripts/crivex-demo.sh [--build DIR] [--home DIR] [--customer N] [--url BASE]
#
# --build     build folder holding bin/crivex and bin/zelvora-db (default: build)
# --home      workstation folder (ZELVORA_HOME); default /tmp/crivex-demo. The database is
#             created there once (HOME/banco/zelvora/dados/zelvora.gdb) and reused.
# --customer  demo customer to query: 1 and 2 are persons, 3 a company without person data
# --url       the bureau's web address (section SCPC, key URL) for this workstation
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
home="/tmp/crivex-demo"
customer=1
url=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --home) home="$2"; shift 2 ;;
    --customer) customer="$2"; shift 2 ;;
    --url) url="$2"; shift 2 ;;
    *) echo "opção desconhecida: $1" >&2; exit 2 ;;
  esac
done
build="$(cd "$build" && pwd)"
db="$home/banco/zelvora/dados/zelvora.gdb"
token="$(sed -n 's/^ZELVORA_LAUNCH_TOKEN:[A-Z]*=//p' "$build/CMakeCache.txt")"

export ZELVORA_HOME="$home"
mkdir -p "$(dirname "$db")"
if [[ ! -f "$db" ]]; then
  "$build/bin/zelvora-db" demo "$db"
fi
"$build/bin/zelvora-db" settings "$home" --dir "$home/banco"
"$build/bin/zelvora-db" handover "$db" --customer "$customer"
if [[ -n "$url" ]]; then
  ini="$home/ZELVORA.Ini"
  # Section SCPC, key URL: replaced when present, else added.
  if grep -qi '^\[SCPC\]' "$ini"; then
    sed -i '/^URL=/Id' "$ini"
    sed -i "/^\[SCPC\]/Ia URL=$url" "$ini"
  else
    printf '[SCPC]\r\nURL=%s\r\n' "$url" >> "$ini"
  fi
fi
exec "$build/bin/crivex" "$token"
