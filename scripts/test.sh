#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test tier: the whole suite (engine,
# CLI, importer, hostile inputs, window offscreen, end-to-end under Xvfb), the Debian
# package installed and used for real (as root), the same suite under AddressSanitizer
# and UBSan, and a short run of every fuzz target. Ends with one line counting them all.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TROVIK_BUILD:-build}
./scripts/build.sh "$build"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest --test-dir "$build" --output-on-failure -j2 | tee "$log"
./tests/package/deb_test.sh "$build" | tee -a "$log"
./scripts/sanitize.sh | tee -a "$log"
./scripts/fuzz.sh | tee -a "$log"

# ctest ends each run with "100% tests passed, 0 tests failed out of 199" and lists skipped
# tests as "(Skipped)"; fuzz.sh prints "fuzz NAME ok: ..." for each target that held; the
# package test "package test ok: ..." or "package test skipped: ...".
awk '
  /tests passed, [0-9]+ tests? failed out of/ { total += $NF; failed += $4 }
  /\(Skipped\)$/ { skipped++ }
  /^fuzz .* ok:/ || /^package test ok:/ { extra++ }
  /^package test skipped:/ { skipped++; total++ }
  END { printf "trovik: %d passed, %d failed, %d skipped\n", total - failed - skipped + extra, failed, skipped }
' "$log"
