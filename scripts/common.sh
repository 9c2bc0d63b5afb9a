# shellcheck shell=bash
# What the project's scripts share. Source it; it leaves the working folder alone.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

missing_packages() {
  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  grep -vE '^(#|$)' "$root/packaging/debian-packages.txt" | grep -vxFf <(echo "$installed") || true
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: assuming that what packaging/debian-packages.txt lists is installed." >&2
    return
  fi
  local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, though the others may have all that is needed.
  "${apt[@]}" update || true
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" || fail "could not install ${missing[*]}"
}

# configure PRESET
configure() {
  cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET]
build() {
  configure "$1"
  (cd "$root" && cmake --build --preset "$1" --target "${2:-all}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}")
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
  (cd "$root" && env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$1" --parallel "$(nproc)" "${@:2}")
}

# list_sources [FOLDER...] prints the C++ files below the folders, or all of the project's, relative to its root.
list_sources() {
  local folder
  (($#)) || set -- src tests bench
  for folder; do
    [[ ! -e $root/$folder ]] || (cd "$root" && find "$folder" -name '*.h' -o -name '*.cpp')
  done | sort
}
