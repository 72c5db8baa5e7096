#!/usr/bin/env bash
# Writes a PNG of every window and every screen of the program into a folder, offscreen:
#   bash tools/pantallas.sh [FOLDER]        (default FOLDER: build/pantallas)
# Builds the tool optimised in build/release first (as scripts/start.sh builds the program), runs the
# driver scripts of tests/scripts to save their cases, then opens each window as the menu does, once
# for every case saved in its file, and saves one picture per screen and dialog, named
# WINDOW_SCREEN.png for the first case and WINDOW-N_SCREEN.png for the N-th.
set -euo pipefail
cd "$(dirname "$0")/.."
salida=${1:-build/pantallas}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALC_TESTS=OFF >/dev/null
cmake --build build/release --target pantallas -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/release/pantallas data "$salida" tests/scripts
