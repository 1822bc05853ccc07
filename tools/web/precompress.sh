#!/usr/bin/env bash
# Brotli and gzip copies beside the given files (FILE.br, FILE.gz), for a server that sends them to
# browsers that accept them (tools/web/page_server.mjs; docs/web.md for other servers). Only the
# page's code and its lists: the data packages are PNG and MP3 files, which neither makes smaller.
#
#   bash tools/web/precompress.sh FILE...
set -euo pipefail
for f in "$@"; do
  brotli -f -q 11 -o "$f.br" "$f"
  gzip -f -9 -n -k "$f"
done
