#!/usr/bin/env bash
# Sets up the web build and its browser tests: the packages of packages-web.txt, npm when node came
# without it, and the tests' playwright-core (tests/web/package-lock.json) from the npm registry.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh" "$here/packages-web.txt"
if ! command -v npm > /dev/null; then
  "$here/setup.sh" <(echo npm)
fi
cd "$here/../tests/web"
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund
