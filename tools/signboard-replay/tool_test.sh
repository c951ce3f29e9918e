#!/bin/bash
# signboard-replay paints the example into a picture of the asked size and
# names the line of a bad step.
set -u
tool="$1"
here="$(dirname "$0")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" "$here/example.txt" "$out/board.png" --size 320x180 --board FFF4E0 >"$out/log" 2>&1 || fail "example: $(cat "$out/log")"
[ -s "$out/board.png" ] || fail "no picture written"
size=$(od -An -tu1 -j16 -N8 "$out/board.png" | tr -s ' ')
[ "$size" = " 0 0 1 64 0 0 0 180" ] || fail "picture is not 320x180: $size"

printf 'color F4A59A\nstroke 0 0 1 1\nsplash 1 2\n' >"$out/bad.txt"
"$tool" "$out/bad.txt" "$out/bad.png" >"$out/log" 2>&1 && fail "a bad step was accepted"
grep -q "line 3: unknown step splash" "$out/log" || fail "bad step not named: $(cat "$out/log")"
[ ! -e "$out/bad.png" ] || fail "a picture was written for a bad list"
echo ok
