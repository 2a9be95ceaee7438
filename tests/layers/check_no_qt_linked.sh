#!/usr/bin/env bash
# The game logic runs without any window: its test programs load no Qt library.
set -euo pipefail
status=0
for program in "$@"; do
    if [ ! -x "$program" ]; then
        echo "$program is missing"
        status=1
        continue
    fi
    libraries=$(ldd "$program")
    if grep -i 'libQt' <<<"$libraries"; then
        echo "$program loads Qt"
        status=1
    fi
done
exit $status
