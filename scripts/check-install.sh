#!/usr/bin/env bash
# Installs the built game to a scratch prefix and plays it from another folder: its help, then a few seconds
# offscreen, closed as a desktop closes it. Run after test.sh has built it.
source "$(dirname "$0")/common.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$root/build" --prefix "$prefix" >/dev/null

for file in bin/quillory share/applications/quillory.desktop share/icons/hicolor/192x192/apps/quillory.png; do
  [[ -s $prefix/$file ]] || fail "the install lacks $file"
done
grep -qx 'Exec=quillory' "$prefix/share/applications/quillory.desktop" || fail "the desktop entry starts another program"
[[ $(head -c 8 "$prefix/share/icons/hicolor/192x192/apps/quillory.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the icon is not a PNG file"
desktop-file-validate "$prefix/share/applications/quillory.desktop"

# Away from the source and build folders, with a home of its own.
mkdir "$scratch/elsewhere" "$scratch/home"
cd "$scratch/elsewhere" || exit
game=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data"
  SDL_VIDEODRIVER=offscreen "$prefix/bin/quillory")
"${game[@]}" --help | grep -q -- '--data-dir' || fail "the installed game gives no help"

"${game[@]}" 2>"$scratch/log" &
pid=$!
for _ in $(seq 100); do
  grep -q ' starts ' "$scratch/log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 3
kill -TERM "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
if ((status != 0)) || ! grep -q ' starts ' "$scratch/log" || grep -qiE ' (error|critical): ' "$scratch/log"; then
  cat "$scratch/log" >&2
  fail "the installed game did not play and close cleanly (exit $status)"
fi
# The splash's first frames report the start and store the preferences, which closing flushes.
for file in preferences.db reports.jsonl; do
  [[ -s $scratch/home/data/quillory/$file ]] || fail "the installed game played no frame: no $file in its data folder"
done
echo "The installed game runs from any folder."
