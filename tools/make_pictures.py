#!/usr/bin/env python3
"""Draws the pictures shipped in data/: cover, logo, information pages, catalogue chapters and the
picture buttons. Everything is drawn here from geometric shapes and a small built-in pixel font.

Usage: python3 tools/make_pictures.py [output folder, default data/]
"""
import math
import os
import struct
import sys

# 5 x 7 pixel font, upper case; accented letters are drawn as the letter with a mark above.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    " ": ["00000"] * 7,
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    ",": ["00000", "00000", "00000", "00000", "01100", "00100", "01000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "/": ["00000", "00001", "00010", "00100", "01000", "10000", "00000"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    "'": ["00100", "00100", "01000", "00000", "00000", "00000", "00000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "&": ["01100", "10010", "10100", "01000", "10101", "10010", "01101"],
    "@": ["01110", "10001", "10111", "10101", "10111", "10000", "01110"],
    "%": ["11000", "11001", "00010", "00100", "01000", "10011", "00011"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
}
ACCENTS = {"Á": ("A", "'"), "É": ("E", "'"), "Í": ("I", "'"), "Ó": ("O", "'"), "Ú": ("U", "'"),
           "Ñ": ("N", "~"), "Ü": ("U", ":")}
MARKS = {"'": ["00010", "00100"], "~": ["01101", "10110"], ":": ["01010", "00000"]}


class Picture:
    def __init__(self, width, height, colour=(255, 255, 255)):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour, thickness=1):
        self.rect(x0, y0, x1, y0 + thickness, colour)
        self.rect(x0, y1 - thickness, x1, y1, colour)
        self.rect(x0, y0, x0 + thickness, y1, colour)
        self.rect(x1 - thickness, y0, x1, y1, colour)

    def gradient(self, top, bottom):
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            colour = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            self.pixels[y] = [colour] * self.width

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def ring(self, cx, cy, r, width, colour):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                d = math.hypot(x - cx, y - cy)
                if r - width <= d <= r:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.disc(x, y, width / 2, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, colour)

    def text(self, x, y, text, colour, scale=1):
        for ch in text.upper():
            base, mark = ACCENTS.get(ch, (ch, None))
            glyph = GLYPHS.get(base, GLYPHS["?"])
            if mark:
                for row, bits in enumerate(MARKS[mark]):
                    self._bits(x, y - 3 * scale + row * scale, bits, colour, scale)
            for row, bits in enumerate(glyph):
                self._bits(x, y + row * scale, bits, colour, scale)
            x += 6 * scale

    def centred_text(self, y, text, colour, scale=1, x0=0, x1=None):
        x1 = self.width if x1 is None else x1
        self.text(x0 + (x1 - x0 - text_width(text, scale)) // 2, y, text, colour, scale)

    def _bits(self, x, y, bits, colour, scale):
        for col, bit in enumerate(bits):
            if bit == "1":
                self.rect(x + col * scale, y, x + (col + 1) * scale, y + scale, colour)

    def save(self, path):
        row_size = (self.width * 3 + 3) // 4 * 4
        data = bytearray()
        for row in reversed(self.pixels):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            data += line + bytes(row_size - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


def text_width(text, scale=1):
    return len(text) * 6 * scale - scale


NAVY = (20, 40, 110)
BLUE = (40, 90, 180)
SKY = (150, 190, 235)
GOLD = (230, 180, 40)
WHITE = (255, 255, 255)
GREY = (110, 110, 120)
LIGHT = (236, 240, 246)
GREEN = (30, 150, 60)
RED = (200, 40, 40)
DARK = (30, 30, 40)


def portada():
    p = Picture(320, 300)
    p.gradient(NAVY, (20, 120, 140))
    for i, h in enumerate([25, 45, 35, 60, 75, 55, 90]):
        p.rect(40 + i * 36, 250 - h, 66 + i * 36, 250, tuple(min(255, c + 40) for c in SKY) if i % 2 else SKY)
    p.line(40, 215, 280, 150, GOLD, 3)
    p.rect(30, 250, 290, 253, WHITE)
    emblema(p, 160, 58)
    p.centred_text(110, "CÁLCULO DE", WHITE, 2)
    p.centred_text(128, "PRESTACIONES", WHITE, 2)
    p.centred_text(270, "SEGURIDAD SOCIAL Y NÓMINAS 2005", WHITE)
    return p


def emblema(p, cx, cy):
    p.disc(cx, cy, 34, WHITE)
    p.disc(cx, cy, 28, BLUE)
    p.text(cx - text_width("SS", 3) // 2, cy - 10, "SS", WHITE, 3)


# The program's own emblem, for the maker's place in the information window.
def estudio():
    p = Picture(76, 76, WHITE)
    p.disc(38, 38, 37, NAVY)
    emblema(p, 38, 38)
    return p


def logo():
    p = Picture(128, 48, WHITE)
    p.rect(4, 4, 44, 44, NAVY)
    p.polygon([(10, 10), (18, 10), (24, 32), (30, 10), (38, 10), (27, 40), (21, 40)], GOLD)
    p.text(52, 12, "VELBOR", NAVY, 2)
    p.text(52, 32, "EDITORIAL", BLUE)
    return p


def pagina(titulo, lineas):
    p = Picture(440, 380, LIGHT)
    p.rect(0, 0, 440, 44, NAVY)
    p.centred_text(14, titulo, WHITE, 2)
    p.rect(0, 44, 440, 48, GOLD)
    y = 70
    for linea in lineas:
        p.text(24, y, linea, DARK)
        y += 14
    p.frame(0, 0, 440, 380, NAVY, 2)
    return p


PRESEN = {
    1: ("PROGRAMA", [
        "CALCULADORA DE PRESTACIONES Y NÓMINAS CON LAS",
        "NORMAS Y CUANTÍAS VIGENTES EN 2005.",
        "",
        "- JUBILACIÓN, INCAPACIDAD PERMANENTE, MUERTE",
        "  Y SUPERVIVENCIA.",
        "- PENSIONES NO CONTRIBUTIVAS Y PROTECCIÓN",
        "  FAMILIAR.",
        "- DESEMPLEO, MATERNIDAD, RIESGO DURANTE EL",
        "  EMBARAZO E INCAPACIDAD TEMPORAL.",
        "- CAPITALIZACIÓN DE PENSIONES.",
        "- NÓMINAS, TC1 Y TC2, RETENCIONES DEL IRPF",
        "  Y CONVERSIÓN DE LÍQUIDOS EN BRUTOS.",
        "",
        "CADA CÁLCULO SE EXPLICA, SE IMPRIME Y SE",
        "GUARDA COMO SUPUESTO CON NOMBRE.",
    ]),
    2: ("NOTA DEL AUTOR", [
        "LOS RESULTADOS SON ORIENTATIVOS.",
        "",
        "EL PROGRAMA APLICA LAS REGLAS GENERALES DE",
        "CADA PRESTACIÓN A UN CASO CADA VEZ. LAS",
        "SITUACIONES PARTICULARES (CONVENIOS, REGÍMENES",
        "ESPECIALES, DERECHO TRANSITORIO) PUEDEN DAR",
        "CUANTÍAS DISTINTAS.",
        "",
        "LA RESOLUCIÓN QUE CUENTA ES SIEMPRE LA DE LA",
        "ENTIDAD GESTORA O LA ADMINISTRACIÓN",
        "TRIBUTARIA QUE CORRESPONDA.",
    ]),
    3: ("DIRECCIONES DE INTERÉS", [
        "SEGURIDAD SOCIAL",
        "  WWW.SEG-SOCIAL.ES",
        "",
        "AGENCIA TRIBUTARIA",
        "  WWW.AEAT.ES",
        "",
        "BOLETÍN OFICIAL DEL ESTADO",
        "  WWW.BOE.ES",
        "",
        "SERVICIO PÚBLICO DE EMPLEO",
        "  WWW.INEM.ES",
        "",
        "MINISTERIO DE TRABAJO Y ASUNTOS SOCIALES",
        "  WWW.MTAS.ES",
    ]),
}

CHAPTERS = {
    1: ("SEGURIDAD SOCIAL", (40, 90, 180)),
    2: ("DERECHO LABORAL", (150, 60, 50)),
    3: ("NÓMINAS", (30, 130, 90)),
    4: ("FISCALIDAD", (120, 70, 150)),
    5: ("PENSIONES", (190, 120, 30)),
    6: ("PREVENCIÓN", (200, 60, 110)),
    7: ("FORMULARIOS", (60, 120, 140)),
    8: ("EDICIÓN DIGITAL", (90, 90, 100)),
}


def fondo(n):
    titulo, colour = CHAPTERS[n]
    light = tuple(c + (255 - c) * 3 // 4 for c in colour)
    p = Picture(160, 120, light)
    # A stack of books, one more for each chapter, leaning on a shelf.
    for i in range(n):
        x = 14 + i * 11
        shade = tuple(max(0, c - 25 * (i % 3)) for c in colour)
        p.rect(x, 32 + (i % 2) * 6, x + 9, 78, shade)
        p.rect(x + 2, 40 + (i % 2) * 6, x + 7, 42 + (i % 2) * 6, GOLD)
    p.rect(8, 78, 152, 82, DARK)
    p.ring(128, 40, 20, 3, colour)
    p.text(128 - text_width(str(n), 3) // 2, 30, str(n), colour, 3)
    p.centred_text(96, titulo, DARK)
    p.frame(0, 0, 160, 120, colour, 2)
    return p


def boton(dibujo):
    p = Picture(32, 32, (212, 208, 200))
    p.frame(0, 0, 32, 32, WHITE)
    p.rect(31, 0, 32, 32, GREY)
    p.rect(0, 31, 32, 32, GREY)
    dibujo(p)
    return p


def nuevo(p):
    p.polygon([(9, 5), (19, 5), (24, 10), (24, 27), (9, 27)], WHITE)
    p.frame(9, 5, 25, 28, DARK)
    p.line(19, 5, 24, 10, DARK)


def cargar(p):
    p.polygon([(5, 10), (12, 10), (14, 12), (26, 12), (26, 26), (5, 26)], GOLD)
    p.polygon([(8, 16), (29, 16), (26, 26), (5, 26)], (245, 205, 90))


def grabar(p):
    p.rect(6, 6, 26, 26, NAVY)
    p.rect(10, 6, 22, 13, WHITE)
    p.rect(18, 7, 21, 12, NAVY)
    p.rect(9, 17, 23, 26, LIGHT)


def una_impresora(p, cuerpo, papel, entra, sale):
    # A printer's body, the sheet going in above it and the one coming out in front, papel being the
    # sheets' left and right, entra the top of the one going in, sale the top and bottom of the other.
    izquierda, derecha = papel
    p.rect(izquierda, entra, derecha, cuerpo[1], WHITE)
    p.frame(izquierda, entra, derecha, cuerpo[1], DARK)
    p.rect(*cuerpo, GREY)
    p.rect(izquierda, sale[0], derecha, sale[1], WHITE)
    p.frame(izquierda, sale[0], derecha, sale[1], DARK)


def imprimir(p):
    una_impresora(p, (5, 13, 27, 23), (10, 22), 5, (19, 28))
    p.rect(23, 15, 25, 17, GREEN)


def impresora(p):
    # A smaller printer beside a list of printers with the chosen one marked: the printer dialog.
    una_impresora(p, (2, 14, 15, 21), (4, 12), 9, (18, 25))
    p.rect(17, 6, 30, 27, WHITE)
    p.frame(17, 6, 30, 27, DARK)
    for y in (9, 14, 19, 24):
        p.rect(19, y, 28, y + 2, GREY)
    p.rect(18, 13, 29, 17, BLUE)
    p.rect(19, 14, 28, 16, WHITE)


def borrar(p):
    p.rect(9, 9, 23, 27, GREY)
    p.frame(9, 9, 23, 27, DARK)
    p.rect(7, 6, 25, 9, DARK)
    p.rect(13, 4, 19, 6, DARK)
    for x in (12, 16, 20):
        p.rect(x, 12, x + 1, 25, DARK)


def cancelar(p):
    p.ring(16, 16, 11, 3, RED)
    p.line(9, 9, 23, 23, RED, 3)


def calcular(p):
    p.rect(8, 4, 24, 28, DARK)
    p.rect(10, 6, 22, 11, (190, 230, 190))
    for row in range(4):
        for col in range(3):
            x, y = 10 + col * 4, 13 + row * 4
            p.rect(x, y, x + 3, y + 3, WHITE)


def salir(p):
    p.rect(7, 5, 19, 27, (150, 100, 60))
    p.rect(16, 15, 18, 17, GOLD)
    p.polygon([(18, 16), (24, 10), (24, 14), (29, 14), (29, 18), (24, 18), (24, 22)], RED)


def siguiente(p):
    p.polygon([(6, 12), (17, 12), (17, 6), (27, 16), (17, 26), (17, 20), (6, 20)], BLUE)


def anterior(p):
    p.polygon([(26, 12), (15, 12), (15, 6), (5, 16), (15, 26), (15, 20), (26, 20)], BLUE)


def ok():
    p = Picture(48, 48, WHITE)
    p.disc(24, 24, 22, GREEN)
    p.line(13, 25, 21, 33, WHITE, 5)
    p.line(21, 33, 36, 15, WHITE, 5)
    return p


def mal():
    p = Picture(48, 48, WHITE)
    p.disc(24, 24, 22, RED)
    p.line(15, 15, 33, 33, WHITE, 5)
    p.line(33, 15, 15, 33, WHITE, 5)
    return p


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    pictures = {"portada.bmp": portada(), "logo.bmp": logo(), "estudio.bmp": estudio(), "ok.bmp": ok(), "mal.bmp": mal()}
    for n, (titulo, lineas) in PRESEN.items():
        pictures[f"presen{n}.bmp"] = pagina(titulo, lineas)
    for n in CHAPTERS:
        pictures[f"fondo{n}.bmp"] = fondo(n)
    for nombre, dibujo in [("nuevo", nuevo), ("cargar", cargar), ("grabar", grabar), ("imprimir", imprimir), ("impresora", impresora),
                           ("borrar", borrar), ("cancelar", cancelar), ("calcular", calcular),
                           ("salir", salir), ("siguiente", siguiente), ("anterior", anterior)]:
        pictures[f"{nombre}.bmp"] = boton(dibujo)
    for name, picture in pictures.items():
        picture.save(os.path.join(out, name))


if __name__ == "__main__":
    main()
