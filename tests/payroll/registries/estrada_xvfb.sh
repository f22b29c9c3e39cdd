#!/usr/bin/env bash
# The user's road through the registries under Xvfb on the demo database, run by hand:
# log in, open "Funcionários", search "ana", open the employee with F4, change the salary,
# save with F6; the new salary is read back from the database. Screenshots of the employee
# list and of the record screen go to the build directory.
#
#   xvfb-run -a -s "-screen 0 1280x800x24" tests/payroll/registries/estrada_xvfb.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?pasta do build}" && pwd)"
home="$build/estrada-cadastros"
rm -rf "$home"
mkdir -p "$home"
banco="$home/zelvora/dados/zelvora.gdb"
"$build/bin/zelvora-db" demo "$banco" >/dev/null
"$build/bin/zelvora-db" settings "$home" --dir "$home" >/dev/null

export ZELVORA_HOME="$home" QT_QPA_PLATFORM=xcb
"$build/bin/remivo" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

janela() { # waits for a visible window of remivo with that title
  for _ in $(seq 1 100); do
    w=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1) || true
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.2
  done
  echo "janela '$1' não apareceu" >&2
  return 1
}
tecla() { xdotool key --delay 60 "$@"; sleep 0.3; }
digita() { xdotool type --delay 40 "$1"; sleep 0.3; }

login=$(janela '^Login$')
sleep 0.5
xdotool windowfocus --sync "$login"
digita admin; tecla Return; digita 1234; tecla Return
principal=$(janela '^Zelvora-Folha de Pagamento$')
sleep 1
xdotool windowfocus --sync "$principal"
# Menu "Cadastros" › "Funcionários" from the keyboard.
tecla alt; tecla Return; tecla Return
sleep 1
digita ana; tecla Return
sleep 0.5
import -window root "$build/cadastros-lista-funcionarios.png"
tecla F4
sleep 1
# From "Nome", eleven Tabs reach "Salário".
for _ in $(seq 1 11); do tecla Tab; done
tecla ctrl+a; digita 7321,45
import -window root "$build/cadastros-ficha-funcionario.png"
tecla F6
sleep 0.5
tecla Escape
sleep 0.5
# "Movimentação Financeira" › "Tipos", and a new movement type with its defaults.
xdotool windowfocus --sync "$principal"
tecla alt; tecla Right; tecla Return; tecla Return
sleep 1
import -window root "$build/cadastros-lista-tipos.png"
tecla F2
sleep 1
import -window root "$build/cadastros-ficha-tipo.png"
tecla F7
sleep 0.3
tecla Escape
sleep 0.5
# The embedded database is this process's alone while it runs.
kill "$pid"
for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
salario=$(echo "SELECT SALARIO FROM FUNCIONARIOS WHERE CODFUNCIONARIO = 1;" |
  isql-fb -q -user SYSDBA -password "${ZELVORA_DB_PASSWORD:-qorbindel}" "$banco" | awk 'NF==1 && $1 ~ /^[0-9.]+$/ {print $1}')
echo "SALARIO de ANA PAULA FERREIRA no banco: $salario"
[[ "$salario" == 7321.45* ]]
