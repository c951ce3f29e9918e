#!/usr/bin/env bash
# Drives catnook-save on a fresh data folder: what it sets it prints back,
# and every refusal leaves the save as it was.
set -u
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
expect() {  # expect WANTED_STATUS ARGS... ; output in $out
  local want=$1; shift
  out=$("$tool" --data-dir "$dir" "$@" 2>&1); local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited $got, wanted $want: $out"
}

expect 0 set PlayerHeartbob 250
expect 0 get PlayerHeartbob;            [ "$out" = 250 ] || fail "heart: $out"
expect 1 set PlayerHeartbob lots;       [[ "$out" == *"whole number"* ]] || fail "$out"
expect 0 get PlayerHeartbob;            [ "$out" = 250 ] || fail "heart changed: $out"
expect 0 set LastTimeQuit "2024/06/20 18:30:05"
expect 1 set LastTimeQuit "tomorrow"
expect 0 get LastTimeQuit;              [ "$out" = "2024/06/20 18:30:05" ] || fail "date: $out"
expect 0 set IsFirstPlay 1
expect 0 get IsFirstPlay;               [ "$out" = 1 ] || fail "plain int: $out"
expect 0 set BentoOpen '{"Items":[0,2]}'
expect 1 set BentoOpen '{"Items":"0"}'; [[ "$out" == *"not a record"* ]] || fail "$out"
expect 1 set NoSuchKey 1;               [[ "$out" == *"unknown key"* ]] || fail "$out"
expect 1 set BentoOpenbob '{"Items":[0]}'   # device-wide keys take no user name
expect 1 set MapData 3;                 [[ "$out" == *"set-file"* ]] || fail "$out"

echo '{"Items":[0,1,2]}' > "$dir/../bowls-$$.json"
expect 0 set-file PlayerUnlockBowl "$dir/../bowls-$$.json"
rm -f "$dir/../bowls-$$.json"
expect 0 get PlayerUnlockBowl;          [[ "$out" == *'"Items"'* && "$out" == *2* ]] || fail "bowls: $out"
# Stored scrambled, not as typed.
grep -q Items "$dir/PlayerUnlockBowl" && fail "the file is not scrambled"
printf '{"Items":[0,1' > "$dir/x.json"
expect 1 set-file PlayerUnlockBowl "$dir/x.json"; [[ "$out" == *"invalid JSON"* ]] || fail "$out"
echo '{"items":[{"isHasItem":"yes"}]}' > "$dir/x.json"
expect 1 set-file MapData "$dir/x.json"; [[ "$out" == *"not a record"* ]] || fail "$out"
expect 1 get MapData;                    [[ "$out" == *"no file"* ]] || fail "a refused file was written: $out"
rm -f "$dir/x.json"
expect 1 set-file PlayerHeart /nonexistent.json

expect 0 list
for key in PlayerHeartbob LastTimeQuit IsFirstPlay BentoOpen PlayerUnlockBowl; do
  [[ "$out" == *"$key"* ]] || fail "list misses $key: $out"
done
expect 2 get
out=$("$tool" keys 2>&1) || fail "keys: $out"
[[ "$out" == *$'MapData\tscrambled JSON file\tuser\tevery save\tnew player, logged'* ]] || fail "keys: $out"
[[ "$out" == *$'BentoOpen\tJSON\tdevice'* ]] || fail "keys: $out"
out=$("$tool" --data-dir "$dir/none" list 2>&1) && fail "a missing folder was accepted"
[[ "$out" == *"no data folder"* ]] || fail "$out"
# A damaged store is set aside and said so; the record files stay.
printf 'not a database at all' > "$dir/.preferences.sqlite"
rm -f "$dir/.preferences.sqlite-wal" "$dir/.preferences.sqlite-shm"
expect 0 list;                           [[ "$out" == *"preference store is damaged"* ]] || fail "damage: $out"
[[ "$out" == *PlayerUnlockBowl* ]] || fail "the records were lost: $out"
ls "$dir/.unreadable/".preferences.sqlite.* > /dev/null || fail "the damaged store was not kept"
expect 0 get PlayerUnlockBowl;          [[ "$out" == *2* ]] || fail "bowls after damage: $out"
echo "catnook-save: all good"
