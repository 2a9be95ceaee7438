#!/usr/bin/env bash
# The game logic runs without any window: its test programs load no Qt library.
set -u
status=0
for program in "$@"; do
    if [ ! -x "$program" ]; then
        echo "$program is missing"
        status=1
    elif ldd "$program" | grep -i 'libQt'; then
        echo "$program loads Qt"
        status=1
    fi
done
exit $status
