#!/usr/bin/env bash
# Runs a test on an X server of its own: Xvfb with a screen of the given size ("1600x1000") on a
# display it picks itself, so that tests started at the same moment never share or race for one.
#   x11-test.sh <WxH> <test> [arguments...]
set -euo pipefail
size="$1"
shift
number="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 100); do
  [ -s "$number" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number")"
"$@"
