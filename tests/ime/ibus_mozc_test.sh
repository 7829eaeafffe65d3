#!/usr/bin/env bash
# Types Japanese into the window through a real input method, as a user does: ibus with the mozc
# engine on a virtual display with its own session bus, keys sent by xdotool, the program's
# fields read back from the settings file it saves when it ends. Exits 77 (skipped) only when the
# machine lacks what the test needs.
set -euo pipefail

skip() {
  echo "skipped: $*"
  exit 77
}

if [ "${1:-}" != --session ]; then
  program_folder=$1
  for tool in Xvfb dbus-launch ibus-daemon ibus xdotool setpriv iconv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || skip "ibus-mozc is not installed"
  # Everything the session runs lives in a folder of its own, readable by the user it runs as.
  session=$(mktemp -d)
  trap 'rm -rf "$session"' EXIT
  mkdir -p "$session/home" "$session/run"
  # The data folder takes its name from the program's folder, so the copy keeps that name.
  mkdir "$session/program"
  cp -r "$program_folder" "$session/program/"
  cp "$0" "$session/session.sh"
  chmod -R a+rX "$session"
  chmod 700 "$session/run"
  run=(bash "$session/session.sh" --session "$session")
  # mozc_server refuses to run as root.
  if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$session"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
  fi
  status=0
  env -i PATH="$PATH" HOME="$session/home" LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$session/run" \
    "${run[@]}" || status=$?
  if [ "$status" -ne 0 ]; then
    for log in "$session"/*.log; do
      echo "--- $(basename "$log")"
      cat "$log"
    done
  fi
  exit "$status"
fi

session=$2
cd "$session/home"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
}
trap cleanup EXIT

exec 3<> "$session/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$session/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  display=$(head -n1 "$session/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$display
eval "$(dbus-launch --sh-syntax)"

# mozc starts in its direct mode unless told to start in hiragana, as a Japanese user sets it.
mkdir -p "$HOME/.config/mozc"
cat >"$HOME/.config/mozc/ibus_config.textproto" <<'END'
engines {
  name: "mozc-jp"
  longname: "Mozc"
  layout: "default"
  layout_variant: ""
  layout_option: ""
  rank: 80
}
active_on_launch: True
END
ibus-daemon -rx --panel disable >"$session/ibus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  ibus list-engine >/dev/null 2>&1 && break
  sleep 0.1
done

folder=$(ls "$session/program")
QT_IM_MODULE=ibus "$session/program/$folder/pktovari" >"$session/program.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Tovari' | head -n1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The window is 264 mm wide; its fields stand at fixed millimetres inside it.
click_address_line() {
  local rows=(0 46.6 52.9 59.3)
  xdotool mousemove $(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v row="${rows[$1]}" \
    'BEGIN { mm = w / 264; printf "%d %d", x + 197.8 * mm, y + (row + 2.8) * mm }') click 1
  sleep 0.5
}
# ibus reports a failure even when it switched the engine, so the switch is checked by asking.
engine() {
  ibus engine "$1" 2>/dev/null || true
  [ "$(ibus engine)" = "$1" ] || { echo "ibus did not switch to $1"; exit 1; }
  sleep 0.5
}
# A word typed in romaji, converted with Space and committed with Return.
convert() {
  xdotool type --delay 120 "$1"
  sleep 0.3
  xdotool key --delay 200 space Return
  sleep 0.8
}

xdotool windowfocus "$window"
# Text1(3) gets a value that the input method will later replace.
click_address_line 3
engine xkb:us::eng
xdotool type --delay 80 OLD
# Text1(1): words committed at the start of the text land at the caret, one after the other.
click_address_line 1
xdotool type --delay 80 ABCD
xdotool key Home
engine mozc-jp
convert kawa
convert yama
# Text1(2): the word as the input method converts it in an empty field.
click_address_line 2
convert satou
# Text1(3): the click selects the whole field, and the converted word replaces it.
click_address_line 3
convert satou
engine xkb:us::eng

kill -TERM "$program"
wait "$program" || true
settings=$HOME/.local/share/$folder/tovari.ini
[ -f "$settings" ] || { echo "the program saved no settings"; exit 1; }
mapfile -t lines < <(iconv -f CP932 -t UTF-8 "$settings" | tr -d '\r')
field() { echo "${lines[$((8 + 2 * $1 - 1))]#%#\$#\$%}"; }
line1=$(field 1) line2=$(field 2) line3=$(field 3)
echo "Text1(1) = $line1"
echo "Text1(2) = $line2"
echo "Text1(3) = $line3"

status=0
# The words' kanji are mozc's to choose; what matters is where they land and that they are whole.
words=${line1%ABCD}
if [ "$words" = "$line1" ] || [ ${#words} -lt 2 ] || [[ "$words" =~ [A-Za-zａ-ｚ] ]]; then
  echo "FAIL: kawa and yama committed at Home should stand before ABCD"
  status=1
fi
if [ -z "$line2" ] || [[ "$line2" =~ [A-Za-zａ-ｚ] ]]; then
  echo "FAIL: satou should be converted in an empty field"
  status=1
fi
if [ "$line3" != "$line2" ]; then
  echo "FAIL: satou typed over the selected field should replace it with \"$line2\""
  status=1
fi
exit $status
