#!/usr/bin/env bash
# Installs what the tests need, builds, and runs the test steps named, or all of them:
#   unit      GoogleTest on the Qt-free code and the command-line programs  (ctest -L unit)
#   big       their cases of tens of megabytes, and the real import          (ctest -L big)
#   window    Qt Test, offscreen: the shell and the platform groups         (ctest -L window)
#   e2e       the built programs under a private Xvfb                       (ctest -L e2e)
#   package   the Debian package built, installed and used for real (as root; skipped otherwise)
#   sanitize  every test built with AddressSanitizer and UBSan   (scripts/sanitize.sh [TIER])
#   fuzz      a short run of every fuzz target                   (scripts/fuzz.sh [TARGET])
#   ./scripts/test.sh           every step: what CI runs
#   ./scripts/test.sh unit      while working
# Ends with one line counting them all. CMake warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TROVIK_BUILD:-build}

steps=("$@")
((${#steps[@]})) || steps=(unit big window e2e package sanitize fuzz)
tiers=() package=0 sanitize=0 fuzz=0
for step in "${steps[@]}"; do
  case $step in
    unit | big | window | e2e) [[ " ${tiers[*]} " == *" $step "* ]] || tiers+=("$step") ;;
    package) package=1 ;;
    sanitize) sanitize=1 ;;
    fuzz) fuzz=1 ;;
    *) echo "usage: $0 [unit] [big] [window] [e2e] [package] [sanitize] [fuzz]" >&2; exit 2 ;;
  esac
done

./scripts/build.sh "$build" -Werror=dev -Werror=deprecated
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ((${#tiers[@]} == 4)); then  # every test, labelled or not
  ctest --test-dir "$build" --output-on-failure -j2 | tee "$log"
elif ((${#tiers[@]})); then
  ctest --test-dir "$build" --output-on-failure -j2 -L "^($(IFS='|'; echo "${tiers[*]}"))\$" | tee "$log"
fi
((package == 0)) || ./tests/package/deb_test.sh "$build" | tee -a "$log"
((sanitize == 0)) || ./scripts/sanitize.sh | tee -a "$log"
((fuzz == 0)) || ./scripts/fuzz.sh | tee -a "$log"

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
