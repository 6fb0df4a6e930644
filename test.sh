#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display, sound card or network.
# Arguments go to ctest: ./test.sh -R Aquarium
set -euo pipefail
cd "$(dirname "$0")"
source cmake/prepare.sh

install_packages test
build release
ctest --preset release --parallel "$(nproc)" "$@"
