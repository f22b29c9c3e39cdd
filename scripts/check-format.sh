#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says; with --fix,
# rewrites the files that are not. Lists the files that differ and fails when any does; then
# checks that the widget-free code includes no Qt Widgets (scripts/check-widget-free.py).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
# Tracked files and new ones not yet added (so a check before the first commit sees them).
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" 2>/dev/null || bad+=("$f")
done
if [[ ${#bad[@]} -gt 0 ]]; then
  printf 'Fora do formato de .clang-format (scripts/check-format.sh --fix corrige):\n' >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "Formato: ${#files[@]} arquivos conferidos."
# The data module and zshared_core include nothing of Qt Widgets.
python3 "$root/scripts/check-widget-free.py"
