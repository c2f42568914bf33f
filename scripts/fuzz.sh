#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a fixed time from
# its seed corpus in fuzz/corpus/<name>/. Any crash, sanitizer report, hang or broken
# invariant fails the run and leaves the input in build-fuzz/artifacts/.
#   ./scripts/fuzz.sh                          every target, 30 s each
#   FUZZ_SECONDS=3600 ./scripts/fuzz.sh text_rules   a longer run of one target
# Inputs found along the way collect in build-fuzz/corpus/<name>/, so later runs go on from them.
# CMake warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TROVIK_FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -Werror=dev -Werror=deprecated -DTROVIK_FUZZ=ON -DTROVIK_GUI=OFF -DBUILD_TESTING=OFF -DTROVIK_BENCH=OFF >/dev/null
cmake --build "$build" -j "${TROVIK_JOBS:-2}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

mkdir -p "$build/artifacts"
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  log="$build/artifacts/$t.log"
  # The first corpus folder takes the new inputs; the seeds in the repository stay as they are.
  if "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" \
      "$build/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    printf 'fuzz %-16s ok: %s executions, %s/s\n' "$t" "$runs" "$rate"
  else
    printf 'fuzz %-16s FAILED (log: %s)\n' "$t" "$log"
    grep -E 'invariant failed|ERROR:|SUMMARY:|Test unit written' "$log" | head -20 || tail -30 "$log"
    failed=1
  fi
done
exit "$failed"
