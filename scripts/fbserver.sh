#!/usr/bin/env bash
# Starts or stops a Firebird SuperServer on loopback for the tests that need a server.
# The SYSDBA password is the build's default database password (ZELVORA_SERVER_PASSWORD
# overrides it), so the tests know it.
#   scripts/fbserver.sh start   -> installs firebird3.0-server when missing, sets the password, starts
#   scripts/fbserver.sh stop    -> stops the server started by 'start' (its process id is kept
#                                  in the pid file, ZELVORA_FBSERVER_PIDFILE); nothing else
#   scripts/fbserver.sh status  -> exit 0 when the server answers on port 3050
# No process is ever ended by its name: another Firebird of the machine stays as it is.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
password="${ZELVORA_SERVER_PASSWORD:-qorbindel}"
pidfile="${ZELVORA_FBSERVER_PIDFILE:-/tmp/zelvora-fbserver.pid}"
security=/var/lib/firebird/3.0/system/security3.fdb

server=/usr/sbin/firebird

answers() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }
# The process id of the server this script started, from the pid file: the server itself,
# or (a pid file of an earlier version of this script) the runuser that is its parent.
our_server() {
  local pid child
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  if [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$server" ]]; then echo "$pid"; return 0; fi
  [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */runuser ]] || return 1
  for child in $(pgrep -P "$pid" || true); do
    if [[ "$(readlink "/proc/$child/exe" 2>/dev/null)" == "$server" ]]; then echo "$child"; return 0; fi
  done
  return 1
}
# False when the server refuses our SYSDBA password (a server started by the package, say).
password_works() {
  local answer
  answer=$(echo "quit;" | isql-fb -q -user SYSDBA -password "$password" \
      "127.0.0.1:/nonexistent/zelvora-probe.fdb" 2>&1 || true)
  [[ "$answer" != *"user name and password"* ]]
}

case "${1:-}" in
  start)
    if answers && password_works; then echo "Firebird já responde em 127.0.0.1:3050"; exit 0; fi
    if answers; then
      # Another server (started by the package's scripts) with another SYSDBA password:
      # stop it so that ours, with the password the tests know, can take the port.
      # Only through the package's own service: a server started some other way is not ours
      # to end.
      echo "Parando o servidor Firebird do pacote (senha de SYSDBA diferente)"
      (command -v service >/dev/null && service firebird3.0 stop) >/dev/null 2>&1 || true
      for _ in $(seq 1 50); do answers || break; sleep 0.2; done
      if answers; then
        echo "Outro servidor Firebird ocupa 127.0.0.1:3050 com outra senha de SYSDBA; pare-o" \
             "ou use ZELVORA_SERVER_PASSWORD com a senha dele" >&2
        exit 1
      fi
    fi
    "$root/scripts/setup.sh" --server
    [[ $(id -u) -eq 0 ]] || { echo "fbserver.sh start precisa de root" >&2; exit 1; }
    printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
      isql-fb -q -user SYSDBA "$security"
    install -d -o firebird -g firebird -m 0770 /run/firebird3.0
    # Loopback only.
    grep -q '^RemoteBindAddress' /etc/firebird/3.0/firebird.conf ||
      echo 'RemoteBindAddress = 127.0.0.1' >> /etc/firebird/3.0/firebird.conf
    setsid runuser -u firebird -- "$server" </dev/null >/tmp/zelvora-fbserver.log 2>&1 &
    runner=$!
    # runuser stays as the server's parent: the pid file keeps the server's own id.
    for _ in $(seq 1 50); do
      pid=$(pgrep -P "$runner" || true)
      [[ -n "$pid" ]] && break
      sleep 0.1
    done
    [[ -n "$pid" ]] || { echo "O servidor Firebird não iniciou; veja /tmp/zelvora-fbserver.log" >&2; exit 1; }
    echo "$pid" > "$pidfile"
    for _ in $(seq 1 50); do answers && { echo "Firebird iniciado em 127.0.0.1:3050"; exit 0; }; sleep 0.2; done
    echo "O servidor Firebird não respondeu; veja /tmp/zelvora-fbserver.log" >&2; exit 1 ;;
  stop)
    [[ -f "$pidfile" ]] || exit 0
    if ! pid=$(our_server); then
      if kill -0 "$(cat "$pidfile")" 2>/dev/null; then
        echo "O processo $(cat "$pidfile") de $pidfile não é o servidor Firebird que este script" \
             "iniciou: nada foi parado" >&2
        exit 1
      fi
      echo "O servidor Firebird de $pidfile já terminou"
      rm -f "$pidfile"
      exit 0
    fi
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
    rm -f "$pidfile" ;;
  status) answers ;;
  *) echo "uso: $0 start|stop|status" >&2; exit 2 ;;
esac
