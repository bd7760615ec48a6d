#!/usr/bin/env bash
# Renders the reference screenshots in docs/screenshots/ with the game's own headless runs, so
# they can be made again after a change to the art or the screens:
#   scripts/screenshots.sh [path/to/toffelix]      (default: build/default/app/toffelix)
# Each run has a fixed seed and keeps its saved files in memory, so a run gives the same
# picture every time and touches no saved game.
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/default/app/toffelix}"
out=docs/screenshots
if [[ ! -x "$game" ]]; then
  echo "no game at $game: build it first (cmake --build --preset default)" >&2
  exit 1
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# shot NAME SCRIPT-TEXT ARGS...: plays the script and writes docs/screenshots/NAME.png at its end.
shot() {
  local name="$1" script="$2"
  shift 2
  printf '%b' "$script" > "$work/$name.txt"
  "$game" --headless --seed 1 --script "$work/$name.txt" --screenshot "$out/$name.png" "$@" \
    > "$work/$name.json"
  echo "$out/$name.png: $(grep -o '"room":"[a-z0-9]*"' "$work/$name.json")"
}

# The menu once the intro motion has settled, then with the sound switched off; the first page
# of the level select.
shot main-menu 'wait 30\n'
shot main-menu-sound-off 'wait 30\ntap 100 450\nwait 30\n'
shot level-select 'wait 10\n' --room room7
# Level 1 opens with its intro card over the board.
shot level-1-intro 'wait 10\n' --room room0 --level 1
# Level 7's tutorial banner lies behind the bottom row, whose two holders stand in front of it.
shot level-7-tutorial 'wait 10\n' --room room0 --level 7
# A busy board: one tap on a small holder, a few frames into the chain it starts.
shot level-57-chain 'wait 5\ntap 147 413\nwait 14\n' --room room0 --level 57
# Boards that use the top row, which stands on the display's top bar: the numbers stay legible
# in front of the jars.
shot level-201 'wait 10\n' --room room0 --level 201
shot level-501 'wait 10\n' --room room0 --level 501
# Level 2 is won with one tap on its upper holder.
shot win 'tap 242 510\nwait 120\n' --room room0 --level 2
# Level 10 is lost by spending its three taps on corners that start no long chain.
shot fail 'tap 52 220\nwait 90\ntap 52 410\nwait 90\ntap 146 220\nwait 90\ntap 240 600\nwait 200\n' \
  --room room0 --level 10
du -ch "$out"/*.png | tail -n 1
