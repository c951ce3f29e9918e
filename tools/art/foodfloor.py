"""Food floor: room background, bowls, cat foods (one picture per bowl shape
and a shop picture) and the food time bar."""
import math
from svgkit import *  # noqa: F401,F403
import svgkit as K


def background():
    W, H = 1280, 720
    it = [rect(0, 0, W, 440, 0, "#DDF0E4", stroke="none")]
    for y in range(0, 440, 40):  # kitchen wall tiles
        for x in range(0 if (y // 40) % 2 == 0 else -20, W, 40):
            it += [rect(x + 2, y + 2, 36, 36, 6, "#E8F6EC", stroke="#CBE3D3", sw=1.5)]
    # window with the sky; the view through it and its bars are the scene's own
    it += [rect(520, 60, 240, 170, 16, "cream"), rect(536, 76, 208, 138, 8, "#CDEBF5", sw=2),
           rect(506, 224, 268, 18, 8, "caramel")]
    # counter along the back
    it += [rect(-6, 300, 1292, 140, 0, "cream"), rect(-6, 290, 1292, 22, 0, "caramel")]
    for x in range(20, 1280, 160):
        it += [rect(x, 326, 140, 100, 10, "#FFE9CF", sw=2.5), rect(x + 56, 340, 28, 8, 4, "caramel", sw=2)]
    # floor: soft checks
    it += [rect(0, 440, W, 280, 0, "peach", stroke="none")]
    for r in range(0, 7):
        for k in range(0, 33):
            if (r + k) % 2 == 0:
                it += [flat(rect, k * 40, 440 + r * 40, 40, 40, 0, fill="#FFE3CF")]
    it += [flat(rect, 0, 440, W, 12, 0, fill=dark("peach", 0.15), extra=' opacity="0.5"')]
    return W, H, it


# Bowls: name, food shape, drawing parameters. Food sits at the bowl's top centre.
BOWLS = [
    ("Simple Bowl", "Circle", dict(shape="round", main="sky")),
    ("Square Dish", "Square", dict(shape="square", main="coral")),
    ("Kitty Ears Bowl", "Circle", dict(shape="round", main="rose", ears=True)),
    ("Wooden Tray", "Square", dict(shape="square", main="caramel", wood=True)),
    ("Fish Bowl", "Circle", dict(shape="round", main="mint", fish=True)),
    ("Royal Bowl", "Circle", dict(shape="round", main="lavender", stand=True)),
]


def bowl(v):
    W, H = 130, 80
    m = v["main"]
    it = [shadow(65, 74, 56, 5)]
    if v.get("stand"):
        it += [rect(40, 60, 50, 14, 6, "butter")]
    if v.get("ears"):
        it += [rounded_poly([(24, 36), (30, 10), (50, 30)], 5, m), rounded_poly([(106, 36), (100, 10), (80, 30)], 5, m),
               flat(poly, [(30, 32), (33, 18), (44, 29)], fill="rose")]
    if v["shape"] == "round":
        it += [path("M10 34 Q14 70 65 70 Q116 70 120 34 Z", m), ellipse(65, 34, 55, 10, dark(m, 0.12))]
        it += [flat(path, "M20 42 Q26 60 46 64", fill="none", extra=' stroke="%s" stroke-width="4" stroke-linecap="round"' % light(m, 0.5))]
    else:
        it += [rect(10, 30, 110, 40, 10, m), rect(14, 26, 102, 12, 5, dark(m, 0.12))]
        if v.get("wood"):
            it += [line("M16 50 H114 M16 60 H114", dark(m, 0.2), 2)]
        else:
            it += [flat(rect, 18, 42, 6, 20, 3, fill=light(m, 0.5))]
    if v.get("fish"):
        it += [flat(ellipse, 65, 54, 12, 7, fill=light(m, 0.5)), flat(poly, [(77, 54), (86, 48), (86, 60)], fill=light(m, 0.5))]
    else:
        it += [flat(path, heart_d(65, 52, 6), fill=light(m, 0.45))]
    return W, H, it


FOODS = [
    # name, cost, fullTime (s), colours
    ("Crunchy Kibble", 20, 3600, dict(base="caramel", bits=["walnut", "#E8B57E"])),
    ("Fishy Feast", 40, 7200, dict(base="#F7B9A8", bits=["coral", "snow"], fish=True)),
    ("Chicken Stew", 60, 10800, dict(base="cream", bits=["butter", "#E9C9A0", "sage"])),
    ("Tuna Deluxe", 90, 14400, dict(base="rose", bits=["coral", "snow", "leaf"], fish=True, star=True)),
]


def food(v, shape):
    W, H = 100, 40
    it = []
    R = K.Rand(len(v["bits"]) * 31 + (7 if shape == "Square" else 3))
    if shape == "Circle":
        it += [path("M6 36 Q10 6 50 6 Q90 6 94 36 Z", v["base"])]
        pts = [(R.uniform(20, 80), R.uniform(16, 32)) for _ in range(12)]
    else:
        it += [rect(6, 8, 88, 30, 8, v["base"])]
        pts = [(R.uniform(14, 86), R.uniform(14, 32)) for _ in range(12)]
    for x, y in pts:
        it += [ellipse(x, y, 5, 3.5, R.choice(v["bits"]), sw=1.5)]
    if v.get("fish"):
        it += [ellipse(50, 14, 10, 5, "slate", sw=1.5), poly([(59, 14), (66, 9), (66, 19)], "slate", sw=1.5)]
    if v.get("star"):
        it += [rounded_poly(star_d(80, 12, 8, 3.5), 1.5, "butter", sw=1.5)]
    return W, H, it


def food_shop(v, i):
    W, H = 100, 110
    it = [shadow(50, 104, 40, 5)]
    if i % 2 == 0:  # a bag
        it += [path("M18 22 L82 22 L88 100 L12 100 Z", light(v["base"], 0.2)), rect(14, 14, 72, 16, 6, dark(v["base"], 0.1))]
    else:  # a can
        it += [rect(14, 30, 72, 70, 10, "slate"), ellipse(50, 30, 36, 10, light("slate", 0.3)), rect(14, 46, 72, 38, 4, light(v["base"], 0.15))]
    it += [circle(50, 64, 18, "snow", sw=2)]
    # a little cat face on the label
    it += [circle(50, 66, 11, v["bits"][0], sw=2), poly([(41, 62), (42, 51), (48, 58)], v["bits"][0], sw=2),
           poly([(59, 62), (58, 51), (52, 58)], v["bits"][0], sw=2), circle(46, 65, 1.6, "charcoal", stroke="none"), circle(54, 65, 1.6, "charcoal", stroke="none")]
    if v.get("star"):
        it += [rounded_poly(star_d(78, 20, 12, 5), 2, "butter", sw=2)]
    return W, H, it


def timebar_back():
    return 150, 30, [rect(3, 3, 144, 24, 12, "cream", stroke=outline("caramel"), sw=3), rect(8, 8, 134, 14, 7, dark("cream", 0.12), stroke="none")]


def timebar_fill():
    return 134, 14, [flat(rect, 0, 0, 134, 14, 7, fill="mint"), flat(rect, 6, 2, 110, 4, 2, fill=light("mint", 0.5))]


def window_bars():
    # The window's cross, drawn over the view through its pane (208 x 138).
    return 208, 138, [line("M104 0 V138 M0 69 H208", "cream", 8)]


def main():
    out = [write("foodfloor/background/background.svg", svg(*background()))]
    out.append(write("foodfloor/background/window_bars.svg", svg(*window_bars())))
    for i, (name, shape, v) in enumerate(BOWLS):
        out.append(write("foodfloor/bowls/bowl_%d.svg" % i, svg(*bowl(v))))
    for i, (name, cost, full, v) in enumerate(FOODS):
        for shape in ("Circle", "Square"):
            out.append(write("foodfloor/foods/food_%d_%s.svg" % (i, shape.lower()), svg(*food(v, shape))))
        out.append(write("foodfloor/foods/food_%d_shop.svg" % i, svg(*food_shop(v, i))))
    out.append(write("foodfloor/timebar/timebar_back.svg", svg(*timebar_back())))
    out.append(write("foodfloor/timebar/timebar_fill.svg", svg(*timebar_fill())))
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
