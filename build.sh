#!/usr/bin/env bash
# Installs missing packages, then builds the game, its pictures, the replay tool and the benchmark.
# Usage: ./build.sh [--sanitize]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
./scripts/install-packages.sh
dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags+=(-DLATCHKEY_SANITIZE=ON)
fi
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" --parallel "$(nproc)"
