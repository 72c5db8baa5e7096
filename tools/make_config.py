#!/usr/bin/env python3
"""Writes data/config.nom, the main menu's configuration: sixteen 256-byte records laid out exactly
as the configuration window writes them.

Record: Numero (4-byte little-endian integer), Activa (2 bytes, -1 true, 0 false), Texto (248
Windows-1252 characters, blank-padded), Orden (2 characters, blank-padded; two NULs in record 1).
Record 1 holds the title; record k + 2 holds option k (k = 0 to 14).

Usage: python3 tools/make_config.py [output file, default data/config.nom]
"""
import os
import struct
import sys

TITULO = "Cálculo de Prestaciones de la Seguridad Social 2005"

# Option number: (active, text shown while inactive, place on the menu or "" for its own place).
# An option is switched on by giving it (True, "", "").
# Every calculator is active; option 13 is the future-pensions flag: off (retirement dates within
# 2005 only).
OPCIONES = {k: (True, "", "") for k in range(15)}
OPCIONES[13] = (False, "", "")


def texto(valor, ancho):
    datos = valor.encode("cp1252")[:ancho]
    return datos + b" " * (ancho - len(datos))


def registro(numero, activa, txt, orden):
    return (struct.pack("<ih", numero, -1 if activa else 0) + texto(txt, 248)
            + (b"\0\0" if orden is None else texto(orden, 2)))


def main():
    salida = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "config.nom")
    datos = registro(999, False, TITULO, None)
    for k in range(15):
        activa, txt, orden = OPCIONES[k]
        datos += registro(k, activa, "" if activa else txt, orden)
    assert len(datos) == 16 * 256
    with open(salida, "wb") as f:
        f.write(datos)


if __name__ == "__main__":
    main()
