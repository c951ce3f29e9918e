"""Bedroom furniture and content/areas/bedroom.json (slots, shop data, seats).

The room itself is the shared wall and floor patterns with the lounge's
skirting; everything here stands in it.
"""
import math
from svgkit import *  # noqa: F401,F403
import svgkit as K
from areakit import T, build_area
from lounge import emit, legs, pot


def bed(v, winter=False):
    W, H = 400, 230
    fr, du = v["frame"], v["duvet"]
    it = [shadow(200, 222, 180, 8)]
    it += legs([34, 366], 196, 26, 14, dark(fr, 0.15))
    if v.get("arch"):
        it += [path("M20 150 V70 Q20 14 200 10 Q380 14 380 70 V150 Z", fr)]
    else:
        it += [rect(20, 24, 360, 130, 22, fr)]
    it += [flat(rect, 34, 32, 230, 8, 4, fill=light(fr, 0.3))]
    if v.get("buttons"):
        it += [circle(x, y, 4, dark(fr, 0.2), sw=0) for x in range(70, 340, 52) for y in (60, 96)]
    it += [rect(30, 128, 340, 44, 14, "snow")]  # mattress
    it += [rect(62, 96, 120, 50, 20, v["pillow"]), rect(218, 96, 120, 50, 20, v["pillow"])]
    it += [path("M22 150 Q200 128 378 150 L382 196 Q200 210 18 196 Z", du)]
    it += [path("M22 150 Q200 128 378 150 L379 164 Q200 144 21 164 Z", light(du, 0.35), sw=2.5)]
    if v.get("pattern") == "hearts":
        it += [flat(path, heart_d(x, 182, 7), fill=dark(du, 0.12)) for x in range(70, 340, 54)]
    elif v.get("pattern") == "stars":
        it += [flat(rounded_poly, star_d(x, 182, 9, 4), 1.5, fill=light(du, 0.45)) for x in range(70, 340, 54)]
    elif v.get("pattern") == "stripes":
        it += [line("M%s 158 Q%s 180 %s 200" % (f(x), f(x + 4), f(x)), dark(du, 0.1), 6) for x in range(60, 360, 40)]
    if v.get("throw"):
        it += [path("M250 142 Q330 136 380 150 L382 198 Q330 204 262 200 Z", v["throw"], sw=2.5)]
    return W, H, it


def bench(v, winter=False):
    W, H = 230, 110
    m = v["main"]
    it = [shadow(115, 102, 100, 6)]
    it += legs([30, 200], 70, 30, 12, v["wood"])
    it += [rect(14, 30, 202, 48, 16, m), flat(rect, 24, 34, 140, 6, 3, fill=light(m, 0.3))]
    if v.get("tufted"):
        it += [circle(x, 54, 3.5, dark(m, 0.25), sw=0) for x in (55, 95, 135, 175)]
    if v.get("storage"):
        it += [rect(30, 58, 170, 14, 6, dark(m, 0.1), sw=2), rect(102, 60, 26, 8, 4, "butter", sw=1.5)]
    return W, H, it


def armchair(v, winter=False):
    W, H = 170, 180
    m = v["main"]
    it = [shadow(85, 172, 72, 6)]
    it += legs([34, 136], 148, 22, 12, v.get("wood", "walnut"))
    if v.get("wing"):
        it += [path("M26 120 V44 Q26 10 85 10 Q144 10 144 44 V120 Z", m)]
    else:
        it += [rect(30, 20, 110, 100, 30, m)]
    it += [flat(rect, 40, 26, 70, 7, 3.5, fill=light(m, 0.3))]
    it += [rect(26, 104, 118, 48, 16, dark(m, 0.05)), rect(38, 98, 94, 24, 12, light(m, 0.12))]
    it += [rect(6, 80, 36, 72, 16, m), rect(128, 80, 36, 72, 16, m)]
    if v.get("pillow"):
        it += [rect(58, 62, 54, 38, 14, v["pillow"])]
    return W, H, it


def clothes_stand(v, winter=False):
    W, H = 150, 250
    w = v["wood"]
    it = [shadow(75, 244, 56, 5)]
    it += [path("M30 244 L75 206 L120 244", "none", stroke=outline(w), sw=12), path("M30 244 L75 206 L120 244", "none", stroke=w, sw=7)]
    it += [rect(10, 22, 130, 10, 5, w), rect(16, 22, 8, 222, 4, w), rect(126, 22, 8, 222, 4, w)]
    for k, col in enumerate(v["clothes"]):
        x = 30 + k * 34
        it += [path("M%s 34 q0 -8 6 -8" % f(x + 12), "none", stroke="slate", sw=2.5),
               rounded_poly([(x, 40), (x + 28, 40), (x + 34, 140 - (k % 2) * 30), (x - 6, 140 - (k % 2) * 30)], 8, col),
               rect(x - 2, 36, 32, 10, 5, dark(col, 0.1), sw=2)]
    if v.get("hat"):
        it += [ellipse(75, 16, 34, 7, v["hat"]), path("M56 16 Q58 -2 75 -2 Q92 -2 94 16 Z", v["hat"])]
    if v.get("shoes"):
        it += [ellipse(48, 236, 16, 8, v["shoes"]), ellipse(92, 236, 16, 8, v["shoes"])]
    return W, H, it


# The window's pane in its picture (pixels from the top left): x, y, width, height.
PANE = (56, 52, 208, 204)


def window_pane():
    """The day sky behind a window's pane, which the game lays under the piece."""
    grad = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#BFE3F5"/>'
            '<stop offset="100%" stop-color="#E6F5FB"/></linearGradient>')
    w, h = PANE[2], PANE[3]
    return w, h, ['<rect x="0" y="0" width="%s" height="%s" fill="url(#sky)"/>' % (f(w), f(h))], grad


def curtain(v, winter=False):
    W, H = 320, 300
    it = []
    fr = v["frame"]
    # The pane is a hole with a thin wash of the glass's colour: the game shows
    # the day's sky through it (PANE), and the bars and the glint stay in front.
    x, y, w, h = PANE
    it += [path("M40 36 H280 V272 H40 Z M%s %s V%s H%s V%s Z" % (f(x), f(y), f(y + h), f(x + w), f(y)), fr),
           flat(rect, x, y, w, h, 0, fill=v["glass"], extra=' opacity="0.3"'),
           line("M160 52 V256 M56 154 H264", fr, 8)]
    it += [flat(path, "M76 240 L110 70 L130 70 L96 240 Z", fill="#FFFFFF", extra=' opacity="0.35"')]
    it += [rect(26, 262, 268, 18, 8, light(fr, 0.1))]  # sill
    cl = v["cloth"]
    it += [rect(6, 10, 308, 14, 7, v["rod"]), circle(8, 17, 10, v["rod"]), circle(312, 17, 10, v["rod"])]
    for side in (0, 1):
        x0 = 12 if side == 0 else 308
        k = 1 if side == 0 else -1
        d = "M%s 22 H%s Q%s 150 %s 250 Q%s 274 %s 290 H%s Q%s 150 %s 22 Z" % (
            f(x0), f(x0 + k * 64), f(x0 + k * 58), f(x0 + k * 36), f(x0 + k * 30), f(x0 + k * 44), f(x0), f(x0 - k * 2), f(x0))
        it += [path(d, cl)]
        for j in (18, 36):
            it += [line("M%s 26 Q%s 150 %s 280" % (f(x0 + k * j), f(x0 + k * (j - 4)), f(x0 + k * (j - 8))), dark(cl, 0.15), 2)]
        it += [rect(x0 + k * 30 - 14, 170, 28, 12, 6, v.get("tie", light(cl, 0.3)), sw=2)]
    if v.get("valance"):
        sc = "".join("q-16 20 -32 0" for _ in range(9))
        it += [path("M6 20 H306 V34 " + sc + " Z", v["valance"])]
    return W, H, it


def desk(v, winter=False):
    W, H = 240, 200
    w = v["wood"]
    it = [shadow(120, 192, 106, 6)]
    it += [rect(20, 100, 14, 92, 6, dark(w, 0.1)), rect(206, 100, 14, 92, 6, dark(w, 0.1))]
    it += [rect(140, 106, 70, 80, 8, w), rect(148, 116, 54, 26, 6, dark(w, 0.08), sw=2), rect(148, 150, 54, 26, 6, dark(w, 0.08), sw=2),
           rect(166, 126, 18, 6, 3, "butter", sw=1.5), rect(166, 160, 18, 6, 3, "butter", sw=1.5)]
    it += [rect(8, 92, 224, 18, 8, w), flat(rect, 16, 94, 150, 4, 2, fill=light(w, 0.35))]
    kind = v.get("kind", "laptop")
    if kind == "laptop":
        it += [rounded_poly([(60, 92), (140, 92), (146, 86), (54, 86)], 3, "slate"), rect(66, 40, 68, 48, 6, "slate"),
               rect(72, 46, 56, 36, 4, v["screen"], sw=2)]
    else:
        it += [rect(56, 26, 90, 58, 8, "charcoal"), rect(62, 32, 78, 44, 5, v["screen"], sw=2), rect(94, 82, 14, 10, 3, "charcoal", sw=2),
               rect(70, 86, 60, 6, 3, "slate", sw=1.5)]
    it += [rect(176, 60, 12, 32, 5, v["lamp"], sw=2), path("M164 66 L182 40 L206 52 L190 74 Z", v["lamp"], sw=2)]
    if v.get("books"):
        it += [rect(20 + k * 10, 64 + (k % 2) * 6, 9, 28 - (k % 2) * 6, 3, col, sw=1.5) for k, col in enumerate(v["books"])]
    return W, H, it


def dress_table(v, winter=False):
    W, H = 210, 250
    w = v["wood"]
    it = [shadow(105, 242, 92, 6)]
    it += legs([28, 182], 190, 52, 12, dark(w, 0.12))
    if v.get("oval"):
        it += [ellipse(105, 70, 58, 66, w), ellipse(105, 70, 46, 54, "#E6F4F9", stroke=outline("sky"), sw=2.5)]
    else:
        it += [rect(50, 6, 110, 130, 40, w), rect(62, 18, 86, 108, 32, "#E6F4F9", stroke=outline("sky"), sw=2.5)]
    it += [flat(path, "M80 40 L100 30 L86 100 L70 106 Z", fill="#FFFFFF", extra=' opacity="0.6"')]
    it += [rect(86, 128, 38, 14, 5, dark(w, 0.1))]
    it += [rect(10, 138, 190, 60, 12, w), rect(22, 152, 76, 36, 8, v["drawer"], sw=2.5), rect(112, 152, 76, 36, 8, v["drawer"], sw=2.5),
           circle(60, 170, 4, "butter", sw=1.5), circle(150, 170, 4, "butter", sw=1.5)]
    it += [rect(30, 122, 16, 18, 5, v["bottle"], sw=2), circle(38, 118, 5, light(v["bottle"], 0.2), sw=1.5),
           rect(160, 126, 26, 14, 6, "rose", sw=2)]
    return W, H, it


def vase_flowers(v, winter=False):
    W, H = 110, 170
    it = [shadow(55, 164, 36, 5)]
    R = K.Rand(v["seed"])
    for k in range(7):
        a = math.radians(-150 + k * 20)
        x, y = 55 + 40 * math.cos(a) * 0.9, 70 + 46 * math.sin(a)
        it += [line("M55 100 Q%s %s %s %s" % (f((55 + x) / 2), f(y + 20), f(x), f(y)), "leaf", 3)]
    for k in range(7):
        a = math.radians(-150 + k * 20)
        x, y = 55 + 40 * math.cos(a) * 0.9, 70 + 46 * math.sin(a)
        col = R.choice(v["petals"])
        if v.get("tulip"):
            it += [path("M%s %s q-10 -3 -9 -18 l5 5 l4 -8 l4 8 l5 -5 q1 15 -9 18 Z" % (f(x), f(y + 6)), col, sw=2)]
        else:
            it += [circle(x, y, 11, col, sw=2), circle(x, y, 4, "butter", stroke="none")]
    vs = v["vase"]
    if v.get("jar"):
        it += [rect(30, 100, 50, 62, 12, vs), rect(26, 96, 58, 12, 6, light(vs, 0.2))]
    else:
        it += [path("M40 96 h30 q-2 14 10 30 q12 24 -6 36 h-38 q-18 -12 -6 -36 q12 -16 10 -30 Z", vs)]
    it += [flat(ellipse, 46, 132, 4, 14, fill=light(vs, 0.4))]
    return W, H, it


def wall_rack(v, winter=False):
    W, H = 250, 120
    w = v["wood"]
    it = [rect(40, 86, 12, 26, 4, dark(w, 0.2)), rect(198, 86, 12, 26, 4, dark(w, 0.2))]
    it += [rect(6, 76, 238, 16, 6, w), flat(rect, 12, 78, 160, 4, 2, fill=light(w, 0.35))]
    for k, col in enumerate(v.get("books", [])):
        it += [rect(20 + k * 13, 40 + (k % 2) * 6, 11, 36 - (k % 2) * 6, 3, col, sw=2)]
    if v.get("jar"):
        it += [rect(120, 46, 30, 30, 8, "#E6F4F9", stroke=outline("sky"), sw=2), circle(130, 62, 5, v["jar"], sw=1.5), circle(140, 56, 5, v["jar"], sw=1.5)]
    if v.get("plant"):
        it += pot(196, 56, 30, 20, v["plant"]) + [circle(204, 46, 10, "sage"), circle(220, 44, 10, "sage"), circle(212, 34, 9, "leaf")]
        it += [path("M198 76 q-6 18 2 34 M226 76 q8 16 2 30", "none", stroke="leaf", sw=3)]
    if v.get("frame"):
        it += [rect(84, 34, 36, 42, 5, v["frame"], sw=2), rect(90, 40, 24, 30, 3, "rose", sw=1.5), path(heart_d(102, 54, 6), "coral", sw=1.5)]
    return W, H, it


def pendant(v, winter=False):
    W, H = 130, 210
    s = v["shade"]
    glow = '<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF4C0" stop-opacity="0.75"/><stop offset="100%" stop-color="#FFF4C0" stop-opacity="0"/></radialGradient>'
    it = [line("M65 0 V120", v["cord"], 3), '<ellipse cx="65" cy="160" rx="65" ry="50" fill="url(#g)"/>']
    kind = v["kind"]
    if kind == "bell":
        it += [path("M22 170 Q22 112 65 112 Q108 112 108 170 Z", s)]
    elif kind == "globe":
        it += [circle(65, 150, 34, s)]
    elif kind == "stars":
        it += [rounded_poly(star_d(65, 150, 40, 18), 5, s)]
    else:
        it += [rounded_poly([(44, 116), (86, 116), (112, 172), (18, 172)], 8, s)]
    it += [flat(ellipse, 50, 140, 6, 14, fill=light(s, 0.4), extra=' opacity="0.8"'), circle(65, 176, 8, "#FFF4C8", stroke=outline("butter"), sw=2)]
    return W, H, it, glow


def night_stand(v, winter=False):
    W, H = 120, 150
    w = v["wood"]
    it = [shadow(60, 144, 50, 5)]
    it += legs([22, 98], 124, 18, 10, dark(w, 0.15))
    it += [rect(10, 58, 100, 70, 10, w), rect(6, 52, 108, 14, 6, dark(w, 0.08))]
    it += [rect(20, 72, 80, 22, 6, v["drawer"], sw=2), rect(20, 100, 80, 22, 6, v["drawer"], sw=2),
           circle(60, 83, 3.5, "butter", sw=1.5), circle(60, 111, 3.5, "butter", sw=1.5)]
    kind = v.get("top")
    if kind == "lamp":
        it += [rect(36, 30, 8, 24, 4, "slate", sw=2), rounded_poly([(26, 4), (54, 4), (62, 32), (18, 32)], 6, v["accent"], sw=2.5)]
    elif kind == "clock":
        it += [circle(40, 34, 17, v["accent"], sw=2.5), circle(40, 34, 12, "snow", sw=1.5), line("M40 34 V26 M40 34 h6", "cocoa", 2),
               circle(28, 18, 5, v["accent"], sw=2), circle(52, 18, 5, v["accent"], sw=2)]
    elif kind == "books":
        it += [rect(20, 40, 46, 12, 4, v["accent"], sw=2), rect(24, 30, 38, 10, 3, "sky", sw=2), rect(78, 30, 18, 22, 6, "snow", sw=2)]
    return W, H, it


def floor_plant(v, winter=False):
    W, H = 120, 230
    it = [shadow(60, 224, 42, 5)]
    g = v.get("leaf", "leaf")
    kind = v["kind"]
    if kind == "palm":
        for a in (-70, -40, -12, 14, 44, 72):
            rad = math.radians(a - 90)
            x2, y2 = 60 + 70 * math.cos(rad), 150 + 100 * math.sin(rad) * 0.9
            it += [path("M60 156 Q%s %s %s %s Q%s %s 60 156 Z" % (f(60 + 40 * math.cos(rad) - 12), f(150 + 60 * math.sin(rad)), f(x2), f(y2),
                                                               f(60 + 40 * math.cos(rad) + 12), f(150 + 60 * math.sin(rad))), g),
                   line("M60 156 L%s %s" % (f(x2), f(y2)), dark(g, 0.25), 2)]
    elif kind == "fiddle":
        it += [rect(56, 60, 8, 106, 4, "walnut", sw=2)]
        for x, y, a in ((40, 70, -30), (80, 60, 30), (36, 110, -40), (84, 104, 36), (60, 36, 0), (44, 146, -50), (78, 140, 50)):
            it += [ellipse(x, y, 20, 26, g, extra=' transform="rotate(%s %s %s)"' % (f(a), f(x), f(y)))]
    else:  # hanging ivy over a stand
        it += [rect(30, 100, 60, 10, 4, "walnut", sw=2), rect(36, 108, 8, 112, 4, "walnut", sw=2), rect(76, 108, 8, 112, 4, "walnut", sw=2)]
        it += pot(34, 72, 52, 30, v["pot"])
        for x0, k in ((34, -1), (86, 1)):
            it += [path("M%s 80 q%s 40 %s 110" % (f(x0), f(k * 16), f(k * 6)), "none", stroke=g, sw=3)]
            it += [ellipse(x0 + k * (6 + j % 2 * 8), 96 + j * 20, 8, 5, "sage", sw=2) for j in range(5)]
        it += [circle(x, y, 14, g) for x, y in ((44, 66), (60, 58), (76, 66))]
        return W, H, it
    it += pot(28, 160, 64, 58, v["pot"])
    return W, H, it


def rug(v, winter=False):
    W, H = 440, 130
    m = v["main"]
    it = []
    shape = v.get("shape", "round")
    if shape == "round":
        it += [ellipse(220, 65, 208, 58, m), ellipse(220, 65, 176, 44, "none", stroke=v["accent"], sw=5),
               ellipse(220, 65, 120, 28, light(m, 0.2), sw=2.5), flat(path, heart_d(220, 64, 14), fill=v["accent"])]
    elif shape == "cloud":
        for cx, r in ((80, 46), (150, 56), (220, 60), (290, 56), (360, 46)):
            it += [ellipse(cx, 66, r + 10, 52, m)]
        it += [flat(ellipse, 220, 70, 190, 40, fill=m)]
        it += [flat(circle, x, 66, 7, fill=v["accent"]) for x in (120, 180, 240, 300)]
    elif shape == "paw":
        for dx, y in ((-150, 44), (-54, 26), (54, 26), (150, 44)):  # toes
            it += [ellipse(220 + dx, y, 44, 22, m), flat(ellipse, 220 + dx, y + 2, 22, 10, fill=v["accent"])]
        it += [ellipse(220, 92, 150, 34, m), flat(ellipse, 220, 94, 80, 18, fill=v["accent"])]
    else:  # striped runner with fringe
        it += [line(" ".join("M%s 14 v-10 M%s 116 v10" % (f(x), f(x)) for x in range(30, 420, 14)), outline(m), 2)]
        it += [rect(16, 14, 408, 102, 18, m)]
        it += [flat(rect, 36 + k * 64, 26, 30, 78, 8, fill=v["accent"]) for k in range(6)]
    return W, H, it


def toy(v, winter=False):
    kind = v["kind"]
    if kind == "tower":
        W, H = 170, 240
        p, s = v["post"], v["pad"]
        it = [shadow(85, 232, 76, 6)]
        it += [rect(14, 196, 142, 34, 12, s)]
        it += [rect(38, 100, 26, 100, 8, p), rect(106, 30, 26, 170, 8, p)]
        for y in range(110, 196, 14):
            it += [line("M40 %s h22" % f(y), dark(p, 0.2), 2)]
        it += [rect(14, 92, 80, 20, 10, s), rect(72, 18, 88, 20, 10, s)]
        it += [path("M30 112 v30", "none", stroke="slate", sw=2), circle(30, 148, 8, v["ball"], sw=2)]
        return W, H, it
    if kind == "basket":
        W, H = 170, 120
        b = v["basket"]
        it = [shadow(85, 112, 74, 6)]
        for cx, cy, col in ((58, 44, v["yarn"][0]), (100, 40, v["yarn"][1]), (80, 30, v["yarn"][2])):
            it += [circle(cx, cy, 22, col), line("M%s %s q14 6 26 -4 M%s %s q14 10 30 0" % (f(cx - 16), f(cy - 6), f(cx - 18), f(cy + 6)), dark(col, 0.2), 2)]
        it += [rounded_poly([(16, 50), (154, 50), (140, 110), (30, 110)], 14, b)]
        for y in (66, 84, 100):
            it += [line("M24 %s H146" % f(y), dark(b, 0.2), 2)]
        it += [path("M130 104 q30 6 32 -12", "none", stroke=v["yarn"][0], sw=3)]
        return W, H, it
    # toy chest
    W, H = 180, 140
    b = v["box"]
    it = [shadow(90, 132, 80, 6)]
    it += [rect(14, 44, 152, 84, 14, b), path("M10 50 Q10 16 90 16 Q170 16 170 50 Z", dark(b, 0.06)),
           rect(74, 40, 32, 20, 6, "butter", sw=2)]
    it += [flat(path, heart_d(50, 88, 11), fill=light(b, 0.35)), flat(rounded_poly, star_d(130, 88, 13, 6), 2, fill=light(b, 0.35))]
    it += [circle(150, 20, 12, v["ball"], sw=2.5), line("M141 14 q9 10 18 0", "snow", 2.5)]
    return W, H, it


def wardrobe(v, winter=False):
    W, H = 210, 320
    w = v["wood"]
    it = [shadow(105, 312, 94, 6)]
    it += legs([32, 178], 290, 20, 12, dark(w, 0.2))
    it += [rect(12, 22, 186, 274, 12, w), rect(4, 12, 202, 20, 8, dark(w, 0.08))]
    it += [rect(24, 44, 76, 196, 8, v["door"]), rect(110, 44, 76, 196, 8, v["door"])]
    if v.get("mirror"):
        it += [rect(34, 58, 56, 150, 24, "#E6F4F9", stroke=outline("sky"), sw=2.5), flat(path, "M48 80 L70 68 L56 160 L44 170 Z", fill="#FFFFFF", extra=' opacity="0.6"')]
    if v.get("carve"):
        it += [rect(122, 58, 52, 80, 8, "none", stroke=dark(v["door"], 0.18), sw=2.5), rect(122, 150, 52, 76, 8, "none", stroke=dark(v["door"], 0.18), sw=2.5)]
    it += [rect(92, 130, 6, 28, 3, "butter", sw=1.5), rect(112, 130, 6, 28, 3, "butter", sw=1.5)]
    it += [rect(24, 248, 162, 38, 8, dark(v["door"], 0.05)), rect(90, 262, 30, 8, 4, "butter", sw=1.5)]
    return W, H, it


# --- catalogue ------------------------------------------------------------

# (x, y, layerOrder). Wall pieces first, then the pieces along the back wall,
# the bed, and the open floor towards the player.
SLOTS = [
    (-5.3, -0.8, 10),   # 0 back left corner
    (-2.85, 1.15, 3),   # 1 window left
    (3.9, 1.15, 3),     # 2 window right
    (0.3, 1.85, 4),     # 3 shelf over the bed
    (-1.05, 2.65, 4),   # 4 ceiling lamp left
    (1.75, 2.65, 4),    # 5 ceiling lamp right
    (-2.2, -0.85, 11),  # 6 beside the bed, left
    (0.3, -1.45, 14),   # 7 the bed
    (2.8, -0.85, 11),   # 8 beside the bed, right
    (4.25, -0.8, 10),   # 9 back right
    (5.85, -0.9, 10),   # 10 right corner
    (0.3, -2.75, 6),    # 11 the rug
    (-4.2, -2.25, 20),  # 12 floor left
    (0.3, -2.4, 21),    # 13 foot of the bed
    (4.3, -2.25, 20),   # 14 floor right
    (-5.8, -3.1, 30),   # 15 front left
    (5.85, -3.1, 30),   # 16 front right
    (-2.45, -3.05, 25), # 17 front, left of the rug
    (3.0, -3.05, 25),   # 18 front, right of the rug
]

BOOKS = ["coral", "sky", "butter", "mint", "lavender"]

TYPES = [
    T(0, "Bed", "bed", bed, [
        dict(name="Honey Double Bed", cost=800, frame="caramel", duvet="sky", pillow="snow"),
        dict(name="Peach Heart Bed", cost=1400, frame="peach", duvet="coral", pillow="cream", pattern="hearts", arch=True),
        dict(name="Starry Night Bed", cost=2000, frame="lavender", duvet="#8E9CCB", pillow="butter", pattern="stars", buttons=True),
        dict(name="Walnut Cosy Bed", cost=2800, frame="walnut", duvet="mint", pillow="snow", pattern="stripes", throw="butter", arch=True),
    ], slots=[7], cats=[("sleeping", 0.0, 0.26, 2), ("lying", -1.2, 0.26, 2), ("sitting", 1.65, 0.3, 2)], multi_cat=True,
      humans=[("bed", -0.78, 0.81, 2), ("bed", 0.78, 0.81, 2)], visitors=[("Bear", 0.1, 0.4, 3), ("Sloth", -1.2, 0.4, 3)]),
    T(1, "Benches", "bench", bench, [
        dict(name="Cream Foot Bench", cost=250, main="cream", wood="caramel"),
        dict(name="Tufted Rose Bench", cost=450, main="rose", wood="walnut", tufted=True),
        dict(name="Mint Storage Bench", cost=650, main="mint", wood="cocoa", storage=True),
    ], slots=[13, 12, 14], cats=[("lying", -0.35, 0.72, 1), ("sitting", 0.6, 0.72, 1)], multi_cat=True,
      visitors=[("Rabbit", 0.0, 0.72, 2)]),
    T(2, "Chair", "armchair", armchair, [
        dict(name="Sky Armchair", cost=350, main="sky", pillow="butter"),
        dict(name="Wing Reading Chair", cost=650, main="sage", wing=True, wood="cocoa"),
        dict(name="Coral Snuggle Chair", cost=900, main="coral", pillow="cream", wing=True),
    ], slots=[12, 14], cats=[("sleeping", 0.0, 0.58, 2)], humans=[("sit", 0.0, 0.6, 2)], visitors=[("Raccoon", 0.0, 0.62, 2)]),
    T(3, "ClothesStand", "clothes_stand", clothes_stand, [
        dict(name="Honey Clothes Rail", cost=200, wood="caramel", clothes=["sky", "coral", "butter"]),
        dict(name="Walnut Hat Rail", cost=380, wood="walnut", clothes=["lavender", "mint", "rose"], hat="coral"),
        dict(name="Snow Boutique Rail", cost=550, wood="snow", clothes=["coral", "butter", "sky"], hat="lavender", shoes="coral"),
    ], slots=[10, 0, 9, 6], cats=[("playing", 0.62, 0.0, 2)], visitors=[("Monkey", -0.2, 1.6, 2)]),
    T(4, "Curtain", "window", curtain, [
        dict(name="Cream Curtains", cost=0, frame="snow", glass="#D6EEF7", cloth="cream", rod="caramel"),
        dict(name="Rose Valance Curtains", cost=300, frame="snow", glass="#D6EEF7", cloth="rose", rod="walnut", valance="coral"),
        dict(name="Night Sky Window", cost=500, frame="cream", glass="#9AA7D6", cloth="lavender", rod="cocoa"),
        dict(name="Mint Garden Window", cost=700, frame="cream", glass="#CFEBD9", cloth="mint", rod="caramel", valance="sage"),
    ], slots=[1, 2], cats=[("sitting", -0.3, -1.2, 1)], visitors=[("Butterfly2", 0.35, -0.6, 1)]),
    T(5, "Desktop", "desk", desk, [
        dict(name="Study Desk", cost=500, wood="caramel", screen="sky", lamp="butter"),
        dict(name="Walnut Writing Desk", cost=900, wood="walnut", screen="mint", lamp="coral", books=BOOKS[:3]),
        dict(name="Snow Gamer Desk", cost=1400, wood="snow", screen="lavender", lamp="sky", kind="monitor", books=BOOKS[2:]),
    ], slots=[9, 0, 14, 12], cats=[("lying", 0.7, 1.1, 1)], humans=[("sit", -0.35, 0.5, -3)], visitors=[("Mouse", 0.25, 1.1, 2)]),
    T(6, "DressTable", "dress_table", dress_table, [
        dict(name="Cream Vanity", cost=600, wood="cream", drawer="peach", bottle="lavender"),
        dict(name="Oval Mirror Vanity", cost=1000, wood="caramel", drawer="cream", bottle="coral", oval=True),
        dict(name="Lilac Dream Vanity", cost=1500, wood="lavender", drawer="rose", bottle="sky"),
    ], slots=[9, 0], cats=[("sitting", 0.55, 1.05, 1)], humans=[("stand", -1.25, 0.0, 2)], visitors=[("Butterfly1", -0.55, 1.2, 2)]),
    T(7, "Flower", "flowers", vase_flowers, [
        dict(name="Daisy Vase", cost=60, petals=["snow", "butter"], vase="sky", seed=2),
        dict(name="Rose Jar", cost=140, petals=["coral", "rose"], vase="cream", jar=True, seed=5),
        dict(name="Tulip Vase", cost=220, petals=["lavender", "coral", "butter"], vase="mint", tulip=True, seed=9),
    ], slots=[17, 18, 15, 16, 6, 8, 10], visitors=[("Bee", -0.2, 1.2, 2), ("Butterfly1", 0.3, 1.4, 2)]),
    T(8, "Rack", "wall_shelf", wall_rack, [
        dict(name="Honey Wall Shelf", cost=150, wood="caramel", books=BOOKS[:4]),
        dict(name="Walnut Keepsake Shelf", cost=300, wood="walnut", books=BOOKS[1:3], frame="butter", jar="coral"),
        dict(name="Snow Ivy Shelf", cost=450, wood="snow", books=BOOKS[3:], frame="coral", plant="cream"),
    ], slots=[3, 2, 1], cats=[("lying", -0.3, 0.4, 1)], visitors=[("Squirrel", 0.7, 0.4, 2)]),
    T(9, "Light", "pendant", pendant, [
        dict(name="Bell Pendant", cost=120, kind="bell", shade="butter", cord="cocoa"),
        dict(name="Globe Pendant", cost=220, kind="globe", shade="snow", cord="slate"),
        dict(name="Cone Pendant", cost=300, kind="cone", shade="mint", cord="walnut"),
        dict(name="Star Lantern", cost=420, kind="stars", shade="lavender", cord="cocoa"),
    ], slots=[4, 5]),
    T(10, "NightStand", "night_stand", night_stand, [
        dict(name="Honey Nightstand", cost=150, wood="caramel", drawer="cream"),
        dict(name="Lamp Nightstand", cost=280, wood="walnut", drawer="caramel", top="lamp", accent="butter"),
        dict(name="Alarm Nightstand", cost=380, wood="snow", drawer="sky", top="clock", accent="coral"),
        dict(name="Story Nightstand", cost=450, wood="mint", drawer="snow", top="books", accent="lavender"),
    ], slots=[6, 8], cats=[("sitting", 0.25, 0.95, 1)], visitors=[("Mouse", -0.3, 0.95, 2)]),
    T(11, "Plant", "plant", floor_plant, [
        dict(name="Parlour Palm", cost=90, kind="palm", pot="coral"),
        dict(name="Fiddle Leaf", cost=180, kind="fiddle", pot="cream", leaf="leaf"),
        dict(name="Ivy Stand", cost=260, kind="ivy", pot="sky", leaf="sage"),
    ], slots=[15, 16, 10, 0, 17, 18, 12], visitors=[("Butterfly1", 0.2, 1.9, 2)]),
    T(12, "Rug", "rug", rug, [
        dict(name="Round Heart Rug", cost=150, main="peach", accent="coral"),
        dict(name="Cloud Rug", cost=350, main="snow", accent="sky", shape="cloud"),
        dict(name="Paw Rug", cost=550, main="lavender", accent="rose", shape="paw"),
        dict(name="Stripe Runner", cost=750, main="mint", accent="butter", shape="runner"),
    ], slots=[11], cats=[("sleeping", -1.35, -0.05, 1), ("playing", 1.4, -0.1, 1), ("lying", 0.5, -0.15, 1)], multi_cat=True,
      visitors=[("Rabbit", -0.6, -0.05, 2), ("Penguin", 1.0, -0.05, 2), ("Mouse", 1.75, -0.1, 2)]),
    T(13, "Toy", "toy", toy, [
        dict(name="Yarn Basket", cost=100, kind="basket", basket="caramel", yarn=["coral", "sky", "butter"]),
        dict(name="Toy Chest", cost=250, kind="chest", box="sky", ball="coral"),
        dict(name="Cat Tower", cost=600, kind="tower", post="cream", pad="lavender", ball="coral",
             cats=[("sitting", 0.3, 2.1, 1), ("sleeping", -0.45, 1.4, 1), ("playing", 0.0, 0.0, 2)]),
    ], slots=[13, 12, 14, 17, 18, 15, 16], cats=[("playing", 0.55, 0.0, 1)], multi_cat=True,
      visitors=[("Mouse", -0.45, 0.0, 2)]),
    T(14, "Wardrobe", "wardrobe", wardrobe, [
        dict(name="Honey Wardrobe", cost=700, wood="caramel", door="cream"),
        dict(name="Mirror Wardrobe", cost=1200, wood="walnut", door="caramel", mirror=True, carve=True),
        dict(name="Sky Wardrobe", cost=1700, wood="sky", door="snow", mirror=True),
    ], slots=[0, 9], cats=[("sitting", -0.45, 0.0, 2)], humans=[("stand", 0.75, 0.0, 2)], visitors=[("Monkey", 0.25, 1.0, 2)]),
]

TABS = [
    ("Beds & Seats", ["Bed", "Benches", "Chair"]),
    ("Storage", ["Wardrobe", "NightStand", "DressTable", "Desktop", "Rack", "ClothesStand"]),
    ("Cosy", ["Curtain", "Light", "Rug", "Toy"]),
    ("Plants & Flowers", ["Plant", "Flower"]),
]


def main():
    scene = {"floor": {"minWidth": -8.6, "maxWidth": 8.6, "maxHeight": -0.6, "minHeight": -4.8},
             "wall": {"minWidth": -8.6, "maxWidth": 8.6, "maxHeight": 4.8, "minHeight": -0.6}}
    return [emit("bedroom/window/pane.svg", window_pane()), build_area("bedroom", "Bedroom", SLOTS, TYPES, TABS, scene)]


if __name__ == "__main__":
    for p in main():
        print(p)
