#!/usr/bin/env python3
"""Reads pixels of a Netpbm image (PAM, PPM or PGM) at given points.

    pixels.py IMAGE DX DY X,Y...

prints one line "alpha rrggbb" per point, the point shifted by -DX,-DY; alpha
is 0..255 (255 where the image has no alpha channel). The end-to-end helpers
hand it picture-tool's PAM output, or any image first written as PAM, so what
is read does not depend on one image tool's expression language.
"""

import sys


def read_netpbm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic = data[:2]
    at = 2
    fields = {}

    def token():
        nonlocal at
        while True:
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":
                at = data.index(b"\n", at) + 1
                continue
            break
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        return data[start:at].decode("ascii")

    if magic == b"P7":
        while True:
            key = token()
            if key == "ENDHDR":
                break
            fields[key] = token()
        width, height = int(fields["WIDTH"]), int(fields["HEIGHT"])
        depth, maxval = int(fields["DEPTH"]), int(fields["MAXVAL"])
    elif magic in (b"P6", b"P5"):
        width, height, maxval = int(token()), int(token()), int(token())
        depth = 3 if magic == b"P6" else 1
    else:
        sys.exit(f"{path}: not a binary Netpbm image")
    at += 1  # the one whitespace byte before the raster
    sample = 2 if maxval > 255 else 1
    return width, height, depth, maxval, sample, data[at:]


def main():
    path, dx, dy, points = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    width, height, depth, maxval, sample, raster = read_netpbm(path)

    def value(offset):
        v = int.from_bytes(raster[offset:offset + sample], "big")
        return (v * 255 + maxval // 2) // maxval

    for point in points:
        x, y = (int(v) for v in point.split(","))
        x, y = x - dx, y - dy
        if not (0 <= x < width and 0 <= y < height):
            sys.exit(f"{path}: point {x},{y} outside {width}x{height}")
        base = (y * width + x) * depth * sample
        channels = [value(base + c * sample) for c in range(depth)]
        if depth <= 2:  # grey, grey and alpha
            rgb = channels[:1] * 3
        else:
            rgb = channels[:3]
        alpha = channels[-1] if depth in (2, 4) else 255
        print(f"{alpha} {rgb[0]:02x}{rgb[1]:02x}{rgb[2]:02x}")


if __name__ == "__main__":
    main()
