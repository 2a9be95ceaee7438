#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it, or when the game
# logic includes anything of Qt.
set -u
root=$1
status=0

forbid() {
    local folder=$1 pattern=$2 why=$3
    [ -d "$root/$folder" ] || return 0
    local hits
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" "$root/$folder" \
        --include='*.h' --include='*.cpp')
    if [ -n "$hits" ]; then
        echo "$folder/ $why:"
        echo "$hits"
        status=1
    fi
}

forbid runtime 'Q|shop/|toolkit/|ui/|app/' 'may use only the C++ standard library'
forbid shop 'Q|toolkit/|ui/|app/' 'may use only runtime/ and the C library'
forbid toolkit 'shop/|ui/|app/' 'knows nothing of the game'
forbid ui 'app/' 'may not use the entry function'
exit $status
