#!/usr/bin/env bash
# The page's files beside the compiled game: the data packages (only the files the manifest names),
# the loading screen's pictures (the splash's own) and the favicon (the girl of the home screen,
# scaled down).
#
#   bash tools/web/page_assets.sh RESOURCES_DIR PAGE_DIR
set -euo pipefail
resources=$1 page=$2
here=$(cd "$(dirname "$0")" && pwd)
node "$here/make_packs.mjs" "$resources" "$page"
rm -rf "$page/loading" && mkdir -p "$page/loading"
for f in SP_Bg.png SP_Loading_Title.png LOADING.png SP_Loading_Back.png SP_Loading_Progress.png; do
  cp "$resources/$f" "$page/loading/"
done
convert "$resources/Main_Character_1.png" -trim -gravity north -crop 1:1 +repage -resize 64x64 \
  -background none -gravity center -extent 64x64 -strip "$page/favicon.png"
bash "$here/precompress.sh" "$page/packs.json"
