#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset, clang) and runs each one for SECONDS (default 20)
# on a fresh copy of its checked-in seed corpus, so the corpus in git stays as it is.
# A failing input is kept as build/fuzz/artifacts/TARGET-crash-...; replay it with
#   build/fuzz/tests/fuzz/TARGET FILE
# Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
# target:corpus folder under tests/fuzz/corpus
targets=(ini_document_fuzz:ini number_list_fuzz:list level_text_fuzz:levels)

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]%%:*}"

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  corpus="$work/${entry#*:}"
  mkdir -p "$corpus"
  cp tests/fuzz/corpus/"${entry#*:}"/* "$corpus"/
  log="$work/$target.log"
  echo "fuzz: $target for ${seconds}s"
  if ! build/fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target FAILED (input saved under $artifacts)"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done' "$log" || tail -n 3 "$log"
done
