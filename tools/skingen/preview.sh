#!/usr/bin/env bash
# Draws two frames from the skin (one inactive, one active with a hot close
# button over blur and lighting) on a made-up desktop, with their titles, so
# the artwork can be judged by eye:
#   tools/skingen/preview.sh [OUT.png]     (after: cmake --build --preset native)
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-build/skin-preview.png}"
titles=("Untitled - Notepad" "Clarivex glass preview")
raw="$(mktemp --suffix=.png)"
trap 'rm -f "$raw"' EXIT
args=()
i=0
while read -r tag x y; do
  [[ "$tag" == TITLE ]] || continue
  # The frames draw the title from its top-left corner; annotate takes the baseline.
  args+=(-annotate "+$x+$((y + 14))" "${titles[$i]}")
  i=$((i + 1))
done < <(build/native/tools/skingen/skingen --preview "$raw")
convert "$raw" -font DejaVu-Sans -pointsize 12 -fill black "${args[@]}" "$out"
echo "$out"
