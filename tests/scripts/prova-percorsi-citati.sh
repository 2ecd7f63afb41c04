#!/usr/bin/env bash
# Every file of the repository that a comment, a script or a document names
# by its path (common/interfaccia/Tasti.h, layouts/Avvio.ui, docs/Guida.md,
# ...) exists: a file moved or renamed leaves no stale path
# behind. A path with a placeholder (layouts/<Nome>.ui) and one inside a
# build folder ($costruzione/tests/...) name no file of the repository.
#   bash tests/scripts/prova-percorsi-citati.sh <source folder>
set -uo pipefail
cd "$1" || exit 1
cartelle='common|shell|receipts|customers|summaries|checks|layouts|tests|bench|fuzz|docs|scripts|cmake'
estensioni='h|cpp|ui|md|sh|py|cmake|json|svg|ts|txt|in'
mancanti=0
citati=0
while IFS= read -r riga; do
    file=${riga%%:*}
    percorso=${riga#*:}
    percorso=${percorso#"${percorso%%[a-z]*}"}
    citati=$((citati + 1))
    # From the top, or, in a build list, from the list's own folder.
    if [ ! -e "$percorso" ] && [ ! -e "$(dirname "$file")/$percorso" ]; then
        echo "$file names $percorso, which does not exist"
        mancanti=$((mancanti + 1))
    fi
done < <(find . -path './build*' -prune -o -path './.git' -prune -o -type f \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.md' -o -name '*.sh' -o -name '*.py' \
    -o -name 'CMakeLists.txt' -o -name '*.cmake' -o -name '*.in' -o -name run \) -print |
    sed 's|^\./||' | sort |
    xargs grep -oE "(^|[^\$/A-Za-z0-9_.<>-])($cartelle)/[A-Za-z0-9_./-]*\.($estensioni)\b" |
    sort -u)
echo "$citati paths named, $mancanti missing"
[ "$mancanti" -eq 0 ]
