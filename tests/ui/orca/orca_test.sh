#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program with the real screen reader: Debian's Orca in an X
# server (Xvfb) of its own, with a private session bus and accessibility
# bus, and speech-dispatcher's dummy voice playing into ALSA's null device.
# orca_test.py drives the program by keyboard only and checks what Orca
# sent to speech (the "SPEECH OUTPUT" lines of Orca's debug file).
# Needs orca, speech-dispatcher, at-spi2-core, dbus and xdotool; runs
# Debian's own python3, which has Orca's modules.
# Usage: orca_test.sh <program> [check...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
source "$here/../xvfb_lib.sh"
need_tools Xvfb xdotool dbus-run-session orca speech-dispatcher spd-say pgrep /usr/bin/python3 \
  /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_dummy

# Orca refuses to start while another Orca of the same user runs.
if others=$(pgrep -u "$(id -u)" -x orca); then
  fail "another Orca of this user runs (pid $(echo $others)); the test starts its own"
fi

start_xvfb 1024x768x24
unset QT_SCALE_FACTOR
# A throwaway home: Orca's settings, speech-dispatcher's configuration and
# logs, ALSA's configuration; settings that would go to dconf stay in memory.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=0
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speechd-logs" "$work/orca-settings"

# The dummy voice still plays a sound: without a device it aborts, and Orca,
# spawning a speech-dispatcher of its own, hangs. ALSA's null device takes
# the sound; the server is ours, started below, and never spawned by Orca.
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 4
LogDir "$work/speechd-logs"
DisableAutoSpawn
AudioOutputMethod "alsa"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "en"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
  --log-dir "$work/speechd-logs" >"$work/speechd.out" 2>&1 &
speechd=$!
stop_speechd() { kill "$speechd" 2>/dev/null || true; cleanup; }
trap stop_speechd EXIT

socket_ready() { [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || { kill -0 "$speechd" 2>/dev/null || fail "speech-dispatcher exited: $(cat "$work/speechd.out")"; false; }; }
wait_until 20 socket_ready || fail "speech-dispatcher made no socket within 20 s"
# One utterance through the dummy voice before Orca relies on it.
spd-say --wait "ready" >/dev/null 2>&1 || fail "spd-say could not speak: $(tail -n 5 "$work/speechd-logs/speech-dispatcher.log" 2>/dev/null)"
spoken() { grep -q "Module speak!" "$work/speechd-logs/speech-dispatcher.log" 2>/dev/null; }
wait_until 20 spoken || fail "speech-dispatcher's dummy voice spoke nothing: $(tail -n 5 "$work/speechd-logs/speech-dispatcher.log" 2>/dev/null)"

export ZELVO_ORCA_WORK="$work"
# A private session bus; the accessibility bus launcher starts the
# accessibility bus and its registry. The test ends them with the session.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$ZELVO_ORCA_WORK/bus.log" 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  /usr/bin/python3 "$0" "$@"
' "$here/orca_test.py" "$program" "$@"
