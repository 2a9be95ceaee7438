#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it, when the game
# logic includes anything of Qt, or when an include climbs out of its folder
# with "..", which would reach any layer past the include paths.
set -euo pipefail
root=$1
status=0

forbid() {
    local folder=$1 pattern=$2 why=$3
    if [ ! -d "$root/$folder" ]; then
        echo "$root/$folder is missing"
        status=1
        return
    fi
    local hits grepped=0
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$root/$folder" \
        --include='*.h' --include='*.cpp') || grepped=$?
    # grep says 1 when nothing matched, more when it could not read.
    if [ "$grepped" -gt 1 ]; then
        echo "cannot read $root/$folder"
        status=1
    elif [ -n "$hits" ]; then
        echo "$folder/ $why:"
        echo "$hits"
        status=1
    fi
}

climbs='([^">]*/)?\.\./'
forbid runtime "Q|shop/|toolkit/|ui/|app/|$climbs" 'may use only the C++ standard library'
forbid shop "Q|toolkit/|ui/|app/|$climbs" 'may use only runtime/ and the C library'
forbid toolkit "shop/|ui/|app/|$climbs" 'knows nothing of the game'
forbid ui "app/|$climbs" 'may not use the entry function'
forbid app "$climbs" 'names its headers from their layers'
exit $status
