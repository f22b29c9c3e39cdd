#!/usr/bin/env bash
# Starts or stops a Firebird SuperServer on loopback for the tests that need a server.
# The SYSDBA password is the build's default database password (ZELVORA_SERVER_PASSWORD
# overrides it), so the tests know it.
#   scripts/fbserver.sh start   -> installs firebird3.0-server when missing, sets the password, starts
#   scripts/fbserver.sh stop    -> stops the server started by 'start'
#   scripts/fbserver.sh status  -> exit 0 when the server answers on port 3050
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
password="${ZELVORA_SERVER_PASSWORD:-qorbindel}"
pidfile="${ZELVORA_FBSERVER_PIDFILE:-/tmp/zelvora-fbserver.pid}"
security=/var/lib/firebird/3.0/system/security3.fdb

answers() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }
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
      echo "Parando o servidor Firebird já em execução (senha de SYSDBA diferente)"
      (command -v service >/dev/null && service firebird3.0 stop) >/dev/null 2>&1 || true
      pkill -TERM -x fbguard 2>/dev/null || true
      pkill -TERM -f '^/usr/sbin/firebird' 2>/dev/null || true
      for _ in $(seq 1 50); do answers || break; sleep 0.2; done
    fi
    "$root/scripts/setup.sh" --server
    [[ $(id -u) -eq 0 ]] || { echo "fbserver.sh start precisa de root" >&2; exit 1; }
    printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" "$password" |
      isql-fb -q -user SYSDBA "$security"
    install -d -o firebird -g firebird -m 0770 /run/firebird3.0
    # Loopback only.
    grep -q '^RemoteBindAddress' /etc/firebird/3.0/firebird.conf ||
      echo 'RemoteBindAddress = 127.0.0.1' >> /etc/firebird/3.0/firebird.conf
    setsid runuser -u firebird -- /usr/sbin/firebird </dev/null >/tmp/zelvora-fbserver.log 2>&1 &
    echo $! > "$pidfile"
    for _ in $(seq 1 50); do answers && { echo "Firebird iniciado em 127.0.0.1:3050"; exit 0; }; sleep 0.2; done
    echo "O servidor Firebird não respondeu; veja /tmp/zelvora-fbserver.log" >&2; exit 1 ;;
  stop)
    [[ -f "$pidfile" ]] || exit 0
    pkill -TERM -f '^/usr/sbin/firebird' || true
    kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -f "$pidfile" ;;
  status) answers ;;
  *) echo "uso: $0 start|stop|status" >&2; exit 2 ;;
esac
