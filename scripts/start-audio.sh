#!/usr/bin/env bash
# Starts a PulseAudio server with a null sink, so that sound plays (into nothing) on a machine without an
# audio device, such as CI. Without a server Qt sees no audio output and a sound effect never reports its
# end. Source this script, or run it and export the XDG_RUNTIME_DIR it prints.
set -euo pipefail
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/quelvarium-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if ! pactl info >/dev/null 2>&1; then
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit \
    -L "module-null-sink sink_name=null" -L module-native-protocol-unix
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
fi
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start" >&2; exit 1; }
echo "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
