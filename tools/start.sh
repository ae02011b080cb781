#!/usr/bin/env bash
# Installs what is missing, builds both programs and the files delivered with
# them (not the tests: tools/test.sh builds those in build-test/), and starts
# the chart program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-packages.sh
bash tools/build.sh program_folder
exec build/program/ranvikchart "$@"
