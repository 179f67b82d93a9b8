#!/usr/bin/env python3
"""Draws the Pebblewalk application icon as PNG files, with the standard library only.

The picture is a rounded wooden board with a few grid lines, some dark round stones on
intersections and one blue disc for the walker's current position. Every size is drawn
from the same geometry, given in units of a 32 x 32 icon, with anti-aliased edges worked
out from signed distances, so the small icon stays crisp and the large ones stay smooth.

Usage:
  make_icons.py [--out DIR]    write DIR/<N>x<N>/apps/io.github.pebblewalk.Pebblewalk.png for every size
  make_icons.py --check DIR    exit 1 if the PNGs under DIR differ from a fresh drawing

DIR defaults to data/icons/hicolor next to this script. --check compares pixels, not
bytes, so a different zlib build does not make it fail.
"""

import argparse
import math
import pathlib
import struct
import sys
import zlib

SIZES = (32, 64, 128, 256)
UNITS = 32.0  # the geometry below is written for a 32 x 32 icon

# Grid lines through pixel centres of the 32 x 32 icon: four lines, 7 units apart,
# margins of 5 units. The lines run off the board, so every visible crossing is an
# interior one, which is where the game puts its stones.
LINE_CENTRES = (5.5, 12.5, 19.5, 26.5)
# Line width in pixels per icon size: whole pixels keep lines centred on pixel
# boundaries sharp at the sizes we ship.
LINE_WIDTH_PX = {32: 1.0, 64: 2.0, 128: 4.0, 256: 6.0}

BOARD_RADIUS = 6.0
RIM_WIDTH = 1.0
STONE_RADIUS = 2.9
WALKER_RADIUS = 3.1
TRAIL_HALF_WIDTH = 1.0

# Crossings are (column, row) indices into LINE_CENTRES.
STONES = ((2, 0), (0, 1), (3, 1), (0, 3), (2, 2), (3, 3))
WALKER = (1, 2)
# The move that brought the walker here: from this crossing along the column.
TRAIL_FROM = (1, 0)

RIM_COLOUR = (0x8E, 0x5E, 0x2A)
BOARD_TOP = (0xF2, 0xDA, 0xA6)
BOARD_BOTTOM = (0xDC, 0xB4, 0x72)
LINE_COLOUR = (0x7A, 0x58, 0x30)
TRAIL_COLOUR = (0x4F, 0x8F, 0xE8)
STONE_LIGHT = (0x7C, 0x82, 0x88)
STONE_DARK = (0x1E, 0x21, 0x25)
WALKER_LIGHT = (0x8C, 0xC4, 0xFF)
WALKER_DARK = (0x17, 0x4E, 0xC2)
SHADOW = (0x3A, 0x24, 0x0C)


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def coverage(distance_px):
    """Fraction of a pixel inside a shape whose signed edge distance is distance_px."""
    return clamp01(0.5 - distance_px)


def rounded_box_distance(x, y, cx, cy, half, radius):
    qx = abs(x - cx) - (half - radius)
    qy = abs(y - cy) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    t = clamp01(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy))
    return math.hypot(x - x0 - t * dx, y - y0 - t * dy)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def over(dst, colour, alpha):
    """Porter-Duff 'over' of one straight-alpha colour onto a straight-alpha pixel."""
    if alpha <= 0.0:
        return dst
    r, g, b, a = dst
    out_a = alpha + a * (1.0 - alpha)
    if out_a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    keep = a * (1.0 - alpha)
    return (
        (colour[0] * alpha + r * keep) / out_a,
        (colour[1] * alpha + g * keep) / out_a,
        (colour[2] * alpha + b * keep) / out_a,
        out_a,
    )


def crossing(index):
    return LINE_CENTRES[index[0]], LINE_CENTRES[index[1]]


def shade_disc(x, y, cx, cy, radius, light, dark, px):
    """Colour and coverage of a disc lit from the upper left."""
    d = math.hypot(x - cx, y - cy)
    cov = coverage((d - radius) * px)
    if cov <= 0.0:
        return None, 0.0
    hx, hy = cx - 0.4 * radius, cy - 0.45 * radius
    t = clamp01(math.hypot(x - hx, y - hy) / (1.35 * radius))
    return mix(light, dark, t * t * (3.0 - 2.0 * t)), cov


def draw_pixel(x, y, size):
    """Straight-alpha RGBA (floats, colour 0..255, alpha 0..1) at icon units (x, y)."""
    px = size / UNITS  # pixels per unit
    pixel = (0.0, 0.0, 0.0, 0.0)
    centre = UNITS / 2.0

    outer = rounded_box_distance(x, y, centre, centre, centre, BOARD_RADIUS)
    outer_cov = coverage(outer * px)
    if outer_cov <= 0.0:
        return pixel
    pixel = over(pixel, RIM_COLOUR, outer_cov)

    inner = rounded_box_distance(
        x, y, centre, centre, centre - RIM_WIDTH, BOARD_RADIUS - RIM_WIDTH
    )
    inner_cov = coverage(inner * px)
    pixel = over(pixel, mix(BOARD_TOP, BOARD_BOTTOM, clamp01(y / UNITS)), inner_cov)

    half_line = LINE_WIDTH_PX.get(size, max(1.0, round(size / 40.0))) / 2.0
    line_cov = 0.0
    for c in LINE_CENTRES:
        line_cov = max(line_cov, coverage(abs(x - c) * px - half_line))
        line_cov = max(line_cov, coverage(abs(y - c) * px - half_line))
    pixel = over(pixel, LINE_COLOUR, line_cov * inner_cov)

    # The walker's last move, as a translucent band under the discs.
    (tx0, ty0), (tx1, ty1) = crossing(TRAIL_FROM), crossing(WALKER)
    d = segment_distance(x, y, tx0, ty0, tx1, ty1) - TRAIL_HALF_WIDTH
    pixel = over(pixel, TRAIL_COLOUR, 0.7 * coverage(d * px))

    discs = [(crossing(s), STONE_RADIUS, STONE_LIGHT, STONE_DARK) for s in STONES]
    discs.append((crossing(WALKER), WALKER_RADIUS, WALKER_LIGHT, WALKER_DARK))
    for (cx, cy), radius, light, dark in discs:
        # Soft shadow: a disc nudged down and right whose edge fades over about a unit.
        sd = math.hypot(x - cx - 0.45, y - cy - 0.6) - radius
        pixel = over(pixel, SHADOW, 0.35 * clamp01(0.5 - sd * min(px, 1.5) / 1.5))
        colour, cov = shade_disc(x, y, cx, cy, radius, light, dark, px)
        if cov > 0.0:
            pixel = over(pixel, colour, cov)
    return pixel


def render(size):
    """Rows of RGBA bytes for a size x size icon."""
    rows = []
    scale = UNITS / size
    for j in range(size):
        row = bytearray()
        for i in range(size):
            r, g, b, a = draw_pixel((i + 0.5) * scale, (j + 0.5) * scale, size)
            row += bytes(
                (round(r), round(g), round(b), round(a * 255.0))
                if a > 0.0
                else (0, 0, 0, 0)
            )
        rows.append(bytes(row))
    return rows


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def encode_png(rows):
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", zlib.compress(raw, 9))
        + png_chunk(b"IEND", b"")
    )


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """(width, height, rows) of an 8-bit RGBA, non-interlaced PNG; ValueError otherwise."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if header is None or header[2:] != (8, 6, 0, 0, 0):
        raise ValueError("not an 8-bit RGBA non-interlaced PNG")
    width, height = header[0], header[1]
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for j in range(height):
        start = j * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = prev[i]
            up_left = prev[i - 4] if i >= 4 else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def icon_path(root, size):
    return root / f"{size}x{size}" / "apps" / "io.github.pebblewalk.Pebblewalk.png"


def main(argv):
    default_root = pathlib.Path(__file__).resolve().parent.parent / "data/icons/hicolor"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--out", type=pathlib.Path, help="icon theme folder to write")
    group.add_argument("--check", type=pathlib.Path, help="icon theme folder to compare")
    args = parser.parse_args(argv)

    if args.check is not None:
        stale = []
        for size in SIZES:
            path = icon_path(args.check, size)
            try:
                width, height, rows = decode_png(path.read_bytes())
            except (OSError, ValueError, zlib.error) as err:
                stale.append(f"{path}: {err}")
                continue
            if (width, height) != (size, size) or rows != render(size):
                stale.append(f"{path}: differs from a fresh drawing")
        for line in stale:
            print(line, file=sys.stderr)
        return 1 if stale else 0

    root = args.out if args.out is not None else default_root
    for size in SIZES:
        path = icon_path(root, size)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(encode_png(render(size)))
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
