"""RGBA images and a PNG writer for the generated art, standard library only.

    from png import Image
    img = Image(32, 32)
    img.blend(3, 4, (255, 0, 0), 0.5)   # colour mixed over what is there
    img.save("Resources/Img/Thing.png")
"""
import struct
import zlib


class Image:
    """A width x height grid of 8-bit RGBA pixels, row 0 at the top, fully clear at first."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = bytearray(width * height * 4)

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i:i + 4])

    def put(self, x, y, rgba):
        i = (y * self.width + x) * 4
        self.pixels[i:i + 4] = bytes(rgba)

    def blend(self, x, y, rgb, alpha):
        """Mixes an opaque colour of the given coverage (0..1) over the pixel ("over" operator)."""
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        alpha = min(alpha, 1.0)
        i = (y * self.width + x) * 4
        p = self.pixels
        dst_a = p[i + 3] / 255.0
        out_a = alpha + dst_a * (1 - alpha)
        for c in range(3):
            mixed = (rgb[c] * alpha + p[i + c] * dst_a * (1 - alpha)) / out_a
            p[i + c] = max(0, min(255, round(mixed)))
        p[i + 3] = max(0, min(255, round(out_a * 255)))

    def mirrored(self):
        """The image flipped left to right."""
        out = Image(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                out.put(self.width - 1 - x, y, self.get(x, y))
        return out

    def save(self, path):
        write_png(path, self.width, self.height, self.pixels)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filtered_rows(width, height, pixels):
    """Each row with the PNG filter that makes its bytes smallest (the usual heuristic)."""
    stride = width * 4
    previous = bytes(stride)
    out = bytearray()
    for y in range(height):
        row = pixels[y * stride:(y + 1) * stride]
        candidates = []
        for kind in range(5):
            f = bytearray(stride)
            for i in range(stride):
                left = row[i - 4] if i >= 4 else 0
                up = previous[i]
                up_left = previous[i - 4] if i >= 4 else 0
                predictor = (0, left, up, (left + up) // 2, _paeth(left, up, up_left))[kind]
                f[i] = (row[i] - predictor) & 0xFF
            cost = sum(v if v < 128 else 256 - v for v in f)
            candidates.append((cost, kind, f))
        _, kind, best = min(candidates, key=lambda c: c[0])
        out.append(kind)
        out += best
        previous = row
    return bytes(out)


def write_png(path, width, height, pixels):
    """Writes 8-bit RGBA pixels (rows top to bottom) as a PNG file."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = zlib.compress(_filtered_rows(width, height, pixels), 9)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))
