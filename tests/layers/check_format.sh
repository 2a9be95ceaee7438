#!/usr/bin/env bash
# The code follows the committed .clang-format: every C++ file that git
# knows of or would add, or, outside a git checkout (an unpacked release
# tarball), every one outside the build folders that .gitignore leaves out.
set -euo pipefail
clang_format=$1
cd "$2"

list_sources() {
    if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files -co --exclude-standard -- '*.h' '*.cpp' ':(exclude)build*' ':(exclude)obj-*'
    else
        find . \( -path './build*' -o -path './obj-*' -o -path ./.git -o -path ./.cache \) -prune \
            -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||'
    fi
}

sources=$(list_sources)
if [ -z "$sources" ]; then
    echo "no C++ file found under $PWD" >&2
    exit 1
fi
printf '%s\n' "$sources" | xargs -d '\n' "$clang_format" --dry-run -Werror
