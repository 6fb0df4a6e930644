#!/usr/bin/env bash
# Runs the real executable, given as the first argument, on the X display of the environment. The second is
# the tool that plays it with the mouse.
set -euxo pipefail
game=$1 mouseplay=$2
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
saved=$XDG_DATA_HOME/quintara/prefsMirt1.xml
cd /

fails_saying() {
    local output
    if output=$("${@:2}" 2>&1); then return 1; fi
    [[ $output == *"$1"* ]]
}

"$game" &
running=$!
trap '[[ -z $running ]] || kill "$running" || true; rm -rf "$XDG_DATA_HOME"' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Quintara$')
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \(.*\)x/\1 /p')
((width * 16 == height * 9))
fails_saying "already running" "$game"

# Going to the background saves once start-up is over, whose own saves cannot pass for three in a row.
saves=0
while ((saves < 3)); do
    rm -f "$saved"
    xdotool windowunmap --sync "$window" sleep 0.2 windowmap --sync "$window" sleep 0.4
    if [[ -f $saved ]]; then saves=$((saves + 1)); else saves=0; fi
done

"$mouseplay" --window "$window" --save "$saved" --level 1

rm "$saved"
kill -TERM "$running"
wait "$running"
running=
grep -q '<level num="2" type="open"' "$saved"

fails_saying "needs a graphical desktop" env -u DISPLAY "$game"
fails_saying "needs OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game"
