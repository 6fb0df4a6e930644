#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/prepare.sh

install_packages play
build release quintara
exec build/release/quintara
