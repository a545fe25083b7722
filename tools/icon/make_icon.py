#!/usr/bin/env python3
"""Draws the program icon (a small glass window on a blue tile) and writes it
as a 16 x 16 and 32 x 32 32-bit ICO file. Run: make_icon.py OUT.ico"""
import struct
import sys


def pixel(x, y, size):
    s = size / 32.0
    inside = 1 * s <= x < 31 * s and 1 * s <= y < 31 * s
    if not inside:
        return (0, 0, 0, 0)
    t = y / size
    # tile: blue gradient with a sheen on the upper half
    r, g, b = int(30 + 40 * t), int(90 + 60 * t), int(200 + 40 * t)
    if y < size * 0.45:
        r, g, b = min(255, r + 50), min(255, g + 50), min(255, b + 15)
    # the glass window: translucent white caption band and frame
    wx0, wx1, wy0, wy1 = 6 * s, 26 * s, 8 * s, 25 * s
    if wx0 <= x < wx1 and wy0 <= y < wy1:
        if y < wy0 + 5 * s or x < wx0 + 2 * s or x >= wx1 - 2 * s or y >= wy1 - 2 * s:
            r, g, b = (r + 2 * 235) // 3, (g + 2 * 245) // 3, (b + 2 * 255) // 3
        else:
            r, g, b = 250, 252, 255
    return (r, g, b, 255)


def image(size):
    rows = []
    for y in reversed(range(size)):  # bottom-up
        for x in range(size):
            r, g, b, a = pixel(x, y, size)
            rows.append(struct.pack('BBBB', b, g, r, a))
    xor = b''.join(rows)
    mask_row = ((size + 31) // 32) * 4
    and_mask = b'\0' * (mask_row * size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    return header + xor + and_mask


def main():
    sizes = [16, 32]
    images = [image(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', s, s, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    with open(sys.argv[1], 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main()
