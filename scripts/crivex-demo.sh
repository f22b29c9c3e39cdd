#!/usr/bin/env bash
# Starts crivex on the demo database as the suite's launching program would: the hand-over
# rows for one customer are written for this workstation, then crivex is started with the
# launch token as its first argument. Same workstation folder and database as
# scripts/demo.sh (.demo/ in the checkout, or $ZELVORA_DEMO_HOME).
#
# Without --url a stand-in bureau of ours (scripts/scpc-standin.py, on 127.0.0.1 and a free
# port) answers "Consultar", so the whole query can be seen; it ends with crivex. The
# address is written into ZELVORA.Ini (section SCPC, key URL) by zelvora-db.
#
# Usage: scripts/crivex-demo.sh [--customer N] [--url BASE]
#   --customer  demo customer to query (default 1): 1 and 2 are persons, 3 is a company
#               without person data
#   --url       the bureau's web address for this workstation instead of the stand-in
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVORA_BUILD_DIR:-$root/build}"
home="${ZELVORA_DEMO_HOME:-$root/.demo}"
customer=1
url=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --customer) customer="$2"; shift 2 ;;
    --url) url="$2"; shift 2 ;;
    *) echo "opção desconhecida: $1" >&2; exit 2 ;;
  esac
done

"$root/scripts/build.sh" --target crivex --target zelvora-db

mkdir -p "$home"
home="$(cd "$home" && pwd)"
database="$home/zelvora/dados/zelvora.gdb"
if [[ ! -f "$database" ]]; then
  "$build/bin/zelvora-db" demo "$database"
fi
"$build/bin/zelvora-db" settings "$home" --dir "$home"
"$build/bin/zelvora-db" handover "$database" --customer "$customer"

standin=""
if [[ -z "$url" ]]; then
  ports="$(mktemp)"
  python3 "$root/scripts/scpc-standin.py" > "$ports" &
  standin=$!
  trap 'kill "$standin" 2>/dev/null || true; rm -f "$ports"' EXIT
  for _ in $(seq 50); do
    [[ -s "$ports" ]] && break
    sleep 0.1
  done
  port="$(head -n 1 "$ports")"
  if [[ -z "$port" ]]; then
    echo "O SCPC de demonstração não iniciou." >&2
    exit 1
  fi
  url="http://127.0.0.1:$port"
  echo "SCPC de demonstração em $url"
fi
"$build/bin/zelvora-db" scpc "$home" --url "$url"

token="$(sed -n 's/^ZELVORA_LAUNCH_TOKEN:[A-Z]*=//p' "$build/CMakeCache.txt")"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Aviso: sem tela gráfica (DISPLAY); use por exemplo: xvfb-run -a scripts/crivex-demo.sh" >&2
fi
export ZELVORA_HOME="$home"
if [[ -n "$standin" ]]; then
  "$build/bin/crivex" "$token"
else
  exec "$build/bin/crivex" "$token"
fi
