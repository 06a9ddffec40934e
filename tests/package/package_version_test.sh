#!/usr/bin/env bash
# The packages' version (debian/changelog's newest entry) is the project's
# (CMakeLists.txt's project VERSION), so a new version gets its entry.
# Usage: package_version_test.sh SOURCE VERSION
set -euo pipefail
changelog="$(dpkg-parsechangelog -l "$1/debian/changelog" -S Version)"
[ "$changelog" = "$2" ] || { echo "debian/changelog is at $changelog, the project at $2" >&2; exit 1; }
