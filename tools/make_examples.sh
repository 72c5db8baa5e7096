#!/usr/bin/env bash
# Builds the example scenarios shipped in data/ by running the driver scripts of tools/examples/ in a
# fresh copy of the program folder: each script fills a window like a user and saves the examples.
# Usage: tools/make_examples.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: make_examples.sh BUILD_DIR}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for script in "$here"/examples/*.cds; do
  name="$(basename "$script" .cds)"
  rm -rf "$work/$name" && mkdir -p "$work/$name"
  cp -r "$here/../data/." "$work/$name/"
  find "$work/$name" -maxdepth 1 -iname "$name.nom" -delete
  "$build/calcdrive" --folder "$work/$name" --today 15-06-2005 "$script"
  for f in "$work/$name"/*.nom; do
    base="$(basename "$f")"
    [ "${base,,}" = "${name,,}.nom" ] || continue
    # Keep the spelling the file already has in data/ (the program matches names without regard to case).
    target="$(find "$here/../data" -maxdepth 1 -iname "$base" -print -quit)"
    cp "$f" "${target:-$here/../data/$base}"
  done
done
