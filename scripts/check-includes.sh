#!/usr/bin/env bash
# Includes run one way: engine <- game code <- scenes, and engine <- art <- scenes.
# Only the engine includes the platform's libraries.
source "$(dirname "$0")/common.sh"

game=(core prison minigames services shop)
game_pattern=$(IFS='|' && echo "${game[*]}")
platform_pattern='SDL|GL/|GLES|EGL/|AL/|bullet/|bt[A-Z]|Bullet|LinearMath/|recastnavigation/|sqlite3'
status=0

# forbid RULE PATTERN FOLDER... reports each include below the folders of src/ whose path begins with PATTERN.
forbid() {
  local rule=$1 pattern=$2 files
  shift 2
  mapfile -t files < <(list_sources "${@/#/src/}")
  if grep -HnE "^\s*#\s*include\s*[\"<]($pattern)" /dev/null "${files[@]}" >&2; then
    echo "^ $rule" >&2
    status=1
  fi
}

cd "$root" || exit
forbid "The engine knows nothing of the game." "($game_pattern|art|scenes)/" engine
forbid "Game code includes neither art nor scenes." "(art|scenes)/" "${game[@]}"
forbid "Art includes neither game code nor scenes." "($game_pattern|scenes)/" art
forbid "Only the engine includes the platform's libraries." "$platform_pattern" "${game[@]}" art scenes main.cpp
forbid "Include paths begin at src/." '\.\./' .
exit $status
