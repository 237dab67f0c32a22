#!/usr/bin/env bash
# Fails when a file of the layer includes a file of a layer above it, naming the file and the include. The layers:
#   desktop -> screens, rooms -> framework -> shell -> engine <- engine/sdl;  screens -> framework;
#   art -> the layout headers of src/ only, and those include only layout headers.
# An include is looked for beside the file, then under art/ (for the painter), then under src/.
# Usage: includes.sh ROOT LAYER   (LAYER: engine sdl shell framework rooms screens desktop art)
set -euo pipefail
root=$1
layer=$2
cd "$root"

# The layer a file belongs to, by its folder.
owner() {
  case $1 in
    src/engine/sdl/*) echo sdl ;;
    src/engine/*) echo engine ;;
    src/shell/*) echo shell ;;
    src/rooms/framework/*) echo framework ;;
    src/rooms/*) echo rooms ;;
    src/screens/*) echo screens ;;
    src/desktop/*) echo desktop ;;
    art/*) echo art ;;
    *) echo other ;;
  esac
}

case $layer in
  engine) may="engine" ;;
  sdl) may="engine sdl" ;;
  shell) may="engine shell" ;;
  framework) may="engine shell framework" ;;
  rooms) may="engine shell framework rooms" ;;
  screens) may="engine shell framework screens" ;;
  desktop) may="engine sdl shell framework rooms screens desktop" ;;
  art) may="art" ;;
  *)
    echo "includes.sh: no layer $layer" >&2
    exit 2
    ;;
esac

resolve() {  # file include -> the included file under ROOT, or nothing
  local dir candidate
  dir=$(dirname "$1")
  for candidate in "$dir/$2" "art/$2" "src/$2"; do
    [[ $candidate == art/* && $1 != art/* ]] && continue
    if [ -f "$candidate" ]; then
      [[ $candidate == *..* ]] && candidate=$(realpath -m --relative-to=. "$candidate")
      echo "$candidate"
      return
    fi
  done
}

climbs=0
report() {  # file line include why
  echo "$1:$2: includes \"$3\": $4"
  climbs=$((climbs + 1))
}
while IFS= read -r file; do
  [ "$(owner "$file")" = "$layer" ] || continue
  while IFS=: read -r line include; do
    target=$(resolve "$file" "$include")
    [ -n "$target" ] || continue  # the standard library, a platform library or a generated file
    to=$(owner "$target")
    if [ "$layer" = art ] && [[ $target == src/* ]]; then
      [[ $target == *layout.h ]] || report "$file" "$line" "$include" "$target is not a layout header"
    elif [[ " $may " != *" $to "* ]]; then
      report "$file" "$line" "$include" "$target is in $to, which $layer may not use"
    fi
    # What the painter reaches in src/ is a layout header, so a layout header includes only layout headers.
    if [[ $file == src/*layout.h && $target != *layout.h ]]; then
      report "$file" "$line" "$include" "a layout header includes only layout headers"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find src art -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort)

if [ "$climbs" -gt 0 ]; then
  echo "$climbs includes climb out of $layer"
  exit 1
fi
echo "every include of $layer stays within its reach"
