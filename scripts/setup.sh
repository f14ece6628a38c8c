#!/usr/bin/env bash
# Installs the missing Debian packages, then configures and builds one preset (debug by default).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
preset="${1:-debug}"

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Sanitizer builds of the heavier test files take up to ~2 GiB each: keep the parallel jobs within
# the machine's memory as well as its cores.
jobs="$(nproc)"
mem_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
if [ "${mem_kib:-0}" -gt 0 ]; then
  by_mem=$(( mem_kib / (2 * 1024 * 1024) ))
  [ "$by_mem" -lt 1 ] && by_mem=1
  [ "$by_mem" -lt "$jobs" ] && jobs="$by_mem"
fi
jobs="${KELVANE_BUILD_JOBS:-$jobs}"

cd "$top"
cmake --preset "$preset" >/dev/null
# The layers glob their folders; in an existing build folder a header added since the last build
# would not get its moc code, so the code generators run afresh whenever the list of files changed.
stamp="build/$preset/.kelvane-sources"
sources="$(find src tests tools bench \( -name '*.h' -o -name '*.cpp' -o -name '*.qml' \) -print 2>/dev/null | sort | cksum)"
if [ "$(cat "$stamp" 2>/dev/null)" != "$sources" ]; then
  find "build/$preset" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  find "build/$preset" -name ParseCache.txt -delete 2>/dev/null || true
fi
cmake --build --preset "$preset" -j "$jobs"
printf '%s\n' "$sources" >"$stamp"
