#!/usr/bin/env bash
# The "typical day" road through Acréscimos and Calcular Pagamento, by hand under Xvfb on a
# fresh demo database, with a screenshot at each stop (PNG files in the folder given).
# Usage: tests/payroll/movements/dia_tipico.sh BUILD_DIR [SCREENSHOT_DIR]
# Needs Xvfb, xdotool and ImageMagick's import. Expected: the calculation of CARLOS EDUARDO
# SOUZA for the current month shows 2.164,50 (1.914,50 of the demo plus the 250,00 typed).
set -euo pipefail
build="$(cd "$1" && pwd)"
shots="$(mkdir -p "${2:-$build}" && cd "${2:-$build}" && pwd)"
home="$(mktemp -d)"
display=":$((50 + RANDOM % 40))"
"$build/bin/zelvora-db" demo "$home/zelvora/dados/zelvora.gdb" >/dev/null
"$build/bin/zelvora-db" settings "$home" --dir "$home" >/dev/null

Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY="$display" ZELVORA_HOME="$home" "$build/bin/remivo" &
remivo=$!
trap 'kill $remivo $xvfb 2>/dev/null; rm -rf "$home"' EXIT
export DISPLAY="$display"
shot() { sleep "${2:-1}"; import -window root "$shots/dia-$1.png"; }

shot 01-login 4
xdotool type --delay 50 ADMIN; xdotool key Return; sleep 0.5
xdotool type --delay 50 1234; xdotool key Return
shot 02-principal 3
xdotool mousemove 140 40 click 1                       # the "Acréscimos" picture
shot 03-localizador 1.5
xdotool type --delay 60 CARLOS; xdotool key Return
shot 04-localizador-busca
xdotool key Return
shot 05-acrescimo 1.5
xdotool type --delay 80 Horas; xdotool key Return      # type "Horas Extras"
xdotool type --delay 40 "Horas extras do sabado"; xdotool key Return
xdotool key Return                                      # today's date stays
xdotool type --delay 60 "250,00"
shot 06-acrescimo-preenchido 0.5
xdotool key F6
sleep 1
xdotool mousemove 160 8 click 1                         # "Movimentação Financeira"
shot 07-menu
xdotool mousemove 168 95 click 1                        # "Calcular Pagamento"
sleep 1.5
xdotool type --delay 60 CARLOS; xdotool key Return; sleep 0.8; xdotool key Return
shot 08-calculo-aberto 1.5
for _ in 1 2 3 4; do xdotool key Return; sleep 0.4; done   # month, year, first and last day
shot 09-calculo
echo "screenshots in $shots"
