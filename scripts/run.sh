#!/usr/bin/env bash
# Installs what is missing, builds the installation in build/suite/ and starts the suite menu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# ccache hits across clones of the project in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset default
cmake --build --preset default -j "$(nproc)"

suite=build/suite
program="$suite/TEV64vmqx"
if [ ! -x "$program" ]; then
  echo "The installation is ready in $suite/."
  echo "The suite menu TEV64vmqx will start from there once it is built."
  exit 0
fi
cd "$suite"
exec ./TEV64vmqx "$@"
