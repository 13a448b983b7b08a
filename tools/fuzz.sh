#!/usr/bin/env bash
# Fuzzes the readers of outside bytes for as long as asked:
#   tools/fuzz.sh [AMOUNT] [TARGET...]
# AMOUNT is inputs per target (default 100000) or a time per target such as 600s. The inputs
# found are kept in build-fuzz/corpus, so later runs start where earlier ones stopped.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
amount=${1:-100000}
[ $# -gt 0 ] && shift
fuzz_readers "$amount" build-fuzz/corpus "$@"
