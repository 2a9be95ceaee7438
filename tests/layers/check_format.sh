#!/usr/bin/env bash
# The code follows the committed .clang-format.
set -eu
clang_format=$1
cd "$2"
git ls-files -co --exclude-standard -- '*.h' '*.cpp' | grep -v '^build' \
    | xargs -r "$clang_format" --dry-run -Werror
