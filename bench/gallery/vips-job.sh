#!/usr/bin/env bash
# The gallery job done with vipsthumbnail: every photo of INDIR to a centred WxH crop, then a TWxTH
# thumbnail cut from that, JPEG quality Q. The photos are split over PROCS processes, each on one
# libvips thread.
#   vips-job.sh INDIR OUTDIR WxH TWxTH Q PROCS
set -euo pipefail
in=$1 out=$2 size=$3 thumb=$4 q=$5 procs=$6
mkdir -p "$out/thumb"
export VIPS_CONCURRENCY=1 VIPS_WARNING=0
files=("$in"/*.jpg)
for ((p = 0; p < procs; ++p)); do
  share=()
  for ((i = p; i < ${#files[@]}; i += procs)); do share+=("${files[i]}"); done
  (
    vipsthumbnail "${share[@]}" --size "$size" --smartcrop centre -o "$out/%s.jpg[Q=$q]"
    made=()
    for f in "${share[@]}"; do made+=("$out/$(basename "$f")"); done
    vipsthumbnail "${made[@]}" --size "$thumb" --smartcrop centre -o "$out/thumb/%s.jpg[Q=$q]"
  ) &
done
wait
