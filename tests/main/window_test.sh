#!/usr/bin/env bash
# Usage: xvfb-run window_test.sh BIN_FOLDER
# Logs in through the real window with a real mouse, and checks how the program ends.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

fail() { echo "$1" >&2; exit 1; }
downloaded() { [[ -n $(ls "$data/cache/bundles" 2>/dev/null) ]]; }

# The driver tells where the button is, at the window's size.
read -r x y < <(printf 'until Login/Card/Device\nwait 1\nscreen\n' | "$bin/strivix-drive" - | tail -n 1 | python3 -c '
import json, sys
x, y, width, height = next(c["rect"] for c in json.load(sys.stdin)["controls"] if c["path"].endswith("/Device"))
print(x + width // 2, y + height // 2)')

"$bin/strivix" --data "$data" --locale en-GB &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Strivix$' | head -n 1)

for _ in $(seq 120); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.5
    if downloaded; then break; fi
done
downloaded || fail "The click did not log in and start the download."

if refusal=$("$bin/strivix" --data "$data" 2>&1); then fail "A second copy ran on the same folder."; fi
[[ $refusal == *"already running"* ]] || fail "A second copy said: $refusal"

kill -TERM "$game"
wait "$game" || fail "The game did not close cleanly."

# Without a display SDL falls back on a driver that shows nothing, which must not pass for a window.
for driver in x11 auto ""; do
    if [[ $driver == auto ]]; then
        refusal=$(env -u DISPLAY -u SDL_VIDEODRIVER timeout 30 "$bin/strivix" --data "$data" 2>&1) && fail "It ran unseen."
    else
        refusal=$(env -u DISPLAY SDL_VIDEODRIVER="$driver" timeout 30 "$bin/strivix" --data "$data" 2>&1) && fail "It ran unseen."
    fi
    [[ $refusal == *"no display"* ]] || fail "Without a display ($driver) it said: $refusal"
done
