#!/usr/bin/env bash
# Builds the program optimised and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALC_TESTS=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/programa/calculadora
