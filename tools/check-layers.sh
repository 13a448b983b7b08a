#!/usr/bin/env bash
# Checks the layering by the include lines of the sources against tools/layers.txt, which says
# which folders of src/ may include which. Every `#include "folder/..."` must be allowed there,
# for core and window folders alike. Besides: src/store includes only store headers, and no
# Qt-free folder (everything but the windows/ folders and the app) includes a window header.
#
#   tools/check-layers.sh [SRC]    checks the sources under SRC (default: this repository's src/)
#   tools/check-layers.sh --list   prints, for each folder, every folder it may include
set -u
here=$(cd "$(dirname "$0")" && pwd)
table="$here/layers.txt"

# The table with every line expanded: "folder<TAB>allowed folders, blank-separated". A line that
# names a folder before that folder's own line is an error of the table.
expand_table() {
    awk '
        /^[[:space:]]*(#|$)/ { next }
        {
            folder = $1
            if (folder !~ /:$/) { printf "layers.txt:%d: no colon after the folder\n", NR > "/dev/stderr"; bad = 1; next }
            sub(/:$/, "", folder)
            if (folder in allowed) { printf "layers.txt:%d: %s is named twice\n", NR, folder > "/dev/stderr"; bad = 1; next }
            list = ""
            for (i = 2; i <= NF; i++) {
                below = $i
                if (!(below in allowed)) {
                    printf "layers.txt:%d: %s names %s, which has no line above it\n", NR, folder, below > "/dev/stderr"
                    bad = 1
                    continue
                }
                list = add(list, below)
                n = split(allowed[below], more, " ")
                for (j = 1; j <= n; j++) list = add(list, more[j])
            }
            allowed[folder] = list
            order[++count] = folder
        }
        function add(list, f) { return index(" " list " ", " " f " ") ? list : list " " f }
        END {
            # Each list in the order of the table, lowest first.
            for (k = 1; k <= count; k++) {
                list = ""
                for (i = 1; i < k; i++)
                    if (index(allowed[order[k]] " ", " " order[i] " ")) list = list (list == "" ? "" : " ") order[i]
                printf "%s\t%s\n", order[k], list
            }
            exit bad
        }
    ' "$table"
}

expanded=$(expand_table) || exit 1

if [ "${1:-}" = "--list" ]; then
    # Lowest layers first, as a Markdown table.
    echo "| folder | may include |"
    echo "|---|---|"
    printf '%s\n' "$expanded" | awk -F'\t' '{
        n = split($2, f, " "); list = ""
        for (i = 1; i <= n; i++) list = list (i > 1 ? ", " : "") "`" f[i] "`"
        printf "| `%s` | %s |\n", $1, (n ? list : "nothing else")
    }'
    exit 0
fi

src=${1:-"$here/../src"}
if [ ! -d "$src" ]; then
    echo "no source folder $src"
    exit 2
fi
cd "$src" || exit 2

# Every folder of the sources, with its windows/ folder apart, must have a line in the table.
status=0
folders=$(find . -mindepth 1 -maxdepth 2 -type d | sed 's|^\./||' |
              awk -F/ 'NF == 1 || $2 == "windows"' | sort)
for f in $folders; do
    if ! printf '%s\n' "$expanded" | cut -f1 | grep -qxF "$f"; then
        echo "src/$f has no line in tools/layers.txt"
        status=1
    fi
done

# The include lines of every source file: "path:line:text".
includes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
               --include=*.h --include=*.cpp --include=*.inc --include=*.in . | sed 's|^\./||')

bad=$(printf '%s\n' "$includes" | awk -v table="$expanded" '
    BEGIN {
        n = split(table, lines, "\n")
        for (i = 1; i <= n; i++) {
            split(lines[i], parts, "\t")
            m = split(parts[2], f, " ")
            for (j = 1; j <= m; j++) ok[parts[1] SUBSEP f[j]] = 1
        }
    }
    $0 == "" { next }
    {
        split($0, p, ":"); path = p[1]; where = p[1] ":" p[2]
        text = substr($0, length(p[1]) + length(p[2]) + 3)
        c = split(path, dir, "/")
        from = dir[1]
        if (c > 2 && dir[2] == "windows") from = from "/windows"
        qtfree = (from !~ /\/windows$/ && from != "app")
        header = text; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
        h = split(header, hp, "/")
        if (h < 2) next                          # a header of the same folder
        to = hp[1]
        if (h > 2 && hp[2] == "windows") to = to "/windows"
        if (to == from) next
        if (from == "store") print where ": store/ may include only store/ headers: " text
        else if (qtfree && to ~ /\/windows$/) print where ": Qt-free code may not include a window header: " text
        else if (!((from SUBSEP to) in ok)) print where ": " from "/ may not include " to "/ (tools/layers.txt): " text
    }')
if [ -n "$bad" ]; then
    printf '%s\n' "$bad" | sed 's|^|src/|'
    status=1
fi
[ $status -eq 0 ] && echo "layers ok"
exit $status
