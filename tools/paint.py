"""Smooth-edged shapes painted onto a png.Image, standard library only.

Shapes are signed distance functions in pixels (negative inside); painting samples each pixel
centre once and turns the distance into coverage, which gives clean anti-aliased edges.
A painter keeps a stack of transforms (move, turn, uniform scale) so that a whole figure can be
posed, tilted or laid down by drawing it inside `with painter.moved(...)`.

    p = Painter(Image(64, 64))
    p.outlined(Circle(32, 32, 20), fill=(240, 150, 170), line=(60, 30, 40))
    with p.moved(turn=30, about=(32, 32)):
        p.fill(Capsule(32, 32, 50, 32, 4), (90, 60, 30))
"""
import math
from contextlib import contextmanager


def _clamp01(v):
    return 0.0 if v < 0 else (1.0 if v > 1 else v)


class Shape:
    def sdf(self, x, y):
        raise NotImplementedError

    def bounds(self):
        """(x0, y0, x1, y1) enclosing the shape."""
        raise NotImplementedError


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bounds(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry, turn=0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        a = math.radians(turn)
        self.cos, self.sin = math.cos(a), math.sin(a)

    def sdf(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        u = dx * self.cos + dy * self.sin
        v = -dx * self.sin + dy * self.cos
        k = math.hypot(u / self.rx, v / self.ry)
        if k == 0:
            return -min(self.rx, self.ry)
        gradient = math.hypot(u / (self.rx * self.rx), v / (self.ry * self.ry)) / k
        return (k - 1) / gradient

    def bounds(self):
        r = max(self.rx, self.ry)
        return (self.cx - r, self.cy - r, self.cx + r, self.cy + r)


class Capsule(Shape):
    """A segment with round ends: limbs, blades of grass, streaks."""

    def __init__(self, x0, y0, x1, y1, r):
        self.a, self.b, self.r = (x0, y0), (x1, y1), r

    def sdf(self, x, y):
        (ax, ay), (bx, by) = self.a, self.b
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        length2 = ex * ex + ey * ey
        t = _clamp01((wx * ex + wy * ey) / length2) if length2 else 0.0
        return math.hypot(wx - ex * t, wy - ey * t) - self.r

    def bounds(self):
        (ax, ay), (bx, by) = self.a, self.b
        return (min(ax, bx) - self.r, min(ay, by) - self.r, max(ax, bx) + self.r, max(ay, by) + self.r)


class Polygon(Shape):
    def __init__(self, points):
        self.points = list(points)

    def sdf(self, x, y):
        pts = self.points
        d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (vix, viy), (vjx, vjy) = pts[i], pts[j]
            ex, ey = vjx - vix, vjy - viy
            wx, wy = x - vix, y - viy
            length2 = ex * ex + ey * ey
            t = _clamp01((wx * ex + wy * ey) / length2) if length2 else 0.0
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c = (y >= viy, y < vjy, ex * wy > ey * wx)
            if all(c) or not any(c):
                inside = not inside
            j = i
        return -math.sqrt(d) if inside else math.sqrt(d)

    def bounds(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (min(xs), min(ys), max(xs), max(ys))


class Cut(Shape):
    """The first shape without the second (a crescent from two circles)."""

    def __init__(self, shape, hole):
        self.shape, self.hole = shape, hole

    def sdf(self, x, y):
        return max(self.shape.sdf(x, y), -self.hole.sdf(x, y))

    def bounds(self):
        return self.shape.bounds()


class Painter:
    def __init__(self, image):
        self.image = image
        # local -> image: x' = a x + b y + tx, y' = c x + d y + ty, with a uniform scale s
        self._transforms = [(1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0)]

    @contextmanager
    def moved(self, dx=0.0, dy=0.0, turn=0.0, scale=1.0, about=(0.0, 0.0)):
        """Draws the block moved by (dx, dy), turned by `turn` degrees (clockwise on screen) and
        scaled, both about the point `about`."""
        a0, b0, c0, d0, tx0, ty0, s0 = self._transforms[-1]
        r = math.radians(turn)
        cos, sin = math.cos(r) * scale, math.sin(r) * scale
        px, py = about
        # local step: p -> R S (p - about) + about + (dx, dy)
        ta = px + dx - (cos * px - sin * py)
        tb = py + dy - (sin * px + cos * py)
        a, b, c, d = cos, -sin, sin, cos
        self._transforms.append((a0 * a + b0 * c, a0 * b + b0 * d, c0 * a + d0 * c, c0 * b + d0 * d,
                                 a0 * ta + b0 * tb + tx0, c0 * ta + d0 * tb + ty0, s0 * scale))
        try:
            yield self
        finally:
            self._transforms.pop()

    def fill(self, shape, rgb, alpha=1.0, grow=0.0, shade=None):
        """Paints the shape, widened by `grow` pixels; `shade(x, y)` in local coordinates may
        scale the alpha (fades, sweeps)."""
        a, b, c, d, tx, ty, s = self._transforms[-1]
        det = a * d - b * c
        ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
        x0, y0, x1, y1 = shape.bounds()
        margin = grow / s + 2
        corners = [(x, y) for x in (x0 - margin, x1 + margin) for y in (y0 - margin, y1 + margin)]
        xs = [a * x + b * y + tx for x, y in corners]
        ys = [c * x + d * y + ty for x, y in corners]
        img = self.image
        for py in range(max(0, int(min(ys))), min(img.height, int(max(ys)) + 1)):
            for px in range(max(0, int(min(xs))), min(img.width, int(max(xs)) + 1)):
                gx, gy = px + 0.5 - tx, py + 0.5 - ty
                lx, ly = ia * gx + ib * gy, ic * gx + id_ * gy
                coverage = _clamp01(0.5 - (shape.sdf(lx, ly) * s - grow))
                if coverage <= 0:
                    continue
                if shade:
                    coverage *= shade(lx, ly)
                img.blend(px, py, rgb, coverage * alpha)

    def outlined(self, shape, fill, line, width=2.0):
        self.fill(shape, line, grow=width)
        self.fill(shape, fill)
