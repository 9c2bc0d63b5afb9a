#!/usr/bin/env bash
# Runs clang-tidy on the given files and folders (relative to the project's root), or on all of src/.
source "$(dirname "$0")/common.sh"

configure tidy
cd "$root" || exit
# The only generated source, which the assets' file includes.
cmake --build build-tidy --target generated/AssetTable.inc >/dev/null
mapfile -t sources < <(list_sources "${@:-src}" | grep '\.cpp$')
((${#sources[@]})) || fail "no source files in $*"
printf '%s\n' "${sources[@]}" | xargs -d '\n' -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
