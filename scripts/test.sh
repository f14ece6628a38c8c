#!/usr/bin/env bash
# Builds the sanitizer build and runs every test under a private D-Bus session with an unlocked
# keyring, without a display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
"$here/setup.sh" debug

export QT_QPA_PLATFORM=offscreen
export QT_QUICK_BACKEND=software
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$top/tests/ubsan.supp"
cd "$top"
exec dbus-run-session -- bash -c '
  set -euo pipefail
  export XDG_DATA_HOME="$(mktemp -d)"
  export XDG_CONFIG_HOME="$(mktemp -d)"
  export XDG_RUNTIME_DIR="$(mktemp -d)"
  chmod 700 "$XDG_RUNTIME_DIR"
  echo -n test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # Each test keeps its settings in a folder of its own (see kelvane_own_settings); start them empty.
  rm -rf build/debug/test-settings
  ctest --preset debug -j "$(nproc)" "$@"
' bash "$@"
