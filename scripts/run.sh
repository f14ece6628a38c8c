#!/usr/bin/env bash
# Builds the release build, starts the bundled stand-in of the league service on a free loopback
# port and starts the client against it. Stopping the client stops the stand-in.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
"$here/setup.sh" release
bin="$top/build/release/bin"

if [ ! -x "$bin/kelvane-league-standin" ]; then
  echo "The stand-in of the league service is not built yet: nothing to start." >&2
  exit 1
fi

log="$(mktemp -t kelvane-standin.XXXXXX.log)"
"$bin/kelvane-league-standin" --port 0 >"$log" 2>&1 &
standin=$!
trap 'kill "$standin" 2>/dev/null || true' EXIT INT TERM

url=""
for _ in $(seq 1 100); do
  url="$(sed -n 's#^Listening on \(http://[^ ]*\)$#\1#p' "$log" | head -n 1)"
  [ -n "$url" ] && break
  if ! kill -0 "$standin" 2>/dev/null; then cat "$log" >&2; exit 1; fi
  sleep 0.1
done
[ -n "$url" ] || { echo "The stand-in did not start; its output:" >&2; cat "$log" >&2; exit 1; }
echo "Stand-in of the league service: $url (demo accounts: demo/demo, demo2/demo2; log: $log)"

if [ ! -x "$bin/kelvane" ]; then
  echo "The client is not built yet: only the stand-in runs. Press Ctrl+C to stop it."
  wait "$standin"
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: the client runs under Xvfb on :99."
  Xvfb :99 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$standin" "$xvfb" 2>/dev/null || true' EXIT INT TERM
  export DISPLAY=:99
  sleep 1
fi
KELVANE_SERVICE_URL="$url" "$bin/kelvane" "$@"
