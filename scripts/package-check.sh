#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a scratch root (dpkg -x,
# no installation on the machine) and runs the unpacked programs as an installed copy would
# run: zelvora-db makes a demo workstation, remivo starts under an Xvfb of its own, ADMIN logs
# in, and the payroll report is printed to a PDF. Checks that the package holds what an
# installation needs, that remivo found its shipped templates (copied into the workstation
# folder) and wrote nothing into the installed tree.
# Usage: scripts/package-check.sh            (the build folder: $ZELVORA_BUILD_DIR or build/)
# Needs: dpkg-deb, Xvfb, xdotool, pdftotext. Ends only the processes it started, by their ids.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVORA_BUILD_DIR:-$root/build}"
work="$(mktemp -d)"
xvfb="" remivo=""
cleanup() {
  [[ -n "$remivo" ]] && kill "$remivo" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/zelvora_*.deb)"
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends
dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"
for f in bin/remivo bin/crivex bin/zelvora-db share/applications/remivo.desktop \
         share/applications/crivex.desktop share/icons/hicolor/scalable/apps/zelvora-remivo.svg \
         "share/zelvora/Relatorios/Folha Mensal.rtm" "share/zelvora/Relatorios/RELPADRAO A4.rtm"; do
  [[ -e "$usr/$f" ]] || fail "missing in the package: /usr/$f"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr"/share/applications/*.desktop
fi
before="$(cd "$work/root" && find . -printf '%p %s %T@\n' | sort)"

home="$work/home"
mkdir -p "$home"
"$usr/bin/zelvora-db" demo "$home/zelvora/dados/zelvora.gdb" >/dev/null
"$usr/bin/zelvora-db" settings "$home" --dir "$home" >/dev/null

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r -t 20 number <&3 || fail "Xvfb did not start"
export DISPLAY=":$number"
pdf="$work/folha.pdf"
ZELVORA_HOME="$home" ZELVORA_PRINTER_PDF="$pdf" QT_QPA_PLATFORM=xcb "$usr/bin/remivo" \
  >"$work/remivo.log" 2>&1 &
remivo=$!

window() { # waits for a window of remivo with that title
  local id
  for _ in $(seq 1 100); do
    id="$(xdotool search --all --pid "$remivo" --onlyvisible --name "^$1\$" 2>/dev/null | head -1)"
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$remivo" 2>/dev/null || fail "remivo ended: $(cat "$work/remivo.log")"
    sleep 0.2
  done
  fail "no window \"$1\""
}
login="$(window Login)"
sleep 0.5
xdotool windowfocus --sync "$login"
xdotool type --delay 30 ADMIN; xdotool key Return; sleep 0.3
xdotool type --delay 30 1234; xdotool key Return
main="$(window 'Zelvora-Folha de Pagamento.*')"
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key alt+i; sleep 0.3; xdotool key Return   # Impressão > Folha de Pagamento
sleep 1.5
xdotool key F7
text=""
for _ in $(seq 1 150); do # the PDF is whole once pdftotext reads it
  text="$(pdftotext "$pdf" - 2>/dev/null)" && [[ -n "$text" ]] && break
  sleep 0.2
done
[[ -n "$text" ]] || fail "the payroll report was not printed: $(cat "$work/remivo.log")"
grep -q "FOLHA DE PAGAMENTO" <<<"$text" || fail "the PDF is not the payroll"
ls "$home/Relatorios/Folha Mensal.rtm" >/dev/null || fail "templates not copied to the workstation"
after="$(cd "$work/root" && find . -printf '%p %s %T@\n' | sort)"
[[ "$before" == "$after" ]] || fail "remivo wrote into its installation: $(diff <(echo "$before") <(echo "$after"))"
echo "package-check: installed remivo started, found its templates and printed $(pdfinfo "$pdf" | awk '/^Pages/ {print $2}') page(s)"
