#!/usr/bin/env bash
# The format and layer checks, run on a tree outside any git checkout as a
# release tarball unpacks: they pass on sound code and fail on each fault.
set -euo pipefail
clang_format=$1
source_root=$2
checks=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
status=0

make_tree() {
    rm -rf "${tree:?}"/*
    cp "$source_root/.clang-format" "$tree/"
    mkdir -p "$tree"/{runtime,shop,toolkit,ui,app}
    printf '#include "runtime/Exception.h"\n\nint Answer()\n{\n    return 42;\n}\n' >"$tree/shop/Answer.cpp"
    printf '#include "toolkit/TLabel.h"\n' >"$tree/ui/Form.cpp"
}

expect() {
    local outcome=$1 what=$2
    shift 2
    if "$@" >/dev/null 2>&1; then
        [ "$outcome" = passes ] || { echo "FAILED: $what passed"; status=1; }
    else
        [ "$outcome" = fails ] || { echo "FAILED: $what failed"; status=1; }
    fi
}

make_tree
expect passes 'the format check on sound code' "$checks/check_format.sh" "$clang_format" "$tree"
expect passes 'the layer check on sound code' "$checks/check_includes.sh" "$tree"

make_tree
printf 'int  Misformatted ( ) ;\n' >>"$tree/shop/Answer.cpp"
expect fails 'the format check on a misformatted file' \
    "$checks/check_format.sh" "$clang_format" "$tree"

make_tree
printf '#include "ui/Form.h"\n' >"$tree/toolkit/TLabel.cpp"
expect fails 'the layer check on an include of a layer above' "$checks/check_includes.sh" "$tree"

make_tree
printf '#include "../ui/Form.h"\n' >"$tree/toolkit/TLabel.cpp"
expect fails 'the layer check on an include that climbs out with ..' \
    "$checks/check_includes.sh" "$tree"

make_tree
rm -r "$tree/shop"
expect fails 'the layer check on a tree without a layer' "$checks/check_includes.sh" "$tree"

[ $status -ne 0 ] || echo "each check passes sound code and fails each fault"
exit $status
