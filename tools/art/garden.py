"""Garden pieces (summer and snow pictures), the lawn behind them, the hedge in
front, and content/areas/garden.json with the slots, shop data and seats.

Every drawing takes (variant, winter): the winter picture is the same piece
with snow on its tops and frosted greens, so a snowy day reads at a glance.
"""
import math
from svgkit import *  # noqa: F401,F403
import svgkit as K
from areakit import T, build_area
from lounge import emit

SNOW = "#FFFDF8"
SNOW_LINE = "#A9B7C9"
FROST = "#E4EEF6"


def snow_cap(x, y, w, h=12, drip=True):
    """A soft lump of snow lying on a top edge from x to x + w at height y."""
    d = ("M{a} {b} Q{c} {d} {e} {g} Q{m} {n} {o} {g} Q{p} {d} {q} {b}").format(
        a=f(x - 3), b=f(y + 3), c=f(x - 2), d=f(y - h * 0.9), e=f(x + w * 0.3), g=f(y - h),
        m=f(x + w * 0.5), n=f(y - h * 1.25), o=f(x + w * 0.7), p=f(x + w + 2), q=f(x + w + 3))
    if drip:
        d += " Q{0} {1} {2} {3} Q{4} {5} {6} {3} Q{7} {8} {9} {3}".format(
            f(x + w * 0.8), f(y + h * 0.5), f(x + w * 0.62), f(y + 2), f(x + w * 0.45), f(y + h * 0.7),
            f(x + w * 0.3), f(x + w * 0.15), f(y + h * 0.4), f(x - 3))
    return path(d + " Z", SNOW, stroke=SNOW_LINE, sw=2.5)


def frost(col, winter, t=0.45):
    return mix(col, FROST, t) if winter else c(col)


def ground_snow(cx, cy, rx):
    return flat(ellipse, cx, cy, rx, rx * 0.14, fill=SNOW, extra=' opacity="0.9"')


# --- play --------------------------------------------------------------

def seesaw(v, winter):
    W, H = 320, 130
    it = [shadow(160, 120, 140, 8)]
    if winter:
        it += [ground_snow(160, 118, 130)]
    b = v["base"]
    it += [rounded_poly([(160, 58), (196, 118), (124, 118)], 10, b), circle(160, 66, 9, light(b, 0.2))]
    p = v["plank"]
    it += [group([rect(14, 56, 292, 18, 9, p), flat(rect, 24, 59, 200, 4, 2, fill=light(p, 0.35)),
                  rect(20, 40, 44, 22, 10, v["seat"]), rect(256, 40, 44, 22, 10, v["seat"]),
                  rect(66, 22, 10, 36, 5, v["handle"]), rect(244, 22, 10, 36, 5, v["handle"]),
                  rect(56, 18, 30, 10, 5, v["handle"]), rect(234, 18, 30, 10, 5, v["handle"])],
                 "rotate(-7 160 66)")]
    if winter:
        it += [group([snow_cap(22, 40, 40, 9), snow_cap(258, 40, 40, 9), snow_cap(100, 56, 120, 8)], "rotate(-7 160 66)")]
    return W, H, it


def big(v, winter):
    return {"swing": swing_frame, "hammock": hammock, "pond": pond, "canopy": canopy_swing,
            "snowman": snowman}[v["kind"]](v, winter)


def swing_frame(v, winter):
    W, H = 320, 290
    w = v["wood"]
    it = [shadow(160, 280, 145, 8)]
    if winter:
        it += [ground_snow(160, 278, 140)]
    for x0, x1 in ((40, 70), (250, 280)):
        it += [line("M%s 280 L%s 30" % (f(x0 - 14), f((x0 + x1) / 2)), outline(w), 16),
               line("M%s 280 L%s 30" % (f(x0 - 14), f((x0 + x1) / 2)), w, 10),
               line("M%s 280 L%s 30" % (f(x1 + 14), f((x0 + x1) / 2)), outline(w), 16),
               line("M%s 280 L%s 30" % (f(x1 + 14), f((x0 + x1) / 2)), w, 10)]
    it += [rect(30, 20, 260, 22, 11, dark(w, 0.08))]
    for sx in (110, 210):  # two seats on ropes
        it += [line("M%s 40 V196 M%s 40 V196" % (f(sx - 26), f(sx + 26)), v["rope"], 3),
               rect(sx - 34, 192, 68, 14, 6, v["seat"])]
    if v.get("flowers"):
        it += [circle(x, 30, 7, col, sw=2) for x, col in ((70, "coral"), (120, "butter"), (160, "rose"), (200, "coral"), (250, "butter"))]
    if winter:
        it += [snow_cap(30, 20, 260, 12), snow_cap(78, 192, 64, 8, False), snow_cap(178, 192, 64, 8, False)]
    return W, H, it


def hammock(v, winter):
    W, H = 340, 200
    w = v["wood"]
    it = [shadow(170, 190, 155, 8)]
    if winter:
        it += [ground_snow(170, 188, 150)]
    it += [rect(18, 30, 20, 160, 8, w), rect(302, 30, 20, 160, 8, w),
           rect(12, 22, 32, 14, 6, dark(w, 0.1)), rect(296, 22, 32, 14, 6, dark(w, 0.1))]
    cl = v["cloth"]
    it += [path("M38 60 Q170 180 302 60 Q170 146 38 60 Z", cl),
           path("M38 60 Q170 150 302 60", "none", stroke=light(cl, 0.4), sw=3)]
    for k in range(1, 6):
        x = 38 + k * 44
        yb = 60 + 120 * (1 - ((x - 170) / 132) ** 2) * 0.78
        it += [line("M%s %s L%s %s" % (f(x), f(yb - 18), f(x), f(yb - 2)), dark(cl, 0.2), 2)]
    if v.get("pillow"):
        it += [rect(66, 84, 40, 26, 10, v["pillow"], extra=' transform="rotate(24 86 97)"')]
    if winter:
        it += [snow_cap(14, 24, 28, 8, False), snow_cap(298, 24, 28, 8, False), snow_cap(110, 114, 120, 9, False)]
    return W, H, it


def pond(v, winter):
    W, H = 340, 150
    it = [shadow(170, 128, 160, 12)]
    stone = v["stone"]
    for k in range(12):
        a = math.radians(k * 30 + 8)
        it += [ellipse(170 + 150 * math.cos(a), 82 + 52 * math.sin(a), 26, 16, stone if k % 2 else light(stone, 0.15))]
    water = "#DDEEF6" if winter else v["water"]
    it += [ellipse(170, 82, 140, 46, water, stroke=outline("sky"))]
    if winter:
        it += [line("M110 74 l40 10 M190 70 l34 14 M150 98 l30 -6", "#FFFFFF", 3),
               flat(ellipse, 130, 70, 40, 8, fill="#FFFFFF", extra=' opacity="0.7"')]
    else:
        it += [flat(ellipse, 120, 70, 46, 7, fill=light(water, 0.4)),
               ellipse(210, 92, 24, 9, "leaf"), path("M210 92 l10 -8 l8 4 Z", "leaf", sw=2),
               circle(214, 86, 7, v["lily"], sw=2), ellipse(120, 96, 18, 7, "sage")]
    for k in (0, 3, 6, 9):
        a = math.radians(k * 30 + 8)
        if winter:
            it += [snow_cap(170 + 150 * math.cos(a) - 22, 82 + 52 * math.sin(a) - 10, 44, 7, False)]
    if v.get("reeds") and not winter:
        it += [line("M292 70 q-4 -40 4 -64 M302 72 q2 -36 10 -50 M284 74 q-10 -30 -8 -44", "leaf", 4),
               rect(293, 2, 8, 20, 4, "walnut", sw=2)]
    return W, H, it


def canopy_swing(v, winter):
    W, H = 300, 280
    m, cl = v["frame"], v["cloth"]
    it = [shadow(150, 272, 135, 8)]
    if winter:
        it += [ground_snow(150, 270, 130)]
    it += [rect(22, 40, 14, 232, 7, m), rect(264, 40, 14, 232, 7, m)]
    it += [path("M10 52 Q150 -6 290 52 L282 64 Q150 20 18 64 Z", cl)]
    sc = "".join("q13 16 26 0" for _ in range(10))
    it += [path("M20 60 Q150 16 280 60 L280 66 " + sc.replace("q13 16 26 0", "q-13 16 -26 0") + " Z", light(cl, 0.25), sw=2.5)]
    it += [line("M66 44 V170 M234 44 V170", dark(m, 0.2), 3)]
    it += [rect(52, 120, 196, 60, 18, v["seat"]), rect(50, 164, 200, 26, 12, dark(v["seat"], 0.08))]
    it += [rect(66, 132, 48, 30, 10, v["cushion"]), rect(186, 132, 48, 30, 10, v["cushion"])]
    if winter:
        it += [snow_cap(30, 22, 240, 16)]
    return W, H, it


def snowman(v, winter):
    W, H = 170, 240
    it = [shadow(85, 232, 70, 7), ground_snow(85, 230, 66)]
    it += [circle(85, 178, 56, SNOW, stroke=SNOW_LINE), circle(85, 100, 40, SNOW, stroke=SNOW_LINE),
           flat(ellipse, 66, 160, 12, 20, fill="#FFFFFF")]
    it += [path("M50 120 Q85 138 120 120 L122 132 Q85 150 48 132 Z", v["scarf"]),
           rect(104, 122, 18, 46, 8, v["scarf"])]
    it += [circle(72, 92, 5, "charcoal", sw=0), circle(98, 92, 5, "charcoal", sw=0),
           path("M85 100 l24 6 l-24 4 Z", "#F4B183", sw=2), line("M72 114 q13 8 26 0", "charcoal", 2.5)]
    it += [circle(85, 168, 5, "charcoal", sw=0), circle(85, 190, 5, "charcoal", sw=0)]
    it += [line("M40 150 L4 118 M14 126 l-10 -4 M130 150 L166 118 M156 126 l10 -4", "walnut", 4)]
    it += [rect(58, 50, 54, 16, 6, v["hat"]), rect(66, 18, 38, 38, 8, v["hat"]), rect(66, 40, 38, 8, 2, v["scarf"], sw=1.5)]
    return W, H, it


def scarecrow(v, winter):
    W, H = 170, 270
    it = [shadow(85, 262, 40, 6)]
    if winter:
        it += [ground_snow(85, 260, 40)]
    it += [rect(78, 110, 14, 152, 6, "walnut"), rect(8, 118, 154, 12, 6, "walnut")]
    sh = v["shirt"]
    it += [rounded_poly([(44, 112), (126, 112), (140, 200), (30, 200)], 14, sh),
           rect(14, 112, 40, 30, 12, sh), rect(116, 112, 40, 30, 12, sh),
           line("M85 118 V196", dark(sh, 0.2), 2)]
    if v.get("patch"):
        it += [rect(96, 150, 22, 20, 4, v["patch"], sw=2), line("M100 156 h14 M100 164 h14", outline(v["patch"]), 1.5)]
    it += [path("M14 142 l-8 14 M20 142 l0 16 M26 142 l6 14 M144 142 l-6 14 M150 142 l0 16 M156 142 l8 14", "butter", sw=3)]
    it += [path("M50 200 l-6 16 M66 200 l0 18 M104 200 l0 18 M120 200 l6 16", "butter", sw=3)]
    it += [circle(85, 84, 30, "butter"), line("M72 80 l6 6 M78 80 l-6 6 M92 80 l6 6 M98 80 l-6 6", "cocoa", 2.5),
           line("M74 96 q11 8 22 0", "cocoa", 2.5)]
    hat = v["hat"]
    it += [ellipse(85, 58, 56, 12, hat), path("M60 58 Q62 18 85 16 Q108 18 110 58 Z", hat),
           rect(62, 44, 46, 8, 3, v["band"], sw=2)]
    if winter:
        it += [snow_cap(34, 48, 102, 10), snow_cap(16, 112, 36, 7, False), snow_cap(118, 112, 36, 7, False)]
    return W, H, it


def tree(v, winter):
    W, H = 280, 350
    it = [shadow(140, 340, 80, 8)]
    if winter:
        it += [ground_snow(140, 338, 90)]
    it += [path("M122 340 Q126 250 118 200 L162 200 Q154 250 158 340 Z", v.get("bark", "walnut")),
           line("M140 230 q-14 -20 -30 -26 M142 250 q16 -16 30 -20", outline(v.get("bark", "walnut")), 5)]
    g = v["leaf"]
    kind = v["kind"]
    tops = []
    if kind == "pine":
        for y, w in ((40, 56), (100, 90), (160, 118), (220, 134)):
            col = frost(g, winter, 0.25)
            it += [rounded_poly([(140, y - 46), (140 + w, y + 50), (140 - w, y + 50)], 14, col)]
            tops.append((140 - w * 0.55, y + 26, w * 1.1))
    else:
        blobs = [(140, 110, 96), (76, 160, 64), (204, 160, 64), (110, 70, 60), (176, 76, 58), (140, 180, 70)]
        if kind == "round":
            blobs = [(140, 130, 110), (84, 170, 58), (196, 170, 58)]
        for cx, cy, r in blobs:
            it += [circle(cx, cy, r, frost(g, winter))]
        it += [flat(circle, 104, 84, 22, fill=light(frost(g, winter), 0.3))]
        if not winter:
            R = K.Rand(v.get("seed", 5))
            for _ in range(v.get("fruit_n", 0)):
                a, r = R.uniform(0, 6.28), R.uniform(20, 95)
                it += [circle(140 + r * math.cos(a), 130 + r * math.sin(a) * 0.7, 9, v["fruit"], sw=2)]
        tops = [(cx - r * 0.7, cy - r * 0.7, r * 1.4) for cx, cy, r in blobs if cy < 150]
    if winter:
        it += [snow_cap(x, y + 10, w, 14) for x, y, w in tops]
    return W, H, it


def lamp_post(v, winter):
    W, H = 110, 290
    m = v["metal"]
    it = [shadow(55, 282, 34, 5)]
    if winter:
        it += [ground_snow(55, 280, 36)]
    glow = '<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF4C0" stop-opacity="0.75"/><stop offset="100%" stop-color="#FFF4C0" stop-opacity="0"/></radialGradient>'
    it += [rect(34, 262, 42, 20, 8, dark(m, 0.1)), rect(48, 90, 14, 176, 7, m)]
    kind = v["kind"]
    if kind == "lantern":
        it += ['<ellipse cx="55" cy="56" rx="54" ry="52" fill="url(#g)"/>',
               rect(30, 30, 50, 58, 10, "#FFF1B8", stroke=outline(m)), line("M55 30 V88 M30 59 H80", m, 3),
               rounded_poly([(20, 32), (55, 6), (90, 32)], 6, m), rect(34, 86, 42, 8, 4, m)]
        top = (22, 30, 66)
    elif kind == "globe":
        it += ['<ellipse cx="55" cy="54" rx="54" ry="52" fill="url(#g)"/>',
               circle(55, 52, 32, "#FFF4C8", stroke=outline("butter")), flat(ellipse, 44, 42, 8, 12, fill="#FFFFFF", extra=' opacity="0.7"'),
               rect(40, 80, 30, 12, 5, m)]
        top = (30, 24, 50)
    else:  # twin arms
        it += ['<ellipse cx="55" cy="66" rx="55" ry="46" fill="url(#g)"/>',
               path("M55 96 Q55 60 20 62 M55 96 Q55 60 90 62", "none", stroke=outline(m), sw=10),
               path("M55 96 Q55 60 20 62 M55 96 Q55 60 90 62", "none", stroke=m, sw=5),
               circle(20, 74, 16, "#FFF4C8", stroke=outline("butter")), circle(90, 74, 16, "#FFF4C8", stroke=outline("butter")),
               rect(10, 54, 20, 10, 4, m), rect(80, 54, 20, 10, 4, m), circle(55, 40, 10, m)]
        top = (44, 34, 22)
    if v.get("vine") and not winter:
        it += [path("M52 260 q-12 -30 4 -60 q14 -30 -2 -60", "none", stroke="leaf", sw=4)] + [
            ellipse(x, y, 8, 5, "sage", sw=2) for x, y in ((46, 236), (62, 206), (48, 176), (60, 146))]
    if winter:
        it += [snow_cap(top[0], top[1], top[2], 9)]
    return W, H, it, glow


def double_bench(v, winter):
    W, H = 270, 150
    w = v["wood"]
    it = [shadow(135, 142, 118, 7)]
    if winter:
        it += [ground_snow(135, 140, 118)]
    it += [rect(30, 92, 14, 50, 6, v["metal"]), rect(226, 92, 14, 50, 6, v["metal"])]
    slats = v.get("slats", 3)
    for k in range(slats):  # back slats
        it += [rect(26, 20 + k * (54 / slats), 218, 54 / slats - 4, 6, w)]
    it += [rect(36, 18, 10, 80, 5, v["metal"]), rect(224, 18, 10, 80, 5, v["metal"])]
    it += [rect(18, 82, 234, 18, 8, w), flat(rect, 26, 84, 160, 4, 2, fill=light(w, 0.35)),
           rect(18, 96, 234, 8, 4, dark(w, 0.15), sw=2)]
    it += [rect(6, 62, 22, 40, 10, v["metal"]), rect(242, 62, 22, 40, 10, v["metal"])]
    if v.get("cushion"):
        it += [rect(40, 70, 80, 16, 8, v["cushion"]), rect(150, 70, 80, 16, 8, v["cushion"])]
    if winter:
        it += [snow_cap(22, 20, 226, 10), snow_cap(20, 82, 230, 9)]
    return W, H, it


def single_chair(v, winter):
    W, H = 140, 170
    w = v["wood"]
    it = [shadow(70, 162, 56, 6)]
    if winter:
        it += [ground_snow(70, 160, 56)]
    kind = v.get("kind", "plain")
    it += [rect(24, 100, 12, 62, 6, dark(w, 0.1)), rect(104, 100, 12, 62, 6, dark(w, 0.1))]
    if kind == "round":
        it += [path("M18 104 Q10 14 70 12 Q130 14 122 104 Z", w),
               path("M32 96 Q28 30 70 28 Q112 30 108 96 Z", "none", stroke=dark(w, 0.2), sw=2.5)]
        for x in (50, 70, 90):
            it += [line("M%s 34 V94" % f(x), dark(w, 0.15), 2)]
    elif kind == "deck":
        it += [rounded_poly([(28, 20), (112, 20), (120, 104), (20, 104)], 10, v["cloth"]),
               line("M24 48 H116 M22 76 H118", light(v["cloth"], 0.4), 6),
               rect(20, 16, 100, 12, 6, w)]
    else:
        for k in range(3):
            it += [rect(24, 18 + k * 24, 92, 18, 6, w)]
        it += [rect(24, 18, 10, 90, 5, dark(w, 0.1)), rect(106, 18, 10, 90, 5, dark(w, 0.1))]
    it += [rect(12, 96, 116, 18, 8, w), flat(rect, 20, 98, 70, 4, 2, fill=light(w, 0.35))]
    if v.get("cushion"):
        it += [rect(26, 84, 88, 16, 8, v["cushion"])]
    if winter:
        it += [snow_cap(16, 96, 108, 9), snow_cap(24, 18 if kind != "round" else 20, 92, 9, False)]
    return W, H, it


def flower_bed(v, winter):
    W, H = 180, 110
    it = [shadow(90, 100, 80, 6)]
    soil = v.get("soil", "walnut")
    if v.get("box"):
        it += [rect(12, 62, 156, 40, 10, v["box"]), line("M20 82 H160", dark(v["box"], 0.15), 2)]
    else:
        it += [ellipse(90, 84, 80, 20, soil)]
        for k in range(9):
            x = 16 + k * 18.5
            it += [ellipse(x, 94 - abs(k - 4) * 0.8, 10, 7, light("slate", 0.35), sw=2)]
    if winter:
        it += [path("M8 82 Q20 40 60 48 Q90 26 124 46 Q166 40 172 82 Q90 96 8 82 Z", SNOW, stroke=SNOW_LINE, sw=2.5)]
        it += [line("M50 50 v-10 M92 36 v-12 M132 46 v-10", "sage", 3), circle(92, 22, 5, mix(v["petals"][0], FROST, 0.4), sw=2)]
        return W, H, it
    R = K.Rand(v["seed"])
    kind = v["kind"]
    for k in range(v.get("n", 9)):
        x = 26 + k * (128 / max(1, v.get("n", 9) - 1)) + R.uniform(-4, 4)
        top = R.uniform(18, 40)
        base = 70 if not v.get("box") else 64
        it += [line("M%s %s V%s" % (f(x), f(base), f(top)), "leaf", 3),
               ellipse(x - 7, (base + top) / 2 + 6, 7, 4, "sage", sw=1.5)]
        col = R.choice(v["petals"])
        if kind == "tulip":
            it += [path("M%s %s q-10 -4 -9 -18 l5 5 l4 -8 l4 8 l5 -5 q1 14 -9 18 Z" % (f(x), f(top + 4)), col, sw=2)]
        elif kind == "daisy":
            it += [circle(x + 7 * math.cos(a), top + 7 * math.sin(a), 5, col, sw=1.5) for a in [i * 1.047 for i in range(6)]]
            it += [circle(x, top, 4.5, "butter", sw=1.5)]
        elif kind == "lavender":
            it += [ellipse(x, top + 6 - j * 6, 4, 4.5, col, sw=1.5) for j in range(4)]
        else:  # round blossoms
            it += [circle(x, top, 10, col, sw=2), flat(circle, x - 3, top - 3, 3.5, fill=light(col, 0.5))]
    return W, H, it


def tent(v, winter):
    W, H = 290, 230
    m = v["main"]
    it = [shadow(145, 220, 132, 8)]
    if winter:
        it += [ground_snow(145, 218, 130)]
    kind = v.get("kind", "ridge")
    if kind == "teepee":
        it += [line("M145 14 L124 3 M145 14 L166 3", "walnut", 5)]
        it += [rounded_poly([(145, 8), (262, 218), (28, 218)], 12, m)]
        for k in range(1, 4):
            it += [flat(path, "M%s %s L%s %s L%s %s L%s %s Z" % (
                f(145 - k * 28), f(8 + k * 52), f(145 + k * 28), f(8 + k * 52), f(145 + k * 31), f(8 + k * 52 + 12), f(145 - k * 31), f(8 + k * 52 + 12)),
                fill=v["stripe"])]
        it += [path("M145 96 L186 218 L104 218 Z", dark(m, 0.35)), path("M145 96 L118 218 L104 218 Z", light(m, 0.2), sw=2.5)]
        tops = [(120, 40, 50)]
    elif kind == "dome":
        it += [path("M24 218 Q24 40 145 36 Q266 40 266 218 Z", m),
               path("M60 218 Q70 60 145 40 M230 218 Q220 60 145 40", "none", stroke=dark(m, 0.2), sw=3),
               path("M100 218 Q104 120 145 116 Q186 120 190 218 Z", dark(m, 0.35)),
               flat(ellipse, 90, 90, 16, 36, fill=light(m, 0.35), extra=' opacity="0.7"')]
        tops = [(70, 54, 150)]
    else:
        it += [rounded_poly([(145, 20), (276, 218), (14, 218)], 12, m),
               path("M145 20 L200 218", "none", stroke=dark(m, 0.15), sw=2.5),
               path("M145 84 L190 218 L100 218 Z", dark(m, 0.38)),
               path("M145 84 L112 218 L96 218 Z", v.get("flap", light(m, 0.25)), sw=2.5)]
        if v.get("stripe"):
            it += [flat(path, "M145 20 L160 20 L276 210 L262 212 Z", fill=v["stripe"])]
        it += [line("M145 20 V6", "walnut", 5), path("M145 6 l24 7 l-24 7 Z", v.get("flag", "butter"), sw=2)]
        tops = [(112, 60, 66)]
    if winter:
        it += [snow_cap(x, y, w, 12) for x, y, w in tops]
    return W, H, it


def horse(v, winter):
    W, H = 200, 200
    b = v["body"]
    it = [shadow(100, 192, 86, 6)]
    if winter:
        it += [ground_snow(100, 190, 86)]
    if v.get("spring"):
        it += [rect(60, 176, 80, 14, 7, "slate")]
        it += [path("M100 176 " + " ".join("q-16 -6 0 -12 q16 -6 0 -12" for _ in range(2)), "none", stroke=outline("slate"), sw=8),
               path("M100 176 " + " ".join("q-16 -6 0 -12 q16 -6 0 -12" for _ in range(2)), "none", stroke="slate", sw=4)]
    else:
        it += [path("M12 168 Q100 204 188 168", "none", stroke=outline(v["rocker"]), sw=16),
               path("M12 168 Q100 204 188 168", "none", stroke=v["rocker"], sw=10)]
        it += [rect(48, 118, 14, 58, 6, b), rect(138, 118, 14, 58, 6, b)]
    it += [ellipse(100, 112, 64, 30, b), flat(ellipse, 86, 98, 36, 8, fill=light(b, 0.3))]
    it += [path("M150 110 Q162 60 156 36 L184 30 Q196 48 190 62 Q178 66 172 62 Q170 96 162 118 Z", b)]
    it += [path("M152 40 Q138 60 142 92 Q150 70 156 58 Z", v["mane"]), path("M160 30 l-4 -14 l12 10 Z", b, sw=2.5),
           path("M36 106 Q10 110 14 140 Q24 124 40 118 Z", v["mane"]), circle(174, 44, 3.5, "charcoal", sw=0)]
    if v.get("horn"):
        it += [path("M170 30 l4 -24 l6 24 Z", "butter", sw=2)]
    it += [rect(84, 84, 36, 14, 6, v["saddle"]), rect(76, 92, 52, 14, 7, v["saddle"])]
    if winter:
        it += [snow_cap(60, 86, 80, 9), snow_cap(152, 34, 30, 7, False)]
    return W, H, it


def picnic(v, winter):
    W, H = 310, 130
    cl = v["cloth"]
    it = [shadow(155, 118, 148, 10)]
    pts = [(40, 60), (270, 60), (300, 118), (10, 118)]
    it += [rounded_poly(pts, 12, SNOW if v.get("check") == "snow" else "snow")]
    for k in range(6):  # checks
        y0, y1 = 60 + k * 9.7, 60 + (k + 1) * 9.7
        if k % 2 == 0:
            xl0, xr0 = 40 - (y0 - 60) / 58 * 30, 270 + (y0 - 60) / 58 * 30
            xl1, xr1 = 40 - (y1 - 60) / 58 * 30, 270 + (y1 - 60) / 58 * 30
            it += [flat(path, "M%s %s L%s %s L%s %s L%s %s Z" % (f(xl0 + 4), f(y0), f(xr0 - 4), f(y0), f(xr1 - 4), f(y1), f(xl1 + 4), f(y1)),
                        fill=cl, extra=' opacity="0.55"')]
    for k in range(8):
        xt, xb = 40 + k * 230 / 7, 10 + k * 290 / 7
        it += [line("M%s 62 L%s 116" % (f(xt), f(xb)), cl, 9, extra=' opacity="0.55"')]
    it += [rounded_poly(pts, 12, "none", stroke=outline(cl), sw=3)]
    if winter:
        it += [flat(ellipse, 80, 104, 50, 9, fill=SNOW, extra=' opacity="0.85"'), flat(ellipse, 240, 74, 30, 6, fill=SNOW, extra=' opacity="0.85"')]
    bk = v["basket"]
    it += [path("M196 38 Q222 6 248 38", "none", stroke=outline(bk), sw=7), path("M196 38 Q222 6 248 38", "none", stroke=bk, sw=3.5),
           rounded_poly([(188, 40), (256, 40), (250, 84), (194, 84)], 8, bk),
           line("M194 54 H250 M196 68 H248", dark(bk, 0.2), 2), rect(184, 36, 76, 10, 5, light(bk, 0.15))]
    if v.get("teapot"):
        it += [ellipse(100, 76, 20, 15, v["teapot"]), rect(92, 56, 16, 8, 4, v["teapot"], sw=2),
               line("M80 72 q-10 -2 -12 -10 M120 70 q10 2 8 12", outline(v["teapot"]), 3), circle(140, 86, 7, "snow", sw=2)]
    else:
        it += [circle(110, 80, 12, "coral", sw=2), path("M110 68 q2 -6 6 -6", "leaf", sw=2), circle(134, 86, 10, "butter", sw=2)]
    if winter:
        it += [snow_cap(186, 38, 74, 9)]
    return W, H, it


def decoration(v, winter):
    kind = v["kind"]
    W, H = 130, 170
    it = [shadow(65, 162, 44, 5)]
    if winter:
        it += [ground_snow(65, 160, 46)]
    top = None
    if kind == "gnome":
        it += [ellipse(65, 146, 34, 16, v["coat"]), rounded_poly([(36, 150), (94, 150), (84, 96), (46, 96)], 12, v["coat"]),
               circle(65, 90, 18, "peach"), path("M44 98 Q65 150 86 98 Q65 110 44 98 Z", SNOW, stroke=SNOW_LINE, sw=2.5),
               rounded_poly([(42, 86), (88, 86), (70, 20), (60, 22)], 8, v["hat"]), circle(65, 94, 5, "coral", sw=1.5)]
        top = (48, 70, 34)
    elif kind == "birdbath":
        it += [rect(52, 80, 26, 76, 10, v["stone"]), ellipse(65, 150, 36, 10, v["stone"]),
               path("M10 58 Q65 100 120 58 Z", v["stone"]), ellipse(65, 58, 55, 12, "#DDEEF6" if winter else "sky")]
        top = (12, 58, 106)
    elif kind == "mailbox":
        it += [rect(58, 70, 14, 90, 6, "walnut"), path("M20 76 V44 Q20 18 50 18 H86 Q112 18 112 44 V76 Z", v["box"]),
               line("M50 18 Q24 18 24 44 V76", dark(v["box"], 0.2), 2.5),
               rect(110, 24, 6, 36, 3, "coral", sw=2), rect(110, 24, 18, 12, 3, "coral", sw=2)]
        top = (24, 22, 86)
    elif kind == "birdhouse":
        it += [rect(58, 90, 14, 70, 6, "walnut"), rect(28, 38, 74, 60, 8, v["box"]),
               rounded_poly([(18, 44), (65, 6), (112, 44)], 6, v["roof"]), circle(65, 62, 10, "charcoal"),
               rect(60, 78, 10, 12, 4, "walnut", sw=2)]
        top = (26, 30, 78)
    else:  # windmill
        it += [rect(60, 60, 10, 100, 5, "slate"), circle(65, 56, 8, v["box"])]
        for k in range(4):
            a = k * 90 + 20
            it += [path("M65 56 L%s %s L%s %s Z" % (f(65 + 46 * math.cos(math.radians(a))), f(56 + 46 * math.sin(math.radians(a))),
                                                    f(65 + 40 * math.cos(math.radians(a + 24))), f(56 + 40 * math.sin(math.radians(a + 24)))),
                        v["blades"][k % 2], sw=2.5)]
        it += [circle(65, 56, 7, "butter", sw=2)]
    if winter and top:
        it += [snow_cap(*top, 9)]
    return W, H, it


# --- backdrop -------------------------------------------------------------

BW = 1600


def background(winter):
    W, H = BW, 720
    sky = ("#DCE5EF", "#F3F5F8") if winter else ("#BFE3F2", "#EAF6EF")
    defs = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{0}"/>'
            '<stop offset="100%" stop-color="{1}"/></linearGradient>').format(*sky)
    it = ['<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (W, 330)]
    # the sun, the moon and the stars are the scene's own, shown by the weather and the hour
    for cx, cy, s in ((260, 70, 1.0), (720, 40, 0.8), (1040, 96, 0.9), (1480, 60, 0.7)):
        it += [path("M{0} {1} q0 -{2} {3} -{2} q{4} -{5} {6} 0 q{3} 0 {3} {2} Z".format(
            f(cx - 60 * s), f(cy + 20 * s), f(22 * s), f(26 * s), f(34 * s), f(30 * s), f(68 * s)),
            "#F4F6F8" if winter else SNOW, stroke="#C9D3DD" if winter else "#CFE2EA", sw=2.5)]
    hill1, hill2 = ("#EEF2F6", "#E2E9F0") if winter else (light("sage", 0.3), "sage")
    it += [path("M0 250 Q200 170 420 220 Q640 150 900 210 Q1150 160 1380 205 Q1500 180 1600 200 V330 H0 Z", hill1, stroke=mix(hill1, INK, 0.2))]
    for x, r in ((180, 26), (230, 34), (620, 30), (1180, 28), (1230, 22), (1450, 30)):
        col = "#DDE6EC" if winter else "leaf"
        it += [circle(x, 222 - r * 0.6, r, col, stroke=mix(col, INK, 0.3), sw=2.5)]
    it += [path("M0 270 Q300 220 640 262 Q960 230 1280 262 Q1450 246 1600 256 V330 H0 Z", hill2, stroke=mix(hill2, INK, 0.25))]
    # the picket fence along the back of the lawn
    fence = "#FFF8EC" if not winter else "#F6F3EE"
    it += [rect(-10, 262, W + 20, 12, 5, fence), rect(-10, 292, W + 20, 12, 5, fence)]
    for x in range(10, W, 44):
        it += [path("M%s 316 V256 L%s 244 L%s 256 V316 Z" % (f(x), f(x + 12), f(x + 24)), fence)]
        if winter:
            it += [snow_cap(x - 1, 254, 26, 6, False)]
    if winter:
        it += [snow_cap(-10, 262, W + 20, 5, False)]
    # the lawn
    lawn = "#F4F7FA" if winter else "#B5DCA5"
    it += [rect(-10, 308, W + 20, 430, 0, lawn, stroke=mix(lawn, INK, 0.2))]
    band = "#E6EDF4" if winter else "#A8D398"
    for y0, h in ((356, 44), (452, 56), (572, 66)):
        it += [flat(path, "M-10 %s Q800 %s %s %s V%s Q800 %s -10 %s Z" % (
            f(y0), f(y0 - 16), f(W + 10), f(y0), f(y0 + h), f(y0 + h - 16), f(y0 + h)), fill=band)]
    # stepping stones to the door at the back
    R = K.Rand(17)
    for k in range(7):
        y = 700 - k * 58
        x = 800 + math.sin(k * 0.9) * 60
        s = 1 - k * 0.08
        stone = "#E3E8EE" if winter else "#E8DCCB"
        it += [ellipse(x, y, 46 * s, 14 * s, stone, stroke=mix(stone, INK, 0.3), sw=2.5)]
    for _ in range(40):
        x, y = R.uniform(20, W - 20), R.uniform(330, 700)
        if winter:
            it += [flat(ellipse, x, y, 10, 3, fill="#DCE5EE")]
        else:
            it += [line("M%s %s l-4 -10 M%s %s l0 -12 M%s %s l4 -10" % (f(x), f(y), f(x + 4), f(y), f(x + 8), f(y)), dark(lawn, 0.25), 2)]
    return W, H, it, defs


def front(winter):
    """The hedge framing the bottom corners, for the area's front layer; drawn
    on the whole screen so it stands at the garden's origin like the lawn."""
    W, H = BW, 720
    it = []
    g1, g2 = ("#D9E4DC", "#C8D8CD") if winter else ("leaf", "sage")
    for side in (0, 1):
        blobs = [(70, 640, 120), (200, 690, 90), (20, 520, 90), (260, 740, 80), (300, 660, 60)]
        for cx, cy, r in blobs:
            x = cx if side == 0 else W - cx
            it += [circle(x, cy, r, g1 if r > 80 else g2)]
            if winter:
                it += [snow_cap(x - r * 0.7, cy - r * 0.62, r * 1.4, 16)]
            else:
                it += [flat(circle, x - r * 0.35, cy - r * 0.4, r * 0.2, fill=light(g1, 0.3))]
        if not winter:
            for bx, by, col in ((120, 560, "coral"), (180, 610, "butter"), (60, 600, "rose"), (260, 630, "coral")):
                x = bx if side == 0 else W - bx
                it += [circle(x, by, 9, col, sw=2), circle(x, by, 3.5, "butter" if col != "butter" else "coral", stroke="none")]
    if winter:
        for x in range(300, W - 300, 120):
            it += [path("M%s 724 Q%s 692 %s 700 Q%s 684 %s 724 Z" % (f(x - 10), f(x + 20), f(x + 60), f(x + 100), f(x + 130)),
                        SNOW, stroke=SNOW_LINE, sw=2.5)]
    else:
        for x in range(300, W - 300, 36):
            it += [path("M%s 724 q4 -20 10 -26 q2 12 4 14 q6 -14 14 -20 q-2 16 2 32 Z" % f(x), "#9CCB8C", sw=2)]
    return W, H, it


# --- catalogue ------------------------------------------------------------

# Slots: (x, y, layerOrder). Back row along the fence, two lamp spots in front
# of it, the middle lawn and the front row near the player.
SLOTS = [
    (-5.3, 0.15, 8), (-3.2, 0.45, 10), (0.0, 0.55, 9), (3.2, 0.45, 10), (5.3, 0.15, 8),
    (-4.6, -1.0, 20), (-1.65, -1.1, 21), (1.65, -1.1, 21), (4.6, -1.0, 20),
    (-5.3, -2.45, 30), (-2.95, -2.55, 31), (0.0, -2.75, 32), (2.95, -2.55, 31), (5.3, -2.45, 30),
    (-1.75, 0.15, 14), (1.75, 0.15, 14),
]

SEAT = [("sitting", -0.5, 0.82, 1), ("lying", 0.45, 0.82, 1)]

TYPES = [
    T(0, "BapBenh", "seesaw", seesaw, [
        dict(name="Honey Seesaw", cost=300, plank="caramel", base="walnut", seat="cream", handle="cocoa"),
        dict(name="Rainbow Seesaw", cost=600, plank="coral", base="sky", seat="butter", handle="mint"),
        dict(name="Mint Seesaw", cost=900, plank="mint", base="cream", seat="lavender", handle="caramel"),
    ], slots=[5, 8], cats=[("sitting", -1.25, 0.72, 1), ("playing", 1.05, 0.45, 1)], multi_cat=True,
      visitors=[("Monkey", 1.2, 0.42, 2), ("Raccoon", -1.2, 0.72, 2)]),
    T(1, "Big", "big", big, [
        dict(name="Twin Rope Swing", cost=1200, kind="swing", wood="caramel", rope="walnut", seat="coral",
             cats=[("sitting", -0.5, 0.86, 1), ("sleeping", 0.5, 0.86, 1)], visitors=[("Monkey", -1.35, 0.05, 2), ("Squirrel", 1.35, 0.05, 2)],
             humans=[("sit", -0.5, 0.9, 2), ("sit", 0.5, 0.9, 2)]),
        dict(name="Lazy Hammock", cost=1600, kind="hammock", wood="walnut", cloth="sky", pillow="butter",
             cats=[("sleeping", 0.35, 0.7, 1)], visitors=[("Sloth", -0.35, 0.75, 2)], humans=[("sit_floor", -0.3, 0.72, 2)]),
        dict(name="Lily Pond", cost=2000, kind="pond", stone="cream", water="sky", lily="rose", reeds=True,
             cats=[("sitting", -1.5, 0.25, 3)], visitors=[("Swan", 0.1, 0.62, 1), ("Penguin", 1.3, 0.35, 3)], humans=[("stand", -1.3, 0.2, 3)]),
        dict(name="Canopy Swing Seat", cost=2600, kind="canopy", frame="snow", cloth="coral", seat="cream", cushion="mint",
             cats=[("lying", 0.0, 1.12, 1)], visitors=[("Bear", 0.55, 1.12, 2)], humans=[("sit", -0.55, 1.12, 2), ("sit", 0.55, 1.12, 2)]),
        dict(name="Snow Friend", cost=500, kind="snowman", scarf="coral", hat="charcoal",
             cats=[("playing", 0.95, 0.05, 1)], visitors=[("SeaLion", -0.95, 0.05, 1), ("Penguin", 0.9, 0.05, 2)],
             humans=[("stand", -0.85, 0.05, 2)]),
    ], slots=[2, 5, 8], clears={2: [14, 15]}),
    T(2, "BuNhin", "scarecrow", scarecrow, [
        dict(name="Straw Scarecrow", cost=200, shirt="sky", hat="caramel", band="coral"),
        dict(name="Patchwork Scarecrow", cost=400, shirt="coral", hat="walnut", band="butter", patch="mint"),
        dict(name="Sunny Scarecrow", cost=650, shirt="mint", hat="butter", band="lavender", patch="rose"),
    ], slots=[3, 1, 0, 4], visitors=[("Seagull", -0.62, 1.6, 2), ("Butterfly1", 0.6, 2.1, 2)], scale=0.9),
    T(3, "Cay", "tree", tree, [
        dict(name="Apple Tree", cost=0, kind="blob", leaf="leaf", fruit="coral", fruit_n=9, seed=4),
        dict(name="Round Oak", cost=300, kind="round", leaf="sage"),
        dict(name="Little Pine", cost=450, kind="pine", leaf="leaf"),
        dict(name="Cherry Blossom", cost=900, kind="blob", leaf="rose", bark="cocoa", fruit="snow", fruit_n=12, seed=9),
        dict(name="Orange Tree", cost=1200, kind="round", leaf="leaf", fruit="#F7B267", fruit_n=8, seed=21),
    ], slots=[0, 4, 1, 3], cats=[("lying", -0.62, 1.58, 1)],
      visitors=[("Squirrel", 0.3, 1.3, 2), ("Monkey", -0.3, 1.2, 2), ("Butterfly2", -0.5, 2.35, 2)], scale=0.78),
    T(4, "Den", "lamp", lamp_post, [
        dict(name="Lantern Post", cost=150, kind="lantern", metal="charcoal"),
        dict(name="Globe Lamp", cost=300, kind="globe", metal="slate", vine=True),
        dict(name="Twin Garden Lamp", cost=500, kind="twin", metal="cocoa"),
    ], slots=[14, 15, 0, 4, 1, 3], scale=0.93),
    T(5, "GheDoi", "bench", double_bench, [
        dict(name="Park Bench", cost=400, wood="caramel", metal="charcoal"),
        dict(name="White Garden Bench", cost=700, wood="snow", metal="slate", slats=4),
        dict(name="Mint Cushion Bench", cost=1000, wood="mint", metal="cocoa", cushion="coral"),
        dict(name="Walnut Love Bench", cost=1400, wood="walnut", metal="caramel", cushion="butter", slats=4),
    ], slots=[6, 7, 5, 8], cats=SEAT, multi_cat=True, humans=[("sit", -0.55, 0.6, 2), ("sit", 0.55, 0.6, 2)],
      visitors=[("Cat", 0.5, 0.82, 2), ("Bear", -0.45, 0.82, 2)]),
    T(6, "GheDon", "chair", single_chair, [
        dict(name="Slatted Chair", cost=120, wood="caramel"),
        dict(name="Wicker Chair", cost=260, wood="butter", kind="round", cushion="coral"),
        dict(name="Striped Deck Chair", cost=380, wood="walnut", kind="deck", cloth="sky"),
    ], slots=[6, 7, 9, 13, 10, 12], cats=[("sitting", 0.0, 0.66, 1)], visitors=[("Rabbit", 0.0, 0.66, 2)]),
    T(7, "Hoa", "flowers", flower_bed, [
        dict(name="Tulip Patch", cost=60, kind="tulip", petals=["coral", "rose"], seed=3),
        dict(name="Daisy Border", cost=120, kind="daisy", petals=["snow", "butter"], seed=7),
        dict(name="Lavender Row", cost=180, kind="lavender", petals=["lavender", "#B7A2DA"], seed=11, n=11),
        dict(name="Rose Planter", cost=260, kind="round", petals=["coral", "rose", "snow"], seed=19, box="caramel"),
    ], slots=[9, 13, 14, 15, 10, 12, 11],
      visitors=[("Bee", -0.3, 0.95, 2), ("Butterfly1", 0.35, 1.1, 2), ("Butterfly2", 0.0, 1.25, 2)]),
    T(8, "Leu", "tent", tent, [
        dict(name="Camping Tent", cost=500, main="coral", flag="butter"),
        dict(name="Sky Stripe Tent", cost=800, main="sky", stripe="snow", flag="coral"),
        dict(name="Story Teepee", cost=1100, kind="teepee", main="cream", stripe="coral"),
        dict(name="Mint Dome Tent", cost=1400, kind="dome", main="mint"),
    ], slots=[1, 3, 2], clears={2: [14, 15]},
      cats=[("sleeping", 0.0, 0.08, 1), ("sitting", 1.05, -0.02, 2)], multi_cat=True,
      visitors=[("Rabbit", -0.95, 0.0, 2), ("Raccoon", 0.95, 0.0, 3)]),
    T(9, "Ngua", "horse", horse, [
        dict(name="Rocking Pony", cost=350, body="caramel", mane="walnut", rocker="cocoa", saddle="coral"),
        dict(name="Spring Pony", cost=600, body="sky", mane="snow", saddle="butter", spring=True),
        dict(name="Rainbow Unicorn", cost=1000, body="snow", mane="rose", rocker="lavender", saddle="mint", horn=True),
    ], slots=[7, 6, 5, 8], cats=[("sitting", 0.0, 1.1, 1)], humans=[("sit", 0.0, 1.0, 2)],
      visitors=[("Monkey", 0.0, 1.1, 2)]),
    T(10, "Picnic", "picnic", picnic, [
        dict(name="Coral Picnic", cost=450, cloth="coral", basket="caramel"),
        dict(name="Blue Check Picnic", cost=750, cloth="sky", basket="walnut"),
        dict(name="Tea Party Picnic", cost=1100, cloth="mint", basket="butter", teapot="rose"),
    ], slots=[11, 10, 12], clears={11: [10, 12], 10: [11], 12: [11]},
      cats=[("lying", -0.95, 0.3, 1), ("sitting", 0.95, 0.22, 2)], multi_cat=True,
      humans=[("sit_floor", -0.6, 0.28, 2), ("sit_floor", 0.3, 0.28, 2)],
      visitors=[("Bear", -0.2, 0.32, 2), ("Raccoon", 1.3, 0.3, 2), ("Mouse", 0.65, 0.45, 3), ("Squirrel", -1.2, 0.25, 2)]),
    T(11, "TrangTri", "decoration", decoration, [
        dict(name="Garden Gnome", cost=100, kind="gnome", coat="sky", hat="coral"),
        dict(name="Stone Birdbath", cost=220, kind="birdbath", stone="cream"),
        dict(name="Cottage Mailbox", cost=300, kind="mailbox", box="mint"),
        dict(name="Bird House", cost=380, kind="birdhouse", box="butter", roof="coral"),
        dict(name="Pinwheel", cost=160, kind="windmill", box="slate", blades=["coral", "sky"]),
    ], slots=[10, 12, 9, 13, 0, 4],
      visitors=[("Seagull", 0.3, 1.3, 2), ("Mouse", 0.55, 0.05, 2)]),
]

TABS = [
    ("Trees & Flowers", ["Cay", "Hoa"]),
    ("Seats", ["GheDoi", "GheDon", "Picnic"]),
    ("Play", ["BapBenh", "Ngua", "Leu", "Big"]),
    ("Decor", ["Den", "BuNhin", "TrangTri"]),
]


def main():
    out = []
    for winter in (False, True):
        sfx = "_snow" if winter else ""
        out.append(emit("garden/background/background%s.svg" % sfx, background(winter)))
        out.append(emit("garden/background/front%s.svg" % sfx, front(winter)))
    scene = {"bgIcons": ["garden/background/background", "garden/background/background_snow"],
             "frontIcons": ["garden/background/front", "garden/background/front_snow"]}
    out.append(build_area("garden", "Garden", SLOTS, TYPES, TABS, scene, winter_art=True))
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
