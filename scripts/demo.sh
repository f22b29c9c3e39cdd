#!/usr/bin/env bash
# Sets up, builds and starts remivo on the demo database. It builds only remivo and the
# database tool (scripts/test.sh builds everything). Everything lives in a workstation
# folder of its own (.demo/ in the checkout, or $ZELVORA_DEMO_HOME): its ZELVORA.Ini names
# the local database .demo/zelvora/dados/zelvora.gdb, opened embedded. The build folder is
# $ZELVORA_BUILD_DIR, else build/ in the checkout.
# Demo logins: ADMIN / 1234 (may use the payroll), CAIXA / 1234 (refused).
# Usage: scripts/demo.sh [--reset]   (--reset creates the demo database anew)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVORA_BUILD_DIR:-$root/build}"
home="${ZELVORA_DEMO_HOME:-$root/.demo}"

"$root/scripts/build.sh" --target remivo --target zelvora-db

mkdir -p "$home"
home="$(cd "$home" && pwd)"
database="$home/zelvora/dados/zelvora.gdb"
if [[ "${1:-}" == "--reset" ]]; then rm -f "$database"; fi
if [[ ! -f "$database" ]]; then
  "$build/bin/zelvora-db" demo "$database"
fi
# ZELVORA.Ini: TIPOSERVIDOR=L, IP empty, DIR=the folder, SENHA scrambled as the programs read it.
"$build/bin/zelvora-db" settings "$home" --dir "$home"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Aviso: sem tela gráfica (DISPLAY); use por exemplo: xvfb-run -a scripts/demo.sh" >&2
fi
export ZELVORA_HOME="$home"
exec "$build/bin/remivo"
