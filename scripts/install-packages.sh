#!/usr/bin/env bash
# Installs whatever Debian packages from packages.txt are missing. Uses sudo only when not root.
# Usage: install-packages.sh [GROUP]   (without GROUP: the packages of no group; with it: that group's too)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
want="${1:-}"
missing=()
while read -r pkg group _; do
  case "$pkg" in "" | \#*) continue ;; esac
  if [ -n "$group" ] && [ "$group" != "$want" ]; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done <"$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
