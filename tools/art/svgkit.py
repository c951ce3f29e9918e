"""Small helpers for writing our SVG art by hand-tuned code.

Everything is in reference pixels. Shapes get the soft outline of the style
page: their own fill mixed towards cocoa-black. Only features SDL2_image's
rasteriser draws are used (no text, use, clip-path or filters; gradient
stops in %).
"""
import math
import os

P = {
    "cream": "#FFF4E0", "snow": "#FFFDF8", "peach": "#FFD3B5", "coral": "#F4A59A",
    "rose": "#F7C6C7", "butter": "#FCE38A", "mint": "#B8E0C8", "sage": "#9CC5A1",
    "leaf": "#6FAF7A", "sky": "#A8D8EA", "lavender": "#C9B6E4", "caramel": "#D9A066",
    "walnut": "#A0714F", "cocoa": "#6E4B3A", "slate": "#8A94A6", "charcoal": "#4A4453",
}
INK = "#3A2A2A"
SW = 3.0  # current outline weight


def c(name):
    """A palette name or a hex colour."""
    return P.get(name, name)


def _rgb(h):
    h = c(h).lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def light(a, t=0.25):
    return mix(a, "#FFFFFF", t)


def dark(a, t=0.12):
    return mix(a, INK, t)


def outline(a):
    return mix(a, INK, 0.45)


def f(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _paint(fill, stroke, sw, extra):
    fill = c(fill) if fill != "none" else "none"
    if stroke is None:
        stroke = outline(fill) if fill != "none" else INK
    s = ' fill="%s"' % fill
    if stroke != "none" and (sw if sw is not None else SW) > 0:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            c(stroke), f(sw if sw is not None else SW))
    return s + extra


def rect(x, y, w, h, r=10, fill="cream", stroke=None, sw=None, extra=""):
    r = min(r, w / 2, h / 2)
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
        f(x), f(y), f(w), f(h), f(r), _paint(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill="cream", stroke=None, sw=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, stroke, sw, extra))


def circle(cx, cy, r, fill="cream", stroke=None, sw=None, extra=""):
    return ellipse(cx, cy, r, r, fill, stroke, sw, extra)


def path(d, fill="cream", stroke=None, sw=None, extra=""):
    return '<path d="%s"%s/>' % (d, _paint(fill, stroke, sw, extra))


def line(d, color, sw=2.0, extra=""):
    """An open stroke (details, whiskers, planks)."""
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>' % (
        d, c(color), f(sw), extra)


def flat(shape_fn, *a, **k):
    """A shape with no outline (inner shade or highlight)."""
    k["stroke"] = "none"
    return shape_fn(*a, **k)


def poly(points, fill="cream", stroke=None, sw=None, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + (" Z" if close else "")
    return path(d, fill, stroke, sw)


def rounded_poly(points, r, fill="cream", stroke=None, sw=None, extra=""):
    """A closed polygon whose corners are rounded with radius r."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        rr = min(r, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * rr, p1[1] + v1[1] / l1 * rr)
        b = (p1[0] + v2[0] / l2 * rr, p1[1] + v2[1] / l2 * rr)
        d.append(("M" if i == 0 else "L") + "%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return path(" ".join(d) + " Z", fill, stroke, sw, extra)


def heart_d(cx, cy, s):
    """Path data of a heart centred near (cx, cy), about 2s wide."""
    return ("M{0} {1} C{2} {3} {4} {5} {0} {6} C{7} {5} {8} {3} {0} {1} Z").format(
        f(cx), f(cy + s * 0.95), f(cx - s * 1.1), f(cy + s * 0.2), f(cx - s * 1.0), f(cy - s * 0.85),
        f(cy - s * 0.35), f(cx + s * 1.0), f(cx + s * 1.1))


def star_d(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def shadow(cx, cy, rx, ry=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.12"/>' % (
        f(cx), f(cy), f(rx), f(ry if ry is not None else rx * 0.12), INK)


def group(items, transform=None):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(items))


def svg(w, h, items, defs=""):
    body = "\n  ".join(items)
    d = "\n  <defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s\n  %s\n</svg>\n'
            % (f(w), f(h), f(w), f(h), d, body))


ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "art"))


def write(relpath, text):
    p = os.path.join(ROOT, relpath)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as fh:
        fh.write(text)
    return p


class Rand:
    """Tiny deterministic random source so regenerated files do not change."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFF or 1

    def next(self):
        self.s ^= (self.s << 13) & 0xFFFFFFFF
        self.s ^= self.s >> 17
        self.s ^= (self.s << 5) & 0xFFFFFFFF
        return self.s / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def choice(self, seq):
        return seq[int(self.next() * len(seq)) % len(seq)]
