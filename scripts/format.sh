#!/usr/bin/env bash
# Formats every C++ file. With --check it changes nothing, and fails if it would have.
source "$(dirname "$0")/common.sh"

case ${1:-} in
  '') mode=(-i) ;;
  --check) mode=(--dry-run --Werror) ;;
  *) fail "the only option is --check" ;;
esac

cd "$root" || exit
list_sources | xargs -d '\n' -n 32 -P "$(nproc)" clang-format "${mode[@]}" || fail "run scripts/format.sh"
