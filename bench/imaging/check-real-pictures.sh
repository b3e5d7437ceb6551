#!/usr/bin/env bash
# The real-file check of the picture readers: JPEGs written the way cameras, phones and editors write
# them are made from the installed photographs with ImageMagick and exiftool (every orientation with
# its pixels stored turned or mirrored, make and model, ICC profiles in APP2 before the EXIF block,
# progressive scans, files cut short). Then `zelgallery info --json` is compared with exiftool and
# `zelgallery convert` output with the upright original, and the counts are printed.
#
# usage: check-real-pictures.sh ZELGALLERY [ICC_FOLDER]
# ICC_FOLDER holds *.icc profiles to embed (none: that part is left out).
set -uo pipefail
zel=${1:?usage: check-real-pictures.sh ZELGALLERY [ICC_FOLDER]}
icc=${2:-}
im=/usr/bin/convert-im6.q16
compare=/usr/bin/compare-im6.q16
photos=/usr/share/backgrounds/mate/nature
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ImageMagick operations that store an upright picture the way orientation N expects it.
stored_op=(x "" -flop "-rotate 180" -flip -transpose "-rotate 270" -transverse "-rotate 90")

# Moves the APP1 EXIF segment behind every APP2 segment: editors and phones write JFIF and the ICC
# profile first, exiftool writes EXIF first.
exif_last() {
  python3 - "$1" <<'PY'
import sys
path = sys.argv[1]
data = open(path, 'rb').read()
pos, segs = 2, []
while data[pos] == 0xFF and data[pos + 1] not in (0xDA, 0xD9):
    n = int.from_bytes(data[pos + 2:pos + 4], 'big')
    segs.append(data[pos:pos + 2 + n])
    pos += 2 + n
exif = [s for s in segs if s[1] == 0xE1 and s[4:10] == b'Exif\0\0']
rest = [s for s in segs if s not in exif]
last_app = max([i for i, s in enumerate(rest) if 0xE0 <= s[1] <= 0xEF], default=-1)
order = rest[:last_app + 1] + exif + rest[last_app + 1:]
open(path, 'wb').write(data[:2] + b''.join(order) + data[pos:])
PY
}

files=0 crashes=0 wrong_orientation=0 wrong_metadata=0 refused=0 warned=0
check() { # file, expected orientation, reference picture or "" (no pixel check), expect-refusal
  local f=$1 o=$2 ref=$3
  files=$((files + 1))
  local info rc
  info=$("$zel" info --json "$f" 2>"$work/err"); rc=$?
  if [ $rc -ge 128 ] || grep -q Sanitizer "$work/err"; then crashes=$((crashes + 1)); return; fi
  local ours theirs
  ours=$(python3 -c 'import json,sys; o=json.load(sys.stdin)[0]; print(o.get("orientation"), o.get("make"), o.get("model"), o.get("width"), o.get("height"))' <<<"$info")
  theirs=$(exiftool -j -n -Orientation -Make -Model -ImageWidth -ImageHeight "$f" | python3 -c 'import json,sys; o=json.load(sys.stdin)[0]; print(o.get("Orientation",1), o.get("Make",""), o.get("Model",""), o.get("ImageWidth"), o.get("ImageHeight"))')
  local upright=1
  [ "${ours%% *}" = "${theirs%% *}" ] || upright=0
  [ "${ours#* }" = "${theirs#* }" ] || { wrong_metadata=$((wrong_metadata + 1)); echo "metadata: $f: ours '$ours' exiftool '$theirs'" >&2; }
  "$zel" convert --size 300x200 "$f" "$work/out.png" 2>"$work/err"; rc=$?
  if [ $rc -ge 128 ] || grep -q Sanitizer "$work/err"; then crashes=$((crashes + 1)); return; fi
  grep -q warning "$work/err" && warned=$((warned + 1))
  if [ $rc -ne 0 ]; then refused=$((refused + 1)); echo "refused: $(cat "$work/err")" >&2; return; fi
  if [ -n "$ref" ]; then
    local rmse
    rmse=$($compare -metric RMSE "$work/out.png" "$ref" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    python3 -c "import sys; sys.exit(0 if float('$rmse') < 0.05 else 1)" || { upright=0; echo "pixels: $f: RMSE $rmse" >&2; }
  fi
  [ $upright = 1 ] || wrong_orientation=$((wrong_orientation + 1))
}

n=0
for photo in "$photos"/*.jpg; do
  n=$((n + 1))
  base="$work/base$n.jpg"
  $im "$photo" -resize 1200x800^ -gravity center -extent 1200x800 -strip -quality 92 "$base"
  "$zel" convert --size 300x200 "$base" "$work/ref$n.png" || exit 1
  for o in 1 2 3 4 5 6 7 8; do
    f="$work/p${n}_o$o.jpg"
    # shellcheck disable=SC2086
    $im "$base" ${stored_op[$o]} -quality 92 "$f"
    exiftool -q -overwrite_original -n -Orientation=$o -Make="Maker $n" -Model="Camera $o" "$f"
    check "$f" $o "$work/ref$n.png"
  done
  f="$work/p${n}_progressive.jpg"
  $im "$base" -rotate 270 -interlace JPEG "$f"
  exiftool -q -overwrite_original -n -Orientation=6 -Make="Phone $n" -Model="Model X" "$f"
  check "$f" 6 "$work/ref$n.png"
  for profile in "$icc"/*.icc; do
    [ -f "$profile" ] || continue
    f="$work/p${n}_$(basename "$profile" .icc).jpg"
    $im "$base" -rotate 90 -profile "$profile" "$f"
    exiftool -q -overwrite_original -n -Orientation=8 -Make="Editor $n" -Model="Export" "$f"
    exif_last "$f"
    check "$f" 8 ""
  done
  f="$work/p${n}_cut.jpg"
  head -c $(($(stat -c %s "$base") * 2 / 3)) "$base" >"$f"
  check "$f" 1 ""
done
echo "files $files, crashes $crashes, wrong orientation $wrong_orientation, wrong metadata $wrong_metadata," \
  "refused $refused, converted with a warning $warned"
