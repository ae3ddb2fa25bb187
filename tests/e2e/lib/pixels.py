#!/usr/bin/env python3
"""Reads pixels of Netpbm images (PAM, PPM or PGM).

    pixels.py IMAGE DX DY X,Y...
        one line "alpha rrggbb" per point, the point shifted by -DX,-DY;
        alpha is 0..255 (255 where the image has no alpha channel)
    pixels.py --changed BEFORE AFTER
        "W H X Y": the smallest rectangle holding every pixel that differs
        between two images of one size

The end-to-end helpers hand it picture-tool's PAM output, or any image first
written as PAM, so what is read does not depend on one image tool's
expression language.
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


def changed(before_path, after_path):
    w, h, depth, _, sample, before = read_netpbm(before_path)
    w2, h2, depth2, _, sample2, after = read_netpbm(after_path)
    if (w, h, depth, sample) != (w2, h2, depth2, sample2):
        sys.exit(f"{before_path} and {after_path} differ in size or layout")
    row = w * depth * sample
    rows = [y for y in range(h) if before[y * row:(y + 1) * row] != after[y * row:(y + 1) * row]]
    if not rows:
        sys.exit("the images are the same")
    pixel = depth * sample
    columns = [x for x in range(w)
               if any(before[y * row + x * pixel:y * row + (x + 1) * pixel] !=
                      after[y * row + x * pixel:y * row + (x + 1) * pixel] for y in rows)]
    print(f"{columns[-1] - columns[0] + 1} {rows[-1] - rows[0] + 1} {columns[0]} {rows[0]}")


def main():
    if sys.argv[1] == "--changed":
        changed(sys.argv[2], sys.argv[3])
        return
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
