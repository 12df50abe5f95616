#!/usr/bin/env python3
"""Generate data/Data.gif: a small looping "signal" animation for Orvanta.

Pure Python 3 standard library; writes the GIF89a format by hand.
Run from anywhere:  python3 scripts/make-data-gif.py [output-path]
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 120, 60
FRAMES = 12
DELAY_CS = 10  # frame delay in 1/100 s

# 8-entry palette (index: colour)
PALETTE = [
    (14, 69, 110),    # 0 dark blue background
    (255, 255, 255),  # 1 white
    (159, 201, 234),  # 2 light blue
    (58, 112, 152),   # 3 muted blue (unlit bar)
    (0, 0, 0),        # 4 black
    (9, 46, 74),      # 5 deep blue (frame edge)
    (207, 230, 247),  # 6 pale blue
    (30, 90, 135),    # 7 mid blue
]
BG, WHITE, LIGHT, UNLIT, BLACK, DEEP, PALE, MID = range(8)

BARS = 7
BAR_W = 8
BAR_GAP = 5
BASE_Y = 48          # bottom of the bars
MAX_H = 36           # tallest bar


def bar_profile(i):
    """Resting height of bar i: a gentle arch, tallest in the middle."""
    centre = (BARS - 1) / 2.0
    return 0.45 + 0.55 * (1.0 - abs(i - centre) / centre)


def render_frame(f):
    px = [[BG] * WIDTH for _ in range(HEIGHT)]
    # one-pixel deep border
    for x in range(WIDTH):
        px[0][x] = px[HEIGHT - 1][x] = DEEP
    for y in range(HEIGHT):
        px[y][0] = px[y][WIDTH - 1] = DEEP
    # baseline
    total_w = BARS * BAR_W + (BARS - 1) * BAR_GAP
    left = (WIDTH - total_w) // 2
    for x in range(left - 4, left + total_w + 4):
        px[BASE_Y + 2][x] = MID
    phase = 2.0 * math.pi * f / FRAMES
    for i in range(BARS):
        # a wave travelling across the bars, looping seamlessly
        level = 0.5 + 0.5 * math.sin(phase - i * 2.0 * math.pi / BARS)
        h_full = int(round(MAX_H * bar_profile(i)))
        h_lit = max(3, int(round(h_full * (0.25 + 0.75 * level))))
        x0 = left + i * (BAR_W + BAR_GAP)
        for y in range(BASE_Y - h_full, BASE_Y):
            lit = y >= BASE_Y - h_lit
            top = y == BASE_Y - h_lit or y == BASE_Y - h_lit + 1
            colour = (WHITE if top else LIGHT) if lit else UNLIT
            for x in range(x0, x0 + BAR_W):
                px[y][x] = colour
    # blinking "on air" dot in the top-left corner
    if (f // (FRAMES // 4)) % 2 == 0:
        cx, cy = 8, 8
        for y in range(cy - 3, cy + 4):
            for x in range(cx - 3, cx + 4):
                if (x - cx) ** 2 + (y - cy) ** 2 <= 9:
                    px[y][x] = WHITE
    return [c for row in px for c in row]


def lzw_encode(indices, min_code_size):
    """GIF-flavoured LZW; returns the packed byte string."""
    clear = 1 << min_code_size
    eoi = clear + 1
    out = bytearray()
    bitbuf = 0
    bitcount = 0

    def emit(code, width):
        nonlocal bitbuf, bitcount
        bitbuf |= code << bitcount
        bitcount += width
        while bitcount >= 8:
            out.append(bitbuf & 0xFF)
            bitbuf >>= 8
            bitcount -= 8

    def reset():
        return {(i,): i for i in range(clear)}, eoi + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    prefix = (indices[0],)
    for k in indices[1:]:
        candidate = prefix + (k,)
        if candidate in table:
            prefix = candidate
            continue
        emit(table[prefix], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        prefix = (k,)
    emit(table[prefix], width)
    emit(eoi, width)
    if bitcount:
        out.append(bitbuf & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def build_gif():
    out = bytearray(b"GIF89a")
    # logical screen: global colour table present, 8 entries (size field 2)
    out += struct.pack("<HHBBB", WIDTH, HEIGHT, 0x80 | (2 << 4) | 2, BG, 0)
    for r, g, b in PALETTE:
        out += bytes((r, g, b))
    # NETSCAPE2.0 application extension: loop forever
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"
    min_code_size = 3
    for f in range(FRAMES):
        # graphic control extension: no disposal needed (full frames)
        out += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x04, DELAY_CS, 0, 0)
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        out.append(min_code_size)
        out += sub_blocks(lzw_encode(render_frame(f), min_code_size))
    out += b"\x3B"
    return bytes(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "Data.gif")
    data = build_gif()
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "wb") as fh:
        fh.write(data)
    print("wrote %s (%d bytes, %d frames, %dx%d)" % (os.path.normpath(target), len(data), FRAMES, WIDTH, HEIGHT))


if __name__ == "__main__":
    main()
