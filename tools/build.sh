#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/program):
# everything, tests included, or only the targets named
# (`bash tools/build.sh program_folder`: both programs and their files).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build build --parallel "$(nproc)" --target "$@"
else
  cmake --build build --parallel "$(nproc)"
fi
