#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, without a display.
#   --screenshots   writes the scenarios' screenshots to $QUILLORY_SCREENSHOTS, or else to build/screenshots/
# Other arguments go to ctest: -L engine runs one folder's tests, -R Routine those that match.
source "$(dirname "$0")/scripts/common.sh"

ctest_arguments=()
for argument; do
  if [[ $argument == --screenshots ]]; then
    export QUILLORY_SCREENSHOTS=${QUILLORY_SCREENSHOTS:-$root/build/screenshots}
    mkdir -p "$QUILLORY_SCREENSHOTS"
  else
    ctest_arguments+=("$argument")
  fi
done

install_missing_packages
build default
run_tests default "${ctest_arguments[@]}"
