#!/usr/bin/env bash
# Fuzzes the property-list reader for a while; not part of CI (tools/fuzz.sh runs every target).
#   bash tools/fuzz-plist.sh [seconds]      # default 60; findings land in build-fuzz/plist/
exec bash "$(dirname "$0")/fuzz.sh" plist "$@"
