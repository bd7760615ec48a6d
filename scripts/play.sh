#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (e.g. --headless --script FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target toffelix
exec build/default/app/toffelix "$@"
