#!/usr/bin/env bash
# Starts crivex on the demo database as the suite's launching program would: the hand-over
# rows for one customer are written for this workstation, then crivex is started with the
# launch token as its first argument. Same workstation folder and database as
# scripts/demo.sh (.demo/ in the checkout, or $ZELVORA_DEMO_HOME).
#
# Usage: scripts/crivex-demo.sh [--customer N] [--url BASE]
#   --customer  demo customer to query (default 1): 1 and 2 are persons, 3 is a company
#               without person data
#   --url       the bureau's web address for this workstation (section SCPC, key URL),
#               e.g. http://127.0.0.1:8080 for a stand-in on this computer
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

if [[ -n "$url" ]]; then
  ini="$home/ZELVORA.Ini"
  sed -i '/^\[SCPC\]/I,/^\[/{/^URL=/Id}' "$ini"
  if grep -qi '^\[SCPC\]' "$ini"; then
    sed -i "/^\[SCPC\]/Ia URL=$url" "$ini"
  else
    printf '[SCPC]\nURL=%s\n' "$url" >> "$ini"
  fi
fi

token="$(sed -n 's/^ZELVORA_LAUNCH_TOKEN:[A-Z]*=//p' "$build/CMakeCache.txt")"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Aviso: sem tela gráfica (DISPLAY); use por exemplo: xvfb-run -a scripts/crivex-demo.sh" >&2
fi
export ZELVORA_HOME="$home"
exec "$build/bin/crivex" "$token"
