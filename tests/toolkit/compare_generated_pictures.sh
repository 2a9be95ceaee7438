#!/usr/bin/env bash
# The committed pictures and icons are exactly what the generator writes.
set -euo pipefail
generator=$1
root=$2
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT

"$generator" "$output" || exit 1
status=0
written=$(cd "$output" && find . -type f | sort)
for file in $written; do
    if ! cmp -s "$output/$file" "$root/$file"; then
        echo "${file#./} differs from what picturegen draws; rerun it and commit the result"
        status=1
    fi
done
[ -n "$written" ] || { echo "picturegen wrote nothing"; status=1; }
# And every committed picture is one that it draws.
committed=$(cd "$root" && find ./ui/pictures ./packaging/icons -type f | sort)
for file in $committed; do
    if [ ! -f "$output/$file" ]; then
        echo "${file#./} is committed, but picturegen does not draw it; add its drawing to" \
            "tools/picturegen"
        status=1
    fi
done
exit $status
