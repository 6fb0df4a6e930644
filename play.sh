#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. With --local it starts quintara-local instead,
# which has a saved state of its own, and the development server that it talks to.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/prepare.sh

case "$*" in
"")
    install_packages play
    build release quintara
    exec build/release/quintara
    ;;
--local)
    install_packages play
    build release quintara-local devserver
    exec {server}< <(exec build/release/devserver)
    server_id=$!
    read -ru "$server" announcement # Comes once it listens; a server that cannot has said why.
    trap 'kill "$server_id"' EXIT
    echo "$announcement"
    build/release/quintara-local
    ;;
*)
    echo "Usage: ./play.sh [--local]" >&2
    exit 2
    ;;
esac
