"""Rooftop pieces, the sky and parapet behind them, the name boards with the
masks of their writing areas, and content/areas/rooftop.json.

The rooftop also sells pieces of the lounge and the bedroom; those show the
same drawings as in their own rooms.
"""
import math
from svgkit import *  # noqa: F401,F403
from areakit import T, build_area
from lounge import emit, legs, pot

# --- name boards ------------------------------------------------------------

# Writing area of each board, in the board's own pixels: (x, y, w, h, radius).
BOARD_AREAS = [(30, 26, 260, 124, 14), (44, 40, 232, 118, 40), (40, 34, 240, 112, 10)]


def name_board(v, winter=False):
    W, H = 320, 270
    wood = v["wood"]
    x, y, w, h, r = BOARD_AREAS[v["shape"]]
    it = [shadow(160, 262, 130, 6)]
    it += [rect(58, 150, 18, 112, 8, dark(wood, 0.12)), rect(244, 150, 18, 112, 8, dark(wood, 0.12))]
    if v["shape"] == 1:  # round-topped frame with a little roof
        it += [path("M16 178 V84 Q16 16 160 12 Q304 16 304 84 V178 Z", wood)]
        it += [path("M6 70 Q160 -14 314 70 L306 80 Q160 6 14 80 Z", v["trim"])]
    elif v["shape"] == 2:  # chalk board with a lamp on top
        it += [rect(14, 14, 292, 156, 12, wood), rect(146, 0, 28, 16, 6, "charcoal"),
               rounded_poly([(130, 14), (190, 14), (200, 28), (120, 28)], 5, v["trim"])]
    else:
        it += [rect(12, 10, 296, 158, 16, wood), flat(rect, 22, 14, 200, 6, 3, fill=light(wood, 0.3))]
    it += [rect(x, y, w, h, r, v["panel"], stroke=dark(wood, 0.35))]
    if v.get("flowers"):
        it += [circle(px, 172, 9, col, sw=2) for px, col in ((36, "coral"), (54, "butter"), (268, "rose"), (286, "coral"))]
        it += [ellipse(px, 178, 10, 5, "sage", sw=2) for px in (44, 278)]
    if v.get("stars"):
        it += [rounded_poly(star_d(px, py, 10, 4.5), 1.5, "butter", sw=2) for px, py in ((24, 24), (296, 24))]
    return W, H, it


def board_mask(i):
    x, y, w, h, r = BOARD_AREAS[i]
    return w, h, [rect(0, 0, w, h, r, "snow", stroke="none")]


def mask_pos(i):
    """Centre of board i's writing area from the board's pivot (its shadow), in units."""
    x, y, w, h, _ = BOARD_AREAS[i]
    return [round((x + w / 2 - 160) / 100, 3), round((262 - (y + h / 2)) / 100, 3)]


# --- pieces -----------------------------------------------------------------

def climbing_plant(v, winter=False):
    W, H = 170, 330
    it = [shadow(85, 322, 70, 6)]
    tr = v["trellis"]
    for x in (30, 85, 140):
        it += [rect(x - 5, 20, 10, 270, 5, tr)]
    for y in (60, 130, 200, 260):
        it += [rect(18, y - 5, 134, 10, 5, tr)]
    g = v["leaf"]
    d = "M60 280 C20 220 110 200 70 140 C40 90 120 70 96 20"
    it += [path(d, "none", stroke=outline(g), sw=7), path(d, "none", stroke=g, sw=4)]
    d2 = "M110 280 C150 230 80 200 120 150 C150 110 90 90 120 50"
    it += [path(d2, "none", stroke=outline(g), sw=6), path(d2, "none", stroke=g, sw=3)]
    for k in range(16):
        t = k / 15
        x = 60 + 36 * math.sin(t * 9) + (k % 2) * 40
        y = 280 - t * 250
        it += [ellipse(x, y, 13, 8, "sage" if k % 3 else g, extra=' transform="rotate(%s %s %s)"' % (f(-30 + k * 23), f(x), f(y)))]
    for k, (x, y) in enumerate(((50, 100), (112, 70), (80, 180), (126, 220), (44, 240), (100, 30))):
        if v.get("blooms"):
            col = v["blooms"][k % len(v["blooms"])]
            it += [circle(x, y, 9, col, sw=2), circle(x, y, 3.5, "butter", stroke="none")]
    it += [rect(14, 276, 142, 46, 10, v["box"]), line("M24 296 H146", dark(v["box"], 0.15), 2)]
    return W, H, it


def bar_counter(v, winter=False):
    W, H = 300, 200
    w, t = v["wood"], v["top"]
    it = [shadow(150, 192, 138, 7)]
    it += [rect(50, 86, 200, 100, 10, w)]
    for k in range(5):
        it += [line("M%s 92 V180" % f(70 + k * 40), dark(w, 0.15), 2)]
    it += [rect(40, 74, 220, 20, 9, t), flat(rect, 48, 77, 150, 4, 2, fill=light(t, 0.35))]
    it += [rect(70, 48, 22, 26, 5, "#E6F4F9", stroke=outline("sky"), sw=2), rect(74, 58, 14, 14, 3, v["drink"], stroke="none"),
           rect(200, 40, 12, 34, 5, "sage", sw=2), rect(203, 30, 6, 12, 3, "sage", sw=2),
           path("M232 74 l-8 -22 h28 l-8 22 Z", "#E6F4F9", stroke=outline("sky"), sw=2)]
    for sx in (26, 274):  # stools
        it += [rect(sx - 4, 128, 8, 60, 4, "slate"), ellipse(sx, 188, 16, 4, "slate", sw=2),
               rect(sx - 22, 118, 44, 14, 7, v["stool"])]
    if v.get("awning"):
        sc = "".join("q-14 16 -28 0" for _ in range(9))
        it += [rect(36, 0, 6, 76, 3, "slate"), rect(258, 0, 6, 76, 3, "slate"),
               path("M22 0 H278 V14 " + sc + " Z", v["awning"])]
        it += [flat(rect, 22 + k * 56, 2, 28, 12, 2, fill="snow") for k in range(5)]
    return W, H, it


def billiard(v, winter=False):
    W, H = 300, 150
    w, cl = v["wood"], v["cloth"]
    it = [shadow(150, 142, 136, 7)]
    it += legs([40, 260], 90, 52, 16, dark(w, 0.1))
    it += [rounded_poly([(36, 30), (264, 30), (290, 90), (10, 90)], 14, w)]
    it += [rounded_poly([(48, 38), (252, 38), (272, 82), (28, 82)], 8, cl)]
    it += [circle(x, y, 6, "charcoal", sw=0) for x, y in ((46, 38), (254, 38), (150, 36), (28, 82), (272, 82), (150, 84))]
    balls = [(110, 60, "snow"), (180, 56, "coral"), (194, 66, "butter"), (208, 58, "sky"), (196, 48, "lavender")]
    it += [circle(x, y, 7, col, sw=2) for x, y, col in balls]
    it += [rect(10, 88, 280, 14, 6, dark(w, 0.1))]
    it += [line("M30 20 L104 58", outline(v["cue"]), 7), line("M30 20 L104 58", v["cue"], 4)]
    return W, H, it


def karaoke(v, winter=False):
    W, H = 200, 240
    b = v["body"]
    it = [shadow(100, 232, 86, 6)]
    it += [rect(20, 110, 100, 118, 12, b), circle(70, 150, 24, dark(b, 0.3)), circle(70, 150, 12, dark(b, 0.5), sw=2),
           circle(70, 204, 12, dark(b, 0.3), sw=2), rect(30, 118, 80, 10, 5, v["light"], sw=2)]
    it += [rect(26, 40, 90, 66, 8, "charcoal"), rect(32, 46, 78, 54, 5, v["screen"], sw=2),
           line("M44 64 H98 M44 78 H86", "snow", 4), circle(90, 90, 4, "butter", sw=0)]
    it += [rect(60, 102, 22, 10, 3, "charcoal", sw=2)]
    it += [line("M160 228 V90", "slate", 5), path("M140 230 L160 214 L180 230", "none", stroke="slate", sw=5),
           line("M160 94 L150 74", "slate", 5), rect(140, 52, 18, 28, 9, v["mic"], extra=' transform="rotate(-24 149 66)"'),
           circle(146, 54, 11, "slate", extra=' transform="rotate(-24 149 66)"')]
    it += [path("M176 40 q10 -10 4 -24 M186 50 q16 -16 8 -34", "none", stroke=v["light"], sw=3)]
    return W, H, it


def film(v, winter=False):
    W, H = 320, 280
    it = [shadow(160, 272, 140, 6)]
    it += [line("M40 272 L80 200 L120 272 M200 272 L240 200 L280 272", "slate", 5)]
    it += [rect(76, 140, 8, 70, 4, "slate"), rect(236, 140, 8, 70, 4, "slate")]
    it += [rect(20, 10, 280, 16, 8, v["frame"]), rect(30, 22, 260, 150, 6, v["screen"], stroke=outline("slate"))]
    pic = v["picture"]
    if pic == "fish":
        it += [ellipse(150, 100, 44, 26, "coral", sw=2.5), path("M106 100 l-26 -20 v40 Z", "coral", sw=2.5),
               circle(172, 92, 5, "charcoal", sw=0)]
        it += [circle(x, y, r, "none", stroke="snow", sw=2) for x, y, r in ((220, 60, 8), (236, 44, 5))]
    elif pic == "stars":
        it += [rounded_poly(star_d(x, y, r, r * 0.45), 2, "butter", sw=2) for x, y, r in ((100, 70, 16), (200, 110, 22), (240, 60, 12))]
        it += [circle(130, 130, 18, "snow", sw=2), flat(circle, 138, 124, 15, fill=v["screen"])]
    else:  # cat face
        it += [circle(160, 100, 46, "caramel", sw=2.5), rounded_poly([(122, 76), (126, 38), (150, 62)], 5, "caramel", sw=2.5),
               rounded_poly([(198, 76), (194, 38), (170, 62)], 5, "caramel", sw=2.5),
               circle(144, 96, 6, "charcoal", sw=0), circle(176, 96, 6, "charcoal", sw=0), path(heart_d(160, 112, 5), "rose", sw=1.5)]
    it += [rect(30, 166, 260, 10, 4, dark(v["frame"], 0.1))]
    return W, H, it


def putting_green(v, winter=False):
    W, H = 340, 200
    g = v["green"]
    it = [shadow(170, 188, 160, 8)]
    it += [path("M30 130 Q40 100 170 100 Q300 100 312 130 Q320 180 170 182 Q20 180 30 130 Z", g)]
    it += [flat(path, "M60 126 Q70 110 170 110 Q270 110 282 126", fill="none", extra=' stroke="%s" stroke-width="3"' % light(g, 0.3))]
    it += [ellipse(236, 134, 14, 5, "charcoal", sw=2), rect(234, 30, 5, 106, 2, "snow", sw=2),
           path("M239 32 l44 12 l-44 12 Z", v["flag"], sw=2)]
    it += [circle(120, 150, 7, "snow", sw=2)]
    it += [line("M80 40 L110 146", outline("slate"), 7), line("M80 40 L110 146", "slate", 4),
           rect(100, 140, 26, 10, 4, "slate", sw=2)]
    return W, H, it


def parasol(v, winter=False):
    W, H = 280, 320
    c1, c2 = v["cloth"], v["stripe"]
    it = [shadow(140, 312, 120, 8)]
    it += [rect(136, 40, 8, 272, 4, "slate")]
    it += [ellipse(140, 216, 70, 14, v["table"]), rect(132, 220, 16, 84, 6, dark(v["table"], 0.1)), ellipse(140, 306, 30, 6, "slate", sw=2)]
    it += [path("M150 210 l0 -18 h14 v18 Z", "#E6F4F9", stroke=outline("sky"), sw=2), circle(120, 206, 8, "coral", sw=2)]
    n = 6
    pts = [(10 + k * 260 / n, 92) for k in range(n + 1)]
    for k in range(n):
        x0, x1 = pts[k][0], pts[k + 1][0]
        col = c1 if k % 2 == 0 else c2
        it += [path("M140 20 L%s 92 Q%s 104 %s 92 Z" % (f(x0), f((x0 + x1) / 2), f(x1)), col, sw=2.5)]
    it += [circle(140, 18, 7, v["stripe"], sw=2)]
    return W, H, it


def pergola(v, winter=False):
    W, H = 360, 340
    w = v["wood"]
    it = [shadow(180, 332, 164, 8)]
    it += [rect(20, 60, 20, 272, 8, w), rect(320, 60, 20, 272, 8, w)]
    for k in range(7):
        it += [rect(8 + k * 54, 30, 18, 36, 6, dark(w, 0.1))]
    it += [rect(4, 54, 352, 18, 8, w), flat(rect, 12, 56, 250, 4, 2, fill=light(w, 0.3))]
    g = v["vine"]
    for k in range(11):
        x = 26 + k * 30.8
        it += [ellipse(x, 76 + (k % 3) * 6, 20, 12, g if k % 2 else "sage")]
        if k % 3 == 0:
            it += [path("M%s 80 q-4 30 4 %s" % (f(x), f(40 + k * 4)), "none", stroke=g, sw=3),
                   ellipse(x + 2, 124 + k * 4, 7, 5, "sage", sw=2)]
        if v.get("blooms") and k % 2 == 0:
            it += [circle(x + 8, 72, 6, v["blooms"], sw=1.5)]
    it += [rect(70, 230, 220, 50, 14, v["bench"]), rect(70, 200, 220, 38, 12, light(v["bench"], 0.1)),
           rect(60, 272, 240, 14, 6, dark(v["bench"], 0.15))]
    it += legs([84, 276], 284, 46, 12, dark(w, 0.15))
    it += [rect(96, 212, 46, 30, 10, v["cushion"]), rect(218, 212, 46, 30, 10, v["cushion"])]
    return W, H, it


def pool(v, winter=False):
    W, H = 380, 160
    rim = v["rim"]
    it = [shadow(190, 146, 178, 10)]
    if v.get("inflatable"):
        it += [ellipse(190, 96, 180, 56, rim), ellipse(190, 92, 150, 40, v["water"], stroke=outline("sky")),
               line("M10 96 Q190 180 370 96", light(rim, 0.3), 4)]
    else:
        it += [rect(10, 40, 360, 110, 24, rim), rect(30, 54, 320, 78, 16, v["water"], stroke=outline("sky"))]
        it += [rect(330, 6, 8, 60, 4, "slate"), rect(350, 6, 8, 60, 4, "slate"), line("M334 24 H354 M334 42 H354", "slate", 4)]
    it += [line("M70 84 q14 -8 28 0 q14 8 28 0 M200 100 q14 -8 28 0 q14 8 28 0", "snow", 3)]
    if v.get("float"):
        it += [ellipse(150, 94, 34, 14, v["float"]), ellipse(150, 92, 14, 5, v["water"], sw=2)]
    if v.get("duck"):
        it += [ellipse(250, 86, 18, 11, "butter", sw=2), circle(262, 74, 8, "butter", sw=2), path("M268 74 l8 2 l-8 3 Z", "coral", sw=1.5)]
    return W, H, it


def garden_mat(v, winter=False):
    W, H = 300, 100
    m = v["main"]
    it = [rounded_poly([(30, 20), (270, 20), (292, 88), (8, 88)], 14, m)]
    kind = v.get("kind", "stripes")
    if kind == "stripes":
        it += [flat(path, "M%s 24 L%s 24 L%s 84 L%s 84 Z" % (f(40 + k * 48), f(60 + k * 48), f(56 + k * 52), f(34 + k * 52)), fill=v["accent"])
               for k in range(5)]
    elif kind == "dots":
        it += [flat(circle, 50 + k * 40, 54 + (k % 2) * 10, 8, fill=v["accent"]) for k in range(6)]
    else:  # beanbags on a mat
        it += [ellipse(92, 52, 46, 30, v["accent"]), ellipse(208, 52, 46, 30, light(v["accent"], 0.2)),
               flat(ellipse, 80, 42, 16, 7, fill=light(v["accent"], 0.4))]
    it += [rounded_poly([(30, 20), (270, 20), (292, 88), (8, 88)], 14, "none", stroke=outline(m), sw=3)]
    return W, H, it


def sun_lounger(v, winter=False):
    W, H = 260, 150
    fr, cl = v["frame"], v["cloth"]
    it = [shadow(130, 142, 118, 7)]
    it += [rect(30, 96, 10, 46, 5, dark(fr, 0.1)), rect(220, 96, 10, 46, 5, dark(fr, 0.1)), rect(120, 100, 10, 42, 5, dark(fr, 0.1))]
    it += [rect(16, 90, 228, 14, 7, fr)]
    it += [rect(96, 72, 154, 22, 10, cl), line("M116 83 H236", dark(cl, 0.15), 2)]
    back = [rect(0, 0, 36, 96, 12, cl), flat(rect, 8, 8, 8, 70, 4, fill=light(cl, 0.35)), line("M4 32 H32 M4 60 H32", dark(cl, 0.15), 2)]
    if v.get("pillow"):
        back += [rect(2, 4, 32, 24, 9, v["pillow"], sw=2)]
    it += [group(back, "translate(27 20) rotate(-28)")]
    if v.get("towel"):
        it += [rect(150, 66, 70, 14, 6, v["towel"], sw=2)]
    return W, H, it


def fairy_lights(v, winter=False):
    W, H = 460, 120
    it = []
    d = "M6 10 Q120 90 230 40 Q340 -6 454 70"
    it += [path(d, "none", stroke=v["wire"], sw=3)]
    glow = '<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF4C0" stop-opacity="0.8"/><stop offset="100%" stop-color="#FFF4C0" stop-opacity="0"/></radialGradient>'
    pts = []
    for k in range(9):
        t = (k + 0.5) / 9
        if t < 0.5:
            u = t * 2
            x = (1 - u) ** 2 * 6 + 2 * (1 - u) * u * 120 + u * u * 230
            y = (1 - u) ** 2 * 10 + 2 * (1 - u) * u * 90 + u * u * 40
        else:
            u = (t - 0.5) * 2
            x = (1 - u) ** 2 * 230 + 2 * (1 - u) * u * 340 + u * u * 454
            y = (1 - u) ** 2 * 40 + 2 * (1 - u) * u * -6 + u * u * 70
        pts.append((x, y))
    for k, (x, y) in enumerate(pts):
        col = v["bulbs"][k % len(v["bulbs"])]
        it += ['<circle cx="%s" cy="%s" r="20" fill="url(#g)"/>' % (f(x), f(y + 16))]
        if v.get("flags"):
            it += [poly([(x - 14, y), (x + 14, y), (x, y + 30)], col, sw=2)]
        else:
            it += [rect(x - 4, y, 8, 8, 2, "slate", sw=1.5), ellipse(x, y + 18, 8, 11, col, sw=2)]
    return W, H, it, glow


# --- backdrop ---------------------------------------------------------------

BW = 1600
FLOOR_TOP = -0.4  # the floor tiles start here; the parapet stands on it


def background(winter=False):
    """Sky, town, the stair hut on the left and the parapet, for the area's
    origin; the floor pattern covers everything below the parapet."""
    W, H = BW, 720
    base = 360 - FLOOR_TOP * 100  # floor line in the picture
    defs = ('<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#A8D8EA"/>'
            '<stop offset="100%" stop-color="#FFE9D6"/></linearGradient>')
    it = ['<rect x="0" y="0" width="%d" height="%s" fill="url(#sky)"/>' % (W, f(base + 10))]
    # the sun, the moon and the stars are the scene's own, shown by the weather and the hour
    for cx, cy, s in ((420, 90, 1.0), (900, 60, 0.8), (1420, 130, 0.9)):
        it += [path("M{0} {1} q0 -{2} {3} -{2} q{4} -{5} {6} 0 q{3} 0 {3} {2} Z".format(
            f(cx - 60 * s), f(cy + 20 * s), f(22 * s), f(26 * s), f(34 * s), f(30 * s), f(68 * s)), "snow", stroke="#CFE2EA", sw=2.5)]
    town = [(0, 200, 120), (110, 240, 90), (190, 170, 110), (300, 220, 80), (370, 150, 100), (460, 210, 90),
            (540, 180, 120), (650, 230, 80), (720, 160, 100), (810, 200, 130), (930, 140, 90), (1010, 210, 110),
            (1110, 170, 90), (1190, 230, 120), (1300, 180, 100), (1390, 150, 90), (1470, 210, 140)]
    for k, (x, top, w) in enumerate(town):
        col = ["#D6CDEB", "#C7DDEA", "#E8D5DF"][k % 3]
        it += [rect(x, top, w, base - top, 8, col, stroke=mix(col, INK, 0.25), sw=2.5)]
        for wy in range(int(top) + 18, int(base) - 30, 30):
            for wx in range(int(x) + 14, int(x + w) - 20, 26):
                it += [flat(rect, wx, wy, 12, 14, 3, fill=light(col, 0.45))]
    # the stair hut, its door and wall face the player
    hut = "peach"
    it += [rect(-20, 130, 420, base - 130 + 6, 10, hut), rect(-30, 110, 440, 30, 10, "coral"),
           flat(rect, -10, 140, 400, 8, 0, fill=dark(hut, 0.06))]
    it += [rect(262, 206, 110, base - 206, 10, "walnut"), rect(274, 220, 86, 90, 8, dark("walnut", 0.08), sw=2.5),
           circle(348, 330, 6, "butter", sw=2), rect(270, 196, 94, 14, 6, "cream")]
    it += [rect(60, 170, 80, 64, 8, "cream"), rect(68, 178, 64, 48, 5, "sky", sw=2.5), line("M100 178 V226 M68 202 H132", "cream", 4)]
    # the parapet along the back of the roof
    it += [rect(400, base - 52, W - 380, 52 + 6, 6, "cream"), rect(390, base - 62, W - 370, 16, 7, light("caramel", 0.4))]
    for x in range(430, W, 90):
        it += [flat(rect, x, base - 40, 60, 26, 6, fill=dark("cream", 0.05))]
    return W, H, it, defs


# --- catalogue ----------------------------------------------------------------

SLOTS = [
    (-3.75, -0.55, 10),  # 0 back, by the hut
    (-1.55, -0.55, 11),  # 1 back, left of the middle
    (1.6, -0.6, 9),      # 2 back, right of the middle
    (4.55, -0.55, 11),   # 3 back right
    (6.05, -0.55, 12),   # 4 back right corner
    (-5.45, 1.1, 3),     # 5 on the hut's wall
    (-1.3, 3.0, 45),     # 6 lights over the left
    (2.2, 3.0, 45),      # 7 lights over the right
    (-4.6, -1.75, 20),   # 8 middle left
    (-1.3, -1.85, 19),   # 9 middle
    (2.1, -1.8, 21),     # 10 middle right
    (5.0, -1.75, 20),    # 11 middle right edge
    (-5.6, -3.0, 30),    # 12 front left corner
    (-3.2, -2.95, 31),   # 13 front left
    (0.0, -3.0, 29),     # 14 front middle
    (3.2, -2.95, 31),    # 15 front right
    (5.7, -3.0, 30),     # 16 front right corner
]

LIE_ON_TOP = [("lying", 0.45, 2.02, 1)]

TYPES = [
    T(0, "DayLeo", "climbing_plant", climbing_plant, [
        dict(name="Ivy Trellis", cost=150, trellis="caramel", leaf="leaf", box="walnut"),
        dict(name="Rose Trellis", cost=300, trellis="snow", leaf="leaf", box="cream", blooms=["coral", "rose"]),
        dict(name="Wisteria Trellis", cost=450, trellis="walnut", leaf="sage", box="caramel", blooms=["lavender", "#B7A2DA"]),
    ], slots=[0, 4, 3]),
    T(1, "Ten", "name_board", name_board, [
        dict(name="Wooden Name Board", cost=0, wood="caramel", panel="cream", shape=0),
        dict(name="Cottage Name Board", cost=400, wood="walnut", panel="#FFF8EC", trim="coral", shape=1, flowers=True),
        dict(name="Chalk Name Board", cost=700, wood="cocoa", panel="#5E6B66", trim="butter", shape=2, stars=True),
    ], slots=[1, 2], cats=[("sitting", 1.05, 0.0, 2)]),
    T(2, "QuayBar", "bar_counter", bar_counter, [
        dict(name="Rooftop Bar", cost=600, wood="caramel", top="cream", stool="coral", drink="coral"),
        dict(name="Striped Awning Bar", cost=1100, wood="walnut", top="caramel", stool="mint", drink="butter", awning="coral"),
        dict(name="Mint Juice Bar", cost=1600, wood="mint", top="snow", stool="butter", drink="mint", awning="sky"),
    ], slots=[1, 2, 3], cats=[("sitting", 0.45, 1.18, 1)], humans=[("sit", -1.24, 0.8, 2), ("sit", 1.24, 0.8, 2)]),
    T(3, "Bida", "billiard", billiard, [
        dict(name="Green Pool Table", cost=1500, wood="walnut", cloth="leaf", cue="caramel"),
        dict(name="Blue Pool Table", cost=2200, wood="caramel", cloth="#6FA8C9", cue="cream"),
        dict(name="Rose Pool Table", cost=3000, wood="snow", cloth="coral", cue="walnut"),
    ], slots=[8, 9, 10], cats=[("lying", 0.6, 1.1, 1)], humans=[("stand", -1.1, 0.0, 2), ("stand", 1.15, 0.0, 2)]),
    T(4, "Kara", "karaoke", karaoke, [
        dict(name="Karaoke Box", cost=800, body="charcoal", screen="sky", light="coral", mic="slate"),
        dict(name="Party Karaoke", cost=1300, body="lavender", screen="mint", light="butter", mic="coral"),
        dict(name="Star Karaoke", cost=1900, body="coral", screen="butter", light="sky", mic="butter"),
    ], slots=[3, 0], cats=[("sitting", -0.3, 1.18, 1)], humans=[("stand", -0.95, 0.0, 2)]),
    T(5, "Film", "film", film, [
        dict(name="Fishy Film Night", cost=1000, frame="charcoal", screen="#DFF1F8", picture="fish"),
        dict(name="Starlight Cinema", cost=1600, frame="walnut", screen="#3E4A6B", picture="stars"),
        dict(name="Kitty Cinema", cost=2200, frame="coral", screen="#FFF1E2", picture="cat"),
    ], slots=[2, 1], cats=[("sitting", -0.6, 0.0, 2), ("lying", 0.5, 0.0, 2)], multi_cat=True),
    T(6, "Golf", "putting_green", putting_green, [
        dict(name="Putting Green", cost=900, green="#9CCB8C", flag="coral"),
        dict(name="Mini Golf Hill", cost=1400, green="sage", flag="butter"),
        dict(name="Lilac Golf Mat", cost=1900, green="lavender", flag="sky"),
    ], slots=[14, 13, 15, 8, 11], cats=[("playing", -0.75, 0.3, 1)], humans=[("stand", -1.0, 0.4, 2)]),
    T(7, "O", "parasol", parasol, [
        dict(name="Coral Parasol", cost=400, cloth="coral", stripe="snow", table="cream"),
        dict(name="Sunny Parasol", cost=700, cloth="butter", stripe="sky", table="snow"),
        dict(name="Mint Parasol", cost=1000, cloth="mint", stripe="cream", table="caramel"),
    ], slots=[10, 11, 15, 13], cats=[("sleeping", -0.7, 0.0, 1), ("sitting", 0.2, 1.02, 1)], multi_cat=True),
    T(8, "Pergola", "pergola", pergola, [
        dict(name="Honey Pergola", cost=1800, wood="caramel", vine="leaf", bench="cream", cushion="coral"),
        dict(name="Rose Pergola", cost=2600, wood="snow", vine="leaf", bench="sky", cushion="butter", blooms="rose"),
        dict(name="Wisteria Pergola", cost=3400, wood="walnut", vine="sage", bench="lavender", cushion="mint", blooms="lavender"),
    ], slots=[2], clears={2: [1]}, cats=[("lying", 0.8, 1.0, 1), ("sleeping", 0.0, 0.0, 1)], multi_cat=True,
      humans=[("sit", -0.6, 1.0, 2), ("sit", 0.55, 1.0, 2)]),
    T(9, "Pool", "pool", pool, [
        dict(name="Paddling Pool", cost=700, rim="sky", water="#BFE6F2", inflatable=True, duck=True),
        dict(name="Tiled Plunge Pool", cost=1500, rim="cream", water="#A8D8EA", float="coral"),
        dict(name="Sunset Pool", cost=2300, rim="peach", water="#9FD3E0", float="butter", duck=True),
    ], slots=[9, 14], cats=[("sitting", -1.55, 0.35, 2)]),
    T(10, "GardenMatt", "mat", garden_mat, [
        dict(name="Stripe Picnic Mat", cost=150, main="cream", accent="coral"),
        dict(name="Dotty Yoga Mat", cost=300, main="mint", accent="snow", kind="dots"),
        dict(name="Beanbag Mat", cost=600, main="sky", accent="butter", kind="beanbags"),
    ], slots=[13, 14, 15, 9], cats=[("sleeping", 0.95, 0.05, 1), ("lying", -0.9, 0.0, 1)], multi_cat=True,
      humans=[("sit_floor", -0.6, 0.25, 2), ("sit_floor", 0.55, 0.25, 2)]),
    T(11, "GardenChair", "sun_lounger", sun_lounger, [
        dict(name="Sky Sun Lounger", cost=250, frame="snow", cloth="sky"),
        dict(name="Coral Sun Lounger", cost=450, frame="caramel", cloth="coral", towel="butter"),
        dict(name="Mint Sun Lounger", cost=650, frame="walnut", cloth="mint", towel="snow", pillow="rose"),
    ], slots=[11, 10, 15, 13], cats=[("sleeping", 0.5, 0.66, 1)], humans=[("sit_floor", -0.3, 0.6, 2)]),
    T(12, "LoungePiano", "piano", None, [dict(name=n, cost=c) for n, c in (
        ("Walnut Piano", 2400), ("Snow Piano", 3200), ("Midnight Piano", 4000))],
      slots=[3, 0, 8, 11], cats=LIE_ON_TOP, icon=lambda i: "lounge/piano/piano_%d" % i),
    T(13, "LoungeLamp", "lamp", None, [dict(name=n, cost=c) for n, c in (
        ("Cream Floor Lamp", 150), ("Mint Dome Lamp", 250), ("Sunny Globe Lamp", 350), ("Rose Floor Lamp", 450))],
      slots=[4, 12, 16, 0], icon=lambda i: "lounge/lamp/lamp_%d" % i),
    T(14, "LoungeFlower", "flowers", None, [dict(name=n, cost=c) for n, c in (
        ("Blue Vase Posy", 60), ("Sunny Jar Bunch", 120), ("Cream Vase Bouquet", 200))],
      slots=[12, 16, 4], icon=lambda i: "lounge/flowers/flowers_%d" % i),
    T(15, "BedroomRack", "wall_shelf", None, [dict(name=n, cost=c) for n, c in (
        ("Honey Wall Shelf", 150), ("Walnut Keepsake Shelf", 300), ("Snow Ivy Shelf", 450))],
      slots=[5], cats=[("lying", -0.3, 0.4, 1)], icon=lambda i: "bedroom/wall_shelf/wall_shelf_%d" % i),
    T(16, "BedroomFlower", "vase", None, [dict(name=n, cost=c) for n, c in (
        ("Daisy Vase", 60), ("Rose Jar", 140), ("Tulip Vase", 220))],
      slots=[16, 12, 4], icon=lambda i: "bedroom/flowers/flowers_%d" % i),
    T(17, "BedroomPlant", "plant", None, [dict(name=n, cost=c) for n, c in (
        ("Parlour Palm", 90), ("Fiddle Leaf", 180), ("Ivy Stand", 260))],
      slots=[12, 16, 4, 0], icon=lambda i: "bedroom/plant/plant_%d" % i),
    T(18, "BedroomLight", "fairy_lights", fairy_lights, [
        dict(name="Warm Fairy Lights", cost=200, wire="cocoa", bulbs=["butter", "#FFF4C8"]),
        dict(name="Party Bunting", cost=320, wire="walnut", bulbs=["coral", "butter", "sky", "mint"], flags=True),
        dict(name="Candy Lights", cost=450, wire="slate", bulbs=["rose", "lavender", "sky"]),
    ], slots=[6, 7], scale=0.85),
]

TABS = [
    ("Signs", ["Ten"]),
    ("Fun", ["QuayBar", "Bida", "Kara", "Film", "Golf", "Pool"]),
    ("Relax", ["Pergola", "O", "GardenChair", "GardenMatt"]),
    ("Plants & Lights", ["DayLeo", "BedroomPlant", "LoungeFlower", "BedroomFlower", "BedroomLight", "LoungeLamp"]),
    ("From Indoors", ["LoungePiano", "BedroomRack"]),
]


def main():
    out = [emit("rooftop/background/background.svg", background())]
    for i in range(len(BOARD_AREAS)):
        out.append(emit("rooftop/name_board/name_board_%d_mask.svg" % i, board_mask(i)))
    scene = {"floor": {"minWidth": -8.6, "maxWidth": 8.6, "maxHeight": FLOOR_TOP, "minHeight": -4.8},
             "drawMaskItems": [{"maskIcon": "rooftop/name_board/name_board_%d_mask" % i, "pos": mask_pos(i)}
                               for i in range(len(BOARD_AREAS))]}
    out.append(build_area("rooftop", "Rooftop", SLOTS, TYPES, TABS, scene))
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
