#!/usr/bin/env bash
# Checks the layering by the include lines: src/store includes only store headers, and no Qt-free
# folder (everything but windows/ folders and the app) includes a window header.
set -u
cd "$(dirname "$0")/../src"
status=0
bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include=*.h --include=*.cpp --include=*.inc \
          --exclude-dir=windows store | grep -vE '#[[:space:]]*include[[:space:]]*"store/[^"]*"')
if [ -n "$bad" ]; then
    echo "store/ may include only store/ headers:"
    echo "$bad"
    status=1
fi
bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*windows/' --include=*.h --include=*.cpp \
          --include=*.inc --exclude-dir=windows --exclude-dir=app .)
if [ -n "$bad" ]; then
    echo "Qt-free code may not include a window header:"
    echo "$bad"
    status=1
fi
[ $status -eq 0 ] && echo "layers ok"
exit $status
