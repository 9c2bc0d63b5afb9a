#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages >&2
build default quillory >&2
exec "$root/build/quillory" "$@"
