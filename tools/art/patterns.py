"""Floor and wall patterns: square tiles that repeat without seams.

Every motif that may cross an edge is drawn nine times, shifted by the tile
size, so what leaves one side comes back on the other.
"""
from svgkit import *  # noqa: F401,F403

T = 128  # tile size in reference pixels


def wrap(items_at):
    out = []
    for dx in (-T, 0, T):
        for dy in (-T, 0, T):
            out += items_at(dx, dy)
    return out


def planks(base, gap):
    it = [rect(0, 0, T, T, 0, base, stroke="none")]
    def at(dx, dy):
        o = []
        for r in range(4):
            y = r * 32 + dy
            o.append(line("M%s %s H%s" % (f(dx), f(y), f(dx + T)), gap, 2.5))
            x = (r * 48) % T + dx + (24 if r % 2 else 0)
            o.append(line("M%s %s V%s" % (f(x), f(y), f(y + 32)), gap, 2.5))
            o.append(flat(rect, x + 10, y + 8, 30, 3, 1.5, fill=light(base, 0.18)))
        return o
    return it + wrap(at)


def checks(a, b):
    return [rect(0, 0, T, T, 0, a, stroke="none"), flat(rect, 0, 0, 64, 64, 0, fill=b), flat(rect, 64, 64, 64, 64, 0, fill=b),
            line("M0 0 H128 M0 64 H128 M0 0 V128 M64 0 V128", dark(a, 0.12), 1.5)]


def terrazzo(base, dots):
    it = [rect(0, 0, T, T, 0, base, stroke="none")]
    spots = [(10, 14, 5, 0), (44, 30, 4, 1), (90, 12, 6, 2), (120, 60, 5, 0), (70, 70, 7, 1), (26, 90, 6, 2), (100, 110, 4, 1), (56, 122, 5, 0)]
    def at(dx, dy):
        return [flat(ellipse, x + dx, y + dy, r, r * 0.7, fill=dots[k]) for x, y, r, k in spots]
    return it + wrap(at)


def weave(a, b):
    it = [rect(0, 0, T, T, 0, a, stroke="none")]
    for i in range(2):
        for j in range(2):
            x, y = i * 64, j * 64
            if (i + j) % 2 == 0:
                it += [line("M%s %s H%s M%s %s H%s M%s %s H%s" % (f(x + 6), f(y + 16), f(x + 58), f(x + 6), f(y + 32), f(x + 58), f(x + 6), f(y + 48), f(x + 58)), b, 6)]
            else:
                it += [line("M%s %s V%s M%s %s V%s M%s %s V%s" % (f(x + 16), f(y + 6), f(y + 58), f(x + 32), f(y + 6), f(y + 58), f(x + 48), f(y + 6), f(y + 58)), b, 6)]
    return it


def carpet(base, mark):
    it = [rect(0, 0, T, T, 0, base, stroke="none")]
    def at(dx, dy):
        o = []
        for x, y in ((32, 32), (96, 96)):
            o.append(flat(poly, [(x + dx, y + dy - 12), (x + dx + 12, y + dy), (x + dx, y + dy + 12), (x + dx - 12, y + dy)], fill=mark))
        for x, y in ((96, 32), (32, 96)):
            o.append(flat(circle, x + dx, y + dy, 4, fill=mark))
        return o
    return it + wrap(at)


def stripes(a, b):
    return [rect(0, 0, T, T, 0, a, stroke="none"), flat(rect, 16, 0, 32, T, 0, fill=b), flat(rect, 80, 0, 32, T, 0, fill=b),
            line("M16 0 V128 M48 0 V128 M80 0 V128 M112 0 V128", dark(b, 0.05), 1.5)]


def dots(a, b):
    it = [rect(0, 0, T, T, 0, a, stroke="none")]
    def at(dx, dy):
        return [flat(circle, x + dx, y + dy, 9, fill=b) for x, y in ((32, 32), (96, 96), (96, 32 + 0) if False else (0, 0))] + \
               [flat(circle, 96 + dx, 96 + dy, 9, fill=b), flat(circle, 32 + dx, 32 + dy, 9, fill=b)]
    return it + wrap(lambda dx, dy: [flat(circle, x + dx, y + dy, 9, fill=b) for x, y in ((32, 32), (96, 96))])


def flowers(a, petal, mid):
    it = [rect(0, 0, T, T, 0, a, stroke="none")]
    def one(x, y):
        o = [flat(circle, x + 7 * cx, y + 7 * cy, 6, fill=petal) for cx, cy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))]
        return o + [flat(circle, x, y, 4, fill=mid)]
    return it + wrap(lambda dx, dy: one(32 + dx, 32 + dy) + one(96 + dx, 96 + dy) +
                     [flat(ellipse, 96 + dx, 30 + dy, 6, 3, fill=dark(a, 0.08)), flat(ellipse, 30 + dx, 98 + dy, 6, 3, fill=dark(a, 0.08))])


def diamonds(a, b):
    it = [rect(0, 0, T, T, 0, a, stroke="none")]
    return it + wrap(lambda dx, dy: [flat(poly, [(64 + dx, dy), (128 + dx, 64 + dy), (64 + dx, 128 + dy), (dx, 64 + dy)], fill=b),
                                    line("M%s %s L%s %s" % (f(dx), f(64 + dy), f(64 + dx), f(dy)), light(b, 0.4), 1.5)])


def gingham(a, b):
    return [rect(0, 0, T, T, 0, a, stroke="none"), flat(rect, 0, 0, 128, 32, 0, fill=b, extra=' opacity="0.5"'),
            flat(rect, 0, 64, 128, 32, 0, fill=b, extra=' opacity="0.5"'), flat(rect, 0, 0, 32, 128, 0, fill=b, extra=' opacity="0.5"'),
            flat(rect, 64, 0, 32, 128, 0, fill=b, extra=' opacity="0.5"')]


def scallops(a, b):
    it = [rect(0, 0, T, T, 0, a, stroke="none")]
    def at(dx, dy):
        o = []
        for row, off in ((0, 0), (1, 32)):
            for k in range(3):
                x = k * 64 + off + dx
                y = row * 64 + dy
                o.append(line("M%s %s A32 32 0 0 0 %s %s" % (f(x - 32), f(y + 32), f(x + 32), f(y + 32)), b, 3))
        return o
    return it + wrap(at)


FLOORS = [
    ("Honey Planks", 0, planks("caramel", dark("caramel", 0.2))),
    ("Cocoa Planks", 300, planks("walnut", dark("walnut", 0.25))),
    ("Peach Checks", 400, checks("cream", "peach")),
    ("Terrazzo", 600, terrazzo("snow", ["coral", "sky", "butter"])),
    ("Basket Weave", 800, weave("cream", "caramel")),
    ("Mint Carpet", 1000, carpet("mint", light("mint", 0.45))),
    ("Lavender Carpet", 1200, carpet("lavender", light("lavender", 0.45))),
]

WALLS = [
    ("Peach Plain Stripes", 0, stripes("peach", light("peach", 0.35))),
    ("Mint Dots", 300, dots("mint", light("mint", 0.55))),
    ("Cream Blossoms", 450, flowers("cream", "rose", "butter")),
    ("Lavender Diamonds", 600, diamonds("lavender", light("lavender", 0.3))),
    ("Sky Gingham", 800, gingham("snow", "sky")),
    ("Butter Scallops", 1000, scallops("butter", light("butter", 0.5))),
    ("Rose Stripes", 1200, stripes("rose", light("rose", 0.4))),
]


def main():
    out = []
    for i, (_, _, it) in enumerate(FLOORS):
        out.append(write("patterns/floor/floor_%d.svg" % i, svg(T, T, it)))
    for i, (_, _, it) in enumerate(WALLS):
        out.append(write("patterns/wall/wall_%d.svg" % i, svg(T, T, it)))
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
