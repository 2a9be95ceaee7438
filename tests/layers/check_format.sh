#!/usr/bin/env bash
# The code follows the committed .clang-format: every C++ file among the
# sources that tools/source-files lists, in a git checkout or outside one (an
# unpacked release tarball).
set -euo pipefail
clang_format=$1
source_files=$(cd "$(dirname "$0")/../../tools" && pwd)/source-files
cd "$2"

list_sources() {
    "$source_files" . | tr '\0' '\n' | grep -E '\.(h|cpp)$' || true
}

sources=$(list_sources)
if [ -z "$sources" ]; then
    echo "no C++ file found under $PWD" >&2
    exit 1
fi
printf '%s\n' "$sources" | xargs -d '\n' "$clang_format" --dry-run -Werror
