#!/bin/bash
# Regenerates the pictures compiled into the program. Metadata is stripped and
# encoder settings are pinned so that a rerun gives byte-identical files.
set -euo pipefail
cd "$(dirname "$0")"

# Baseline, full-resolution chroma: the gradients are pure colour changes, so
# subsampling would only blur the blue.
jpeg_options=(-strip -interlace none -sampling-factor 1x1 -quality 92)

convert -size 142x24 gradient:white-blue "${jpeg_options[@]}" gradient.jpg

# The sigmoidal curve keeps both ends exact and only eases the middle.
convert -size 236x118 gradient:white-blue -sigmoidal-contrast 3x50% \
    "${jpeg_options[@]}" gradient-large.jpg

# A cascade of three windows, back to front. Crisp edges (no antialiasing) keep
# the colour count inside a 16-entry palette without dithering.
window() {
    local x=$1 y=$2 w=17 h=14
    local r=$((x + w - 1)) b=$((y + h - 1))
    printf '%s\n' \
        -fill '#202040' -draw "rectangle $x,$y $r,$b" \
        -fill '#f4f4f4' -draw "rectangle $((x + 1)),$((y + 1)) $((r - 1)),$((b - 1))" \
        -fill '#1040d0' -draw "rectangle $((x + 1)),$((y + 1)) $((r - 1)),$((y + 3))" \
        -fill '#c0d0ff' -draw "rectangle $((r - 3)),$((y + 2)) $((r - 2)),$((y + 2))"
}
mapfile -t back < <(window 1 2)
mapfile -t middle < <(window 7 8)
mapfile -t front < <(window 14 15)
convert -size 32x32 xc:none +antialias \
    "${back[@]}" "${middle[@]}" "${front[@]}" \
    +dither -colors 16 -strip -define png:exclude-chunks=date,time \
    PNG8:velmora.png

# The same cascade for the desktop's icon sizes, drawn at each size rather than
# scaled, so every edge falls on a pixel. The 32-pixel icon is velmora.png
# itself. From 48 pixels up the title bars fade like those of the classic
# desktop. Window places and sizes follow the 32-pixel picture, scaled.
scaled() { echo $(((2 * $1 * $2 + 32) / 64)); }  # round(value * size / 32)
icon() {
    local n=$1 frame=1 title w h left top step args=()
    ((n >= 88)) && frame=$(((n + 22) / 44))
    title=$(scaled 3 "$n"); ((title >= 2)) || title=2
    w=$(scaled 17 "$n"); h=$(scaled 14 "$n")
    local bar=(-size "$((w - 2 * frame))x$title" xc:'#1040d0')
    ((n >= 48)) && bar=(-size "${title}x$((w - 2 * frame))" gradient:'#5080f0-#0830b0' -rotate 90)
    local close_w close_h close_x close_y
    close_w=$(scaled 2 "$n"); close_h=$(((title + 2) / 3))
    close_x=$((w - frame - close_w - (close_w + 1) / 2)); close_y=$((frame + (title - close_h) / 2))
    for step in 0 6 13; do
        left=$(scaled "$((1 + step))" "$n"); top=$(scaled "$((2 + step))" "$n")
        args+=('(' -size "${w}x$h" xc:'#202040'
            -fill '#f4f4f4' -draw "rectangle $frame,$frame $((w - 1 - frame)),$((h - 1 - frame))"
            '(' "${bar[@]}" ')' -geometry "+$frame+$frame" -composite)
        ((title >= 3)) && args+=(-fill '#c0d0ff'
            -draw "rectangle $close_x,$close_y $((close_x + close_w - 1)),$((close_y + close_h - 1))")
        args+=(')' -geometry "+$left+$top" -composite)
    done
    convert -size "${n}x$n" xc:none "${args[@]}" \
        -strip -define png:exclude-chunks=date,time "PNG32:icons/velmora-$n.png"
}
mkdir -p icons
for size in 16 22 24 48 64 128 256; do icon "$size"; done
