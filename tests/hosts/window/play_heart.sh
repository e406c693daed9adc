#!/usr/bin/env bash
# Plays the heart operation in the real program's window with real pointer events, from the splash until the
# program exits. It goes by the program's log as a child goes by the voice: it tries until it is answered.
#
#   xvfb-run tests/hosts/window/play_heart.sh build/tandoloop
set -euo pipefail

home=$(mktemp -d)
log=$home/log
XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy "$1" --size 384x512 --verbose 2>"$log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$home"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tandoloop$')

fail() { tail -n 20 "$log" && echo "FAILED: $1" && exit 1; }

# Gestures, in design units.
at() { echo mousemove --window "$window" $(($1 / 2)) $(((1024 - $2) / 2)); }
tap() { xdotool $(at "$1" "$2") mousedown 1 sleep 0.05 mouseup 1; }
drag() {
  local moves=() i
  for i in {1..20}; do moves+=($(at $(($1 + ($3 - $1) * i / 20)) $(($2 + ($4 - $2) * i / 20))) sleep 0.02); done
  xdotool $(at "$1" "$2") mousedown 1 "${moves[@]}" mouseup 1
}
back() { xdotool windowfocus "$window" key Escape; }

# `until_logged TEXT GESTURE...` repeats the gesture until a new line of the log holds the text.
lines_read=0
until_logged() {
  local text=$1 found
  shift
  for _ in {1..30}; do
    "$@"
    for _ in {1..10}; do
      found=$(awk -v from=$lines_read -v text="$text" 'NR > from && index($0, text) { print NR; exit }' "$log")
      [[ -z $found ]] || { lines_read=$found && echo "$text" && return; }
      sleep 0.1
    done
  done
  fail "no '$text' after: $*"
}

until_logged "Tandoloop_Level_screen_surgery" tap 375 579
until_logged "Tandoloop_Heart_Operation_View" tap 556 725

until_logged "heart beat.mp3" drag 145 170 465 295
until_logged "x-ray.mp3" drag 330 170 450 420
until_logged "sound: ECG.mp3" drag 530 150 530 255
until_logged "sound: saline.mp3" drag 690 150 535 205
until_logged "light put.mp3" drag 660 790 600 520

until_logged "cotton rub.mp3" drag 132 180 354 765
cut() { drag 316 204 330 820 && drag 390 790 390 410; }
until_logged "done...done...done" cut
until_logged "scissor pick.mp3" drag 480 204 345 630
until_logged "scissor pick.mp3" drag 652 204 405 630

until_logged "scissor pick.mp3" drag 90 200 460 820
until_logged "cut the artery.mp3" drag 250 200 360 700
until_logged "Scissor cut.mp3" drag 410 170 390 750
until_logged "make another cut also" tap 480 720
until_logged "Scissor cut.mp3" drag 410 160 440 800
until_logged "time to insert a small tube" tap 490 760
until_logged "pipe put.mp3" drag 550 170 375 825
until_logged "sound: cream.mp3" drag 660 180 430 765
until_logged "sound: cream.mp3" drag 660 170 430 825

for y in 725 645 535 485; do until_logged "stitches.mp3" drag 270 190 375 $y; done
until_logged "sound: bandage.mp3" drag 450 190 400 790
until_logged "Tandoloop_Heart_Done" true
until_logged "Tandoloop_Level_screen_surgery" tap 384 170

until_logged "Tandoloop_Main_screen_surgry" back
until_logged "host: getInstance" back
wait $game || fail "the program ended with status $?"
! grep '^tandoloop:' "$log" || fail "the program gave warnings"
