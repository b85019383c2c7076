#!/bin/sh
# The game beside Debian's sgt-puzzles (sgt-mines, sgt-solo) under one Xvfb,
# every window at the game's size: CPU with a clock counting, idle CPU and
# wake-ups, launch to drawn pixels, resident memory after idling and after a
# session, and the game's own memory over the ladder, headless.
# Usage: bench/peers.sh [BINARY] [--quick] [--levels N] [--launches N] [--shots DIR]
#        (BINARY defaults to build/zelquor)
set -eu

binary=build/zelquor
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
    binary=$1
    shift
fi
here=$(dirname "$0")

# Debian installs the puzzles in /usr/games, which is not always on PATH.
find_puzzle() {
    command -v "$1" 2>/dev/null || { [ -x "/usr/games/$1" ] && echo "/usr/games/$1"; } || true
}
mines=$(find_puzzle sgt-mines)
solo=$(find_puzzle sgt-solo)
if [ -z "$mines" ] || [ -z "$solo" ]; then
    echo "sgt-puzzles is missing (needs sgt-mines and sgt-solo): install it with 'sudo apt-get install sgt-puzzles'"
    exit 0
fi

exec python3 "$here/peers.py" "$binary" "$mines" "$solo" "$@"
