"""Lounge furniture, television pictures, markers and the room background.

Each item type is one drawing function taking a variant dict (palette plus a
few shape switches); VARIANTS lists the variants of each type in shop order.
"""
import math
from svgkit import *  # noqa: F401,F403
import svgkit as K


def legs(xs, y, h, w=12, fill="walnut"):
    return [rect(x - w / 2, y, w, h, w / 2, fill) for x in xs]


# --- tables -------------------------------------------------------------

def main_table(v):
    W, H = 210, 120
    it = [shadow(105, 112, 92, 7)]
    it += legs([35, 175], 50, 60, 14, v["wood"])
    if v.get("round"):
        it += [ellipse(105, 44, 95, 22, dark(v["top"], 0.1)), ellipse(105, 38, 95, 22, v["top"]),
               flat(ellipse, 85, 32, 50, 8, fill=light(v["top"], 0.35))]
    else:
        it += [rect(15, 44, 180, 20, 8, dark(v["top"], 0.1)), rect(10, 30, 190, 22, 10, v["top"]),
               flat(rect, 22, 34, 120, 5, 2.5, fill=light(v["top"], 0.35))]
    if v.get("cup"):
        it += [rect(140, 12, 22, 20, 6, v["cup"]), line("M162 17 q9 3 0 10", outline(v["cup"]), 3)]
    if v.get("book"):
        it += [rect(40, 20, 44, 12, 4, v["book"]), rect(44, 12, 36, 9, 3, light(v["book"], 0.4))]
    return W, H, it


def dining_table(v):
    W, H = 250, 150
    it = [shadow(125, 142, 110, 8)]
    it += legs([30, 220], 62, 78, 14, v["wood"])
    it += [rect(12, 50, 226, 20, 10, dark(v["wood"], 0.1))]
    if v.get("cloth"):
        cl = v["cloth"]
        sc = "".join("q%s 16 %s 0" % (f(11.5), f(23)) for _ in range(9))
        it += [path("M14 48 L236 48 L236 82 " + sc.replace("q11.5", "q-11.5").replace(" 23 ", " -23 ") + " Z", cl)]
        it += [line("M14 62 L236 62", dark(cl, 0.15), 2)]
    it += [rect(8, 38, 234, 18, 9, v["wood"]), flat(rect, 20, 41, 140, 4, 2, fill=light(v["wood"], 0.35))]
    if v.get("vase"):
        it += [path("M112 38 q-8 -14 0 -26 h16 q8 12 0 26 Z", v["vase"]),
               circle(114, 8, 7, "coral"), circle(127, 6, 6, "butter"), circle(121, 0.5 + 5, 5, "rose")]
    return W, H, it


# --- seating ------------------------------------------------------------

def sofa(v):
    W, H = 310, 170
    m, s = v["main"], v["cushion"]
    it = [shadow(155, 160, 135, 8)]
    it += legs([45, 265], 136, 22, 12, v.get("wood", "walnut"))
    it += [rect(40, 28, 230, 80, 28, m)]                        # back
    it += [flat(rect, 52, 34, 200, 8, 4, fill=light(m, 0.3))]
    n = v.get("cushions", 2)
    cw = 200 / n
    for i in range(n):                                           # back cushions
        it += [rect(55 + i * cw, 44, cw - 10, 58, 18, s)]
    it += [rect(38, 92, 234, 50, 16, dark(m, 0.06))]            # seat
    for i in range(n):
        it += [rect(50 + i * (210 / n), 88, 210 / n - 6, 28, 12, light(m, 0.12))]
    r = 30 if v.get("round_arms") else 14
    it += [rect(8, 62, 48, 86, r, m), rect(254, 62, 48, 86, r, m)]  # arms
    it += [flat(rect, 16, 68, 10, 40, 5, fill=light(m, 0.3)), flat(rect, 262, 68, 10, 40, 5, fill=light(m, 0.3))]
    if v.get("pillow"):
        it += [rect(62, 66, 38, 34, 12, v["pillow"], extra=' transform="rotate(-12 81 83)"')]
    return W, H, it


# --- storage ------------------------------------------------------------

def tv_stand(v):
    W, H = 240, 100
    w = v["wood"]
    it = [shadow(120, 93, 108, 6)]
    it += legs([30, 210], 70, 20, 12, dark(w, 0.2))
    it += [rect(10, 14, 220, 62, 12, w), flat(rect, 18, 18, 150, 5, 2.5, fill=light(w, 0.35))]
    n = v.get("doors", 2)
    dw = 200 / n
    for i in range(n):
        x = 20 + i * dw
        it += [rect(x, 28, dw - 8, 40, 8, v["door"])]
        it += [circle(x + (dw - 8) / 2, 48 if v.get("drawers") else 48, 4, v.get("knob", "butter"))]
    return W, H, it


def bookshelf(v):
    W, H = 170, 280
    w = v["wood"]
    R = K.Rand(v["seed"])
    it = [shadow(85, 272, 76, 6)]
    it += [rect(10, 8, 150, 262, 12, w), flat(rect, 16, 12, 6, 240, 3, fill=light(w, 0.3))]
    shelves = v.get("shelves", 4)
    sh = 236 / shelves
    for i in range(shelves):
        y0 = 22 + i * sh
        it += [rect(22, y0, 126, sh - 12, 6, dark(w, 0.35), sw=2)]
        x = 26
        while x < 138:
            bw = R.uniform(9, 16)
            if x + bw > 144:
                break
            bh = R.uniform(sh * 0.5, sh - 18)
            col = R.choice(v["books"])
            if R.next() < 0.12 and x < 120:
                it += [rect(x + 2, y0 + sh - 12 - 18, 26, 14, 5, col, sw=2)]  # a lying book
                x += 30
                continue
            it += [rect(x, y0 + sh - 12 - bh, bw, bh, 3, col, sw=2),
                   line("M%s %s h%s" % (f(x + 3), f(y0 + sh - 12 - bh + 6), f(bw - 6)), light(col, 0.5), 2)]
            x += bw + 1.5
    return W, H, it


def cupboard(v):
    W, H = 170, 250
    w = v["wood"]
    it = [shadow(85, 242, 72, 6)]
    it += legs([30, 140], 220, 18, 12, dark(w, 0.25))
    it += [rect(12, 14, 146, 212, 12, w), rect(6, 6, 158, 18, 8, dark(w, 0.1))]
    it += [rect(22, 34, 60, 140, 8, v["door"]), rect(88, 34, 60, 140, 8, v["door"])]
    if v.get("glass"):
        it += [rect(30, 44, 44, 60, 6, "sky", sw=2), rect(96, 44, 44, 60, 6, "sky", sw=2),
               flat(rect, 34, 48, 6, 40, 3, fill="#FFFFFF", extra=' opacity="0.5"'),
               flat(rect, 100, 48, 6, 40, 3, fill="#FFFFFF", extra=' opacity="0.5"')]
    it += [circle(76, 104, 5, v.get("knob", "butter")), circle(94, 104, 5, v.get("knob", "butter"))]
    it += [rect(22, 182, 126, 36, 8, dark(v["door"], 0.05)), rect(72, 196, 26, 8, 4, v.get("knob", "butter"))]
    return W, H, it


# --- fireplace, stairs, door -------------------------------------------

def fireplace(v):
    W, H = 220, 210
    s = v["stone"]
    it = [shadow(110, 204, 100, 6)]
    it += [rect(20, 40, 180, 160, 10, s)]
    if v.get("bricks"):
        for row in range(6):
            y = 52 + row * 24
            off = 0 if row % 2 == 0 else 22
            for i in range(5):
                x = 28 + off + i * 44
                if x + 36 < 196:
                    it += [flat(rect, x, y, 36, 14, 4, fill=dark(s, 0.08))]
    it += [rect(6, 28, 208, 22, 8, v["mantel"]), flat(rect, 14, 31, 130, 5, 2.5, fill=light(v["mantel"], 0.35))]
    it += [path("M60 200 V120 A50 50 0 0 1 160 120 V200 Z", "charcoal")]
    it += [path("M75 198 C70 170 90 160 88 140 C100 152 104 160 106 150 C112 130 120 128 122 118 C132 140 150 160 145 198 Z", "coral", sw=2.5),
           path("M92 198 C88 182 100 176 104 162 C110 172 118 176 116 164 C126 178 130 188 128 198 Z", "butter", sw=2),
           rect(68, 186, 84, 14, 6, "walnut", sw=2.5)]
    if v.get("deco"):
        it += [rect(30, 8, 26, 22, 5, v["deco"]), circle(185, 16, 11, "snow"), line("M185 16 l0 -6 M185 16 l5 3", "cocoa", 2)]
    return W, H, it


def staircase(v):
    W, H = 300, 400
    w, r = v["wood"], v.get("runner")
    n, sx, sy, base = 7, 36, 44, 392
    it = [shadow(150, base, 140, 6)]
    for i in range(n):  # blocks from the lowest and widest up; each hides the back of the one below
        x, y = 10 + i * sx, base - (i + 1) * sy
        it += [rect(x, y, W - 10 - x, base - y, 6, dark(w, 0.12) if i % 2 else w)]
        it += [rect(x, y, sx + 6, sy, 5, r if r else light(w, 0.1), sw=2)]
        it += [flat(rect, x + 4, y + 3, W - 18 - x, 5, 2.5, fill=light(r if r else w, 0.4))]
    # handrail along the step noses
    x0, y0 = 28, base - sy - 64
    x1, y1 = 10 + (n - 1) * sx + 24, base - n * sy - 64
    d = "M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1))
    for i in range(n):
        px = 28 + i * sx
        py = y0 + (y1 - y0) * (px - x0) / (x1 - x0)
        it += [rect(px - 4, py, 8, base - (i + 1) * sy - py + 2, 4, v["rail"], sw=2)]
    it += [line(d, outline(v["rail"]), 16), line(d, v["rail"], 10), line(d, light(v["rail"], 0.3), 3)]
    it += [rect(x0 - 11, y0 - 4, 22, base - sy - y0 + 6, 8, v["rail"]), circle(x0, y0 - 8, 12, light(v["rail"], 0.2))]
    return W, H, it


def door(v):
    W, H = 170, 280
    d = v["door"]
    it = [rect(4, 4, 162, 276, 12, v["frame"])]
    it += [rect(18, 18, 134, 262, 8, d)]
    if v.get("window") == "round":
        it += [circle(85, 70, 30, "sky"), line("M85 40 V100 M55 70 H115", outline("sky"), 3),
               flat(circle, 75, 60, 8, fill="#FFFFFF", extra=' opacity="0.6"')]
    elif v.get("window") == "arch":
        it += [path("M45 110 V70 A40 40 0 0 1 125 70 V110 Z", "sky"), line("M85 30 V110", outline("sky"), 3)]
    else:
        it += [rect(34, 34, 102, 90, 8, dark(d, 0.08), sw=2.5)]
    it += [rect(34, 140, 102, 120, 8, dark(d, 0.08), sw=2.5)]
    it += [circle(134, 150, 8, "butter"), flat(circle, 132, 148, 3, fill="#FFFFFF", extra=' opacity="0.7"')]
    if v.get("catflap"):
        it += [rect(60, 226, 50, 40, 14, dark(d, 0.2)), line("M64 236 H106", outline(d), 2)]
    return W, H, it


def door_mat(v):
    # Lies on the floor: a flat trapezoid, wider at the front.
    W, H = 180, 50
    m = v["mat"]
    it = []
    if v.get("fringe"):
        it += [line(" ".join("M%s 42 v6" % f(x) for x in range(12, 172, 12)), outline(m), 2)]
    it += [rounded_poly([(24, 8), (156, 8), (172, 42), (8, 42)], 10, m)]
    it += [rounded_poly([(34, 15), (146, 15), (157, 36), (23, 36)], 6, "none", stroke=dark(m, 0.2), sw=2)]
    if v.get("paws"):
        for px in (64, 116):
            it += [flat(ellipse, px, 28, 8, 5, fill=v["accent"])] + [
                flat(ellipse, px + dx, 20.5, 3, 2.2, fill=v["accent"]) for dx in (-8, -2.5, 2.5, 8)]
    else:
        it += [flat(path, heart_d(90, 24, 7), fill=v["accent"])]
    return W, H, it


def main_rug(v):
    W, H = 400, 110
    m = v["main"]
    it = []
    if v.get("shape") == "oval":
        it += [ellipse(200, 55, 190, 48, m), ellipse(200, 55, 160, 36, "none", stroke=v["accent"], sw=4)]
        it += [flat(ellipse, 200, 55, 60, 14, fill=v["accent"])]
    else:
        if v.get("fringe"):
            it += [line(" ".join("M%s 10 v-8 M%s 100 v8" % (f(x), f(x)) for x in range(22, 380, 12)), outline(m), 2)]
        it += [rect(12, 10, 376, 90, 16, m), rect(26, 22, 348, 66, 10, "none", stroke=v["accent"], sw=4)]
        if v.get("stripes"):
            for i in range(5):
                it += [flat(rect, 40 + i * 68, 30, 36, 50, 8, fill=v["second"])]
        else:
            for i in range(7):
                it += [flat(circle, 62 + i * 46, 55, 8, fill=v["second"])]
    return W, H, it


# --- small things -------------------------------------------------------

def pot(x, y, w, h, col):
    return [path("M%s %s h%s l-%s %s h-%s Z" % (f(x), f(y), f(w), f(w * 0.12), f(h), f(w * 0.76)), col),
            rect(x - 4, y - 4, w + 8, 12, 5, light(col, 0.15))]


def plant(v):
    W, H = 110, 200
    it = [shadow(55, 194, 40, 5)]
    kind = v["kind"]
    g = v.get("leaf", "sage")
    if kind == "monstera":
        for a, l in ((-35, 62), (8, 72), (42, 60), (-60, 34), (64, 32)):
            rad = math.radians(a - 90)
            x2, y2 = 55 + l * math.cos(rad), 130 + l * math.sin(rad)
            it += [line("M55 130 L%s %s" % (f(x2), f(y2)), outline(g), 3),
                   ellipse(x2, y2, 22, 15, g, extra=' transform="rotate(%s %s %s)"' % (f(a), f(x2), f(y2)))]
            it += [line("M%s %s l%s %s" % (f(x2), f(y2), f(12 * math.cos(rad)), f(12 * math.sin(rad))), dark(g, 0.25), 2)]
    elif kind == "snake":
        for dx, h, a in ((-18, 95, -8), (0, 120, 0), (18, 100, 9), (-6, 80, -3), (10, 85, 4)):
            x = 55 + dx
            it += [path("M%s 138 Q%s %s %s %s Q%s %s %s 138 Z" % (f(x - 9), f(x - 10), f(138 - h * 0.6), f(x + a), f(138 - h),
                                                              f(x + 10), f(138 - h * 0.6), f(x + 9)), g),
                   line("M%s 132 Q%s %s %s %s" % (f(x), f(x), f(138 - h * 0.5), f(x + a * 0.7), f(138 - h * 0.85)), light(g, 0.35), 2)]
    elif kind == "bush":
        for cx, cy, r in ((35, 110, 28), (75, 108, 28), (55, 84, 32), (40, 80, 20), (72, 80, 20)):
            it += [circle(cx, cy, r, g)]
        it += [flat(circle, 44, 78, 8, fill=light(g, 0.35))]
        if v.get("berries"):
            it += [circle(x, y, 5, v["berries"], sw=2) for x, y in ((40, 96), (70, 90), (58, 110), (52, 70))]
    elif kind == "cactus":
        it += [rect(40, 50, 30, 92, 15, g), rect(16, 78, 20, 40, 10, g), rect(74, 66, 20, 44, 10, g),
               line("M26 112 H40 M84 104 H70", outline(g), 3)]
        it += [line("M55 62 v70 M48 70 v60 M62 70 v60", dark(g, 0.2), 1.5)]
        it += [circle(55, 46, 8, v.get("flower", "coral"), sw=2)]
    it += pot(25, 138, 60, 52, v["pot"])
    return W, H, it


def christmas_tree(v):
    W, H = 180, 280
    g = v.get("leaf", "leaf")
    it = [shadow(90, 272, 74, 6)]
    it += [rect(78, 220, 24, 30, 6, "walnut")]
    for i, (y, w) in enumerate(((62, 44), (112, 62), (162, 78), (212, 86))):
        it += [rounded_poly([(90, y - 60), (90 + w, y + 10), (90 - w, y + 10)], 12, g)]
    it += [rounded_poly(star_d(90, 24, 20, 9), 3, "butter")]
    R = K.Rand(v["seed"])
    for y, w in ((70, 30), (115, 44), (160, 58), (205, 66)):
        for k in range(3):
            x = 90 + R.uniform(-w, w)
            it += [circle(x, y + R.uniform(-6, 6), 7, R.choice(v["baubles"]), sw=2)]
    if v.get("gifts"):
        it += [rect(30, 236, 40, 34, 6, v["gifts"][0]), line("M50 236 v34", "butter", 5),
               rect(112, 244, 46, 26, 6, v["gifts"][1]), line("M135 244 v26", "snow", 5)]
    else:
        it += [path("M60 250 h60 l-8 24 h-44 Z", "coral")]
    return W, H, it


def lamp(v):
    W, H = 100, 250
    it = [shadow(50, 244, 36, 5)]
    it += [ellipse(50, 236, 30, 9, v["metal"]), rect(45, 84, 10, 150, 5, v["metal"])]
    glow = '<radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF4C0" stop-opacity="0.7"/><stop offset="100%" stop-color="#FFF4C0" stop-opacity="0"/></radialGradient>'
    it += ['<ellipse cx="50" cy="80" rx="50" ry="42" fill="url(#g)"/>']
    s = v["shade"]
    kind = v["kind"]
    if kind == "cone":
        it += [rounded_poly([(28, 20), (72, 20), (92, 86), (8, 86)], 8, s)]
    elif kind == "dome":
        it += [path("M10 88 Q10 20 50 20 Q90 20 90 88 Z", s)]
    else:
        it += [circle(50, 56, 36, s)]
    it += [flat(ellipse, 34, 46, 6, 18, fill=light(s, 0.4), extra=' opacity="0.8"')]
    return W, H, it, glow


def air_conditioner(v):
    W, H = 200, 80
    m = v["main"]
    it = [rect(6, 6, 188, 62, 20, m), flat(rect, 18, 10, 140, 6, 3, fill=light(m, 0.5))]
    it += [rect(22, 46, 156, 12, 6, dark(m, 0.1), sw=2)]
    it += [line("M30 52 H170", outline(m), 2)]
    it += [circle(172, 26, 4, v["led"], sw=1.5)]
    if v.get("face"):
        it += [line("M80 28 q6 -6 12 0 M108 28 q6 -6 12 0", outline(m), 2.5)]
    return W, H, it


def clock(v):
    W, H = 100, 110 if v.get("ears") else 100
    m = v["main"]
    it = []
    cy = 58 if v.get("ears") else 50
    if v.get("ears"):
        it += [rounded_poly([(16, 40), (24, 4), (46, 24)], 5, m), rounded_poly([(84, 40), (76, 4), (54, 24)], 5, m)]
    if v.get("square"):
        it += [rect(6, cy - 44, 88, 88, 18, m)]
    else:
        it += [circle(50, cy, 44, m)]
    it += [circle(50, cy, 34, "snow", sw=2.5)]
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 27 if k % 3 else 24
        it += [line("M%s %s L%s %s" % (f(50 + r0 * math.sin(a)), f(cy - r0 * math.cos(a)), f(50 + 30 * math.sin(a)), f(cy - 30 * math.cos(a))), "cocoa", 2)]
    it += [line("M50 %s L50 %s M50 %s L66 %s" % (f(cy), f(cy - 22), f(cy), f(cy + 6)), "cocoa", 3.5), circle(50, cy, 3.5, v["accent"], sw=1.5)]
    return W, H, it


def teddy_bear(v):
    W, H = 110, 120
    b = v["fur"]
    it = [shadow(55, 114, 40, 5)]
    it += [circle(24, 30, 13, b), circle(86, 30, 13, b), flat(circle, 24, 30, 6, fill=light(b, 0.35)), flat(circle, 86, 30, 6, fill=light(b, 0.35))]
    it += [ellipse(55, 86, 36, 30, b), ellipse(26, 106, 16, 11, b), ellipse(84, 106, 16, 11, b)]
    it += [flat(ellipse, 55, 90, 20, 17, fill=light(b, 0.35))]
    it += [ellipse(22, 78, 11, 16, b, extra=' transform="rotate(25 22 78)"'), ellipse(88, 78, 11, 16, b, extra=' transform="rotate(-25 88 78)"')]
    it += [circle(55, 44, 30, b), ellipse(55, 54, 13, 10, light(b, 0.4), sw=2)]
    it += [circle(44, 40, 3.5, "charcoal", stroke="none"), circle(66, 40, 3.5, "charcoal", stroke="none"), ellipse(55, 50, 5, 3.5, "charcoal", stroke="none")]
    it += [line("M55 53 v4 m-5 2 q5 4 10 0", "charcoal", 2)]
    if v.get("bow"):
        bw = v["bow"]
        it += [poly([(55, 72), (38, 64), (38, 82)], bw, sw=2), poly([(55, 72), (72, 64), (72, 82)], bw, sw=2), circle(55, 72, 5, bw, sw=2)]
    return W, H, it


def flowers(v):
    W, H = 90, 140
    it = [shadow(45, 134, 28, 4)]
    R = K.Rand(v["seed"])
    heads = [(24, 34), (46, 20), (66, 36), (36, 54), (58, 56)]
    for x, y in heads:
        it += [line("M45 100 Q%s %s %s %s" % (f((45 + x) / 2), f(y + 30), f(x), f(y)), "leaf", 3)]
    it += [ellipse(30, 76, 10, 5, "sage", extra=' transform="rotate(-30 30 76)"'), ellipse(60, 80, 10, 5, "sage", extra=' transform="rotate(30 60 80)"')]
    for x, y in heads:
        col = R.choice(v["petals"])
        for k in range(5):
            a = math.radians(k * 72 - 90)
            it += [circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6, col, sw=2)]
        it += [circle(x, y, 4.5, "butter", sw=1.5)]
    vz = v["vase"]
    if v.get("jar"):
        it += [rect(24, 92, 42, 42, 10, vz), flat(rect, 30, 98, 6, 26, 3, fill=light(vz, 0.5))]
    else:
        it += [path("M33 92 h24 q18 20 6 42 h-36 q-12 -22 6 -42 Z", vz), flat(ellipse, 34, 112, 4, 10, fill=light(vz, 0.5))]
    return W, H, it


def piano(v):
    W, H = 260, 220
    w = v["wood"]
    it = [shadow(130, 212, 118, 6)]
    it += legs([30, 230], 150, 56, 14, dark(w, 0.15))
    it += [rect(14, 10, 232, 140, 12, w), flat(rect, 22, 14, 170, 6, 3, fill=light(w, 0.3))]
    it += [rect(30, 34, 200, 46, 8, dark(w, 0.12), sw=2)]
    if v.get("sheet"):
        it += [rect(104, 24, 52, 40, 4, "snow", sw=2), line("M110 36 h40 M110 44 h40 M110 52 h30", "slate", 1.5)]
    it += [rect(6, 108, 248, 40, 8, dark(w, 0.08))]
    it += [rect(14, 112, 232, 26, 4, "snow", sw=2)]
    for i in range(1, 22):
        it += [line("M%s 113 v24" % f(14 + i * 232 / 22), "#D8CFC4", 1.5)]
    for i in range(21):
        if i % 7 in (2, 6):
            continue
        it += [flat(rect, 14 + (i + 1) * 232 / 22 - 4, 112, 8, 15, 2, fill="charcoal")]
    if v.get("candle"):
        it += [rect(36, -4 + 4, 10, 10, 2, "snow", sw=1.5)]
    return W, H, it


def fan(v):
    W, H = 110, 200
    m = v["main"]
    it = [shadow(55, 194, 36, 5)]
    it += [ellipse(55, 186, 32, 10, m), rect(50, 90, 10, 96, 5, m)]
    it += [circle(55, 56, 46, "none", stroke=outline(m), sw=4)]
    for k in range(3):
        a = k * 120 + 20
        it += [ellipse(55, 34, 12, 21, light(m, 0.35), extra=' transform="rotate(%s 55 56)"' % f(a))]
    it += [circle(55, 56, 10, v["accent"])]
    it += [circle(55, 56, 46, "none", stroke=m, sw=2.5)]
    for k in range(6):
        a = math.radians(k * 60)
        it += [line("M%s %s L%s %s" % (f(55 + 12 * math.cos(a)), f(56 + 12 * math.sin(a)), f(55 + 45 * math.cos(a)), f(56 + 45 * math.sin(a))), outline(m), 1.5, ' opacity="0.6"')]
    return W, H, it


def clothes_rack(v):
    W, H = 130, 230
    w = v["wood"]
    it = [shadow(65, 224, 44, 5)]
    it += [path("M65 200 L28 222 M65 200 L102 222 M65 200 L65 222", outline(w), 9), line("M65 200 L28 222 M65 200 L102 222 M65 200 L65 222", w, 5)]
    it += [rect(59, 20, 12, 186, 6, w), circle(65, 16, 9, light(w, 0.2))]
    it += [line("M65 40 q-22 -4 -26 -16 M65 40 q22 -4 26 -16", outline(w), 6), line("M65 40 q-22 -4 -26 -16 M65 40 q22 -4 26 -16", w, 3)]
    if v.get("hat"):
        h = v["hat"]
        it += [ellipse(40, 30, 26, 6, h), path("M24 30 q0 -24 16 -24 q16 0 16 24 Z", h), flat(rect, 25, 22, 30, 5, 2, fill=v.get("band", "coral"))]
    sc = v["scarf"]
    it += [path("M82 26 q14 2 14 20 l4 70 h-18 l-2 -64 Z", sc), line("M84 112 v8 M90 112 v8 M96 112 v8", outline(sc), 2)]
    if v.get("bag"):
        it += [path("M52 60 q-12 30 0 38", "none", stroke=outline(v["bag"]), sw=3), rect(30, 96, 30, 34, 8, v["bag"])]
    return W, H, it


def wall_hanging(v):
    W, H = 160, 130
    fr = v["frame"]
    it = [rect(6, 6, 148, 118, 8, fr), rect(18, 18, 124, 94, 4, v["bg"], sw=2)]
    kind = v["kind"]
    if kind == "hills":
        it += [circle(110, 44, 12, "butter", sw=2), path("M20 110 Q50 60 84 96 Q108 70 140 100 V110 Z", "sage", sw=2),
               path("M20 110 Q60 86 140 108 V110 Z", "leaf", sw=2)]
    elif kind == "cat":
        it += [ellipse(80, 92, 30, 18, "charcoal", stroke="none"), circle(80, 62, 18, "charcoal", stroke="none"),
               poly([(64, 56), (66, 38), (76, 48)], "charcoal", stroke="none"), poly([(96, 56), (94, 38), (84, 48)], "charcoal", stroke="none"),
               line("M108 96 q18 -4 14 -22", "charcoal", 6), circle(40, 40, 10, "butter", sw=2)]
    else:
        it += [circle(56, 60, 22, "coral", sw=2), rect(76, 40, 44, 44, 8, "sky", sw=2), poly([(40, 104), (70, 76), (100, 104)], "butter", sw=2)]
    return W, H, it


def statue(v):
    W, H = 110, 200
    s = v["stone"]
    it = [shadow(55, 194, 40, 5)]
    it += [rect(20, 130, 70, 60, 8, v["base"]), rect(14, 122, 82, 16, 6, light(v["base"], 0.15)), rect(14, 178, 82, 14, 6, dark(v["base"], 0.05))]
    if v["kind"] == "cat":
        it += [path("M38 122 Q30 80 55 70 Q80 80 72 122 Z", s)]
        it += [path("M72 118 q20 -6 12 -30", "none", stroke=outline(s), sw=9), line("M72 118 q20 -6 12 -30", s, 5)]
        it += [circle(55, 56, 20, s), rounded_poly([(38, 50), (40, 26), (54, 40)], 4, s), rounded_poly([(72, 50), (70, 26), (56, 40)], 4, s)]
        it += [line("M46 56 q3 3 6 0 M58 56 q3 3 6 0", outline(s), 2)]
        it += [flat(ellipse, 46, 94, 5, 14, fill=light(s, 0.35))]
    else:
        it += [path("M40 122 Q38 96 55 92 Q72 96 70 122 Z", s), ellipse(55, 66, 24, 30, s),
               path("M40 58 Q55 30 70 58", "none", stroke=dark(s, 0.15), sw=3), flat(ellipse, 46, 60, 5, 12, fill=light(s, 0.4)),
               line("M44 70 q4 3 8 0 M58 70 q4 3 8 0", outline(s), 2)]
    return W, H, it


def fish(cx, cy, s, col, flip=False):
    k = -1 if flip else 1
    return [poly([(cx - 14 * s * k, cy), (cx - 24 * s * k, cy - 8 * s), (cx - 24 * s * k, cy + 8 * s)], col, sw=1.5),
            ellipse(cx, cy, 15 * s, 9 * s, col, sw=1.5), circle(cx + 8 * s * k, cy - 2 * s, 1.8 * s, "charcoal", stroke="none")]


def fish_tank(v):
    W, H = 210, 230
    w = v["wood"]
    it = [shadow(105, 224, 96, 6)]
    it += [rect(14, 140, 182, 80, 10, w), rect(28, 154, 72, 54, 6, dark(w, 0.08), sw=2), rect(110, 154, 72, 54, 6, dark(w, 0.08), sw=2),
           circle(92, 181, 4, "butter", sw=1.5), circle(118, 181, 4, "butter", sw=1.5)]
    grad = '<linearGradient id="water" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{0}"/><stop offset="100%" stop-color="{1}"/></linearGradient>'.format(light(v["water"], 0.3), dark(v["water"], 0.1))
    it += [rect(10, 20, 190, 122, 10, "#E8F6FA", stroke=outline("sky"))]
    it += ['<rect x="16" y="34" width="178" height="102" rx="6" fill="url(#water)"/>']
    it += [path("M16 136 Q40 120 70 130 Q110 118 150 130 Q175 124 194 132 V136 Z", "caramel", sw=2)]
    for x, h in ((40, 60), (56, 44), (160, 70), (172, 48)):
        it += [path("M%s 134 q-10 -%s 0 -%s q10 %s 0 %s" % (f(x), f(h / 2), f(h), f(h / 2), f(h)), "leaf", sw=2)]
    for (x, y, s, col, fl) in v["fish"]:
        it += fish(x, y, s, col, fl)
    it += [circle(x, y, r, "none", stroke="#FFFFFF", sw=1.5) for x, y, r in ((120, 54, 4), (126, 44, 3), (122, 36, 2.5))]
    it += [rect(6, 14, 198, 14, 6, dark(w, 0.05))]
    it += [flat(rect, 22, 40, 6, 60, 3, fill="#FFFFFF", extra=' opacity="0.45"')]
    return W, H, it, grad


# --- television ---------------------------------------------------------

def tv_frame(v, screen):
    W, H = 210, 150
    b = v["body"]
    it = [rect(70, 128, 70, 12, 6, dark(b, 0.1)), rect(96, 112, 18, 20, 4, dark(b, 0.1))]
    if v.get("antenna"):
        it += [line("M105 20 L80 0 M105 20 L132 2", outline(b), 3), circle(80, 2, 3, b, sw=1.5), circle(132, 4, 3, b, sw=1.5)]
    it += [rect(6, 16, 198, 104, 14, b), flat(rect, 14, 20, 120, 5, 2.5, fill=light(b, 0.35))]
    it += screen
    if v.get("buttons"):
        it += [circle(188, 40 + i * 14, 4, v["buttons"], sw=1.5) for i in range(3)]
    return W, H, it


def screen_rect(v):
    return (20, 28, 152 if v.get("buttons") else 170, 82)


def screen_off(v):
    x, y, w, h = screen_rect(v)
    return [rect(x, y, w, h, 8, "charcoal", sw=2), flat(path, "M%s %s l26 0 l-22 %s l-26 0 Z" % (f(x + 14), f(y + 6), f(h - 12)), fill="#FFFFFF", extra=' opacity="0.12"')]


def screen_on(v):
    x, y, w, h = screen_rect(v)
    return [rect(x, y, w, h, 8, "#CDEBF5", sw=2),
            circle(x + w - 30, y + 24, 11, "butter", sw=2),
            path("M%s %s Q%s %s %s %s Q%s %s %s %s V%s H%s Z" % (f(x + 2), f(y + h - 20), f(x + w * 0.3), f(y + h - 50), f(x + w * 0.55), f(y + h - 24),
                                                              f(x + w * 0.8), f(y + h - 44), f(x + w - 2), f(y + h - 22), f(y + h - 2), f(x + 2)), "sage", sw=2),
            ellipse(x + w * 0.36, y + h - 14, 12, 7, "snow", sw=1.5), circle(x + w * 0.36 + 11, y + h - 20, 6, "snow", sw=1.5)]


def screen_reward(v):
    x, y, w, h = screen_rect(v)
    cx, cy = x + w / 2, y + h / 2
    it = [rect(x, y, w, h, 8, "#FFE9E4", sw=2)]
    for k in range(8):
        a = math.radians(k * 45 + 22)
        r = min(w, h) / 2 - 3
        it += [flat(path, "M%s %s L%s %s L%s %s Z" % (f(cx), f(cy), f(cx + r * math.cos(a - 0.2)), f(cy + r * math.sin(a - 0.2)),
                                                     f(cx + r * math.cos(a + 0.2)), f(cy + r * math.sin(a + 0.2))), fill="#FFD7CC")]
    it += [rect(x, y, w, h, 8, "none", stroke=outline("#FFE9E4"), sw=2)]
    it += [path(heart_d(cx, cy - 2, 22), "coral"), flat(ellipse, cx - 10, cy - 12, 5, 3.5, fill="#FFFFFF", extra=' opacity="0.7"')]
    it += [rounded_poly(star_d(x + 22, y + 20, 9, 4), 1.5, "butter", sw=1.5), rounded_poly(star_d(x + w - 22, y + h - 18, 8, 3.5), 1.5, "butter", sw=1.5)]
    return it


def television(v):
    return tv_frame(v, screen_off(v))


def wall_tv_shelf(v):
    W, H = 240, 90
    w = v["wood"]
    it = [rect(50, 62, 14, 22, 4, dark(w, 0.2)), rect(176, 62, 14, 22, 4, dark(w, 0.2))]
    it += [rect(6, 50, 228, 16, 6, w), flat(rect, 12, 52, 150, 4, 2, fill=light(w, 0.35))]
    if v.get("plant"):
        it += pot(196, 30, 26, 20, v["plant"]) + [circle(202, 22, 9, "sage"), circle(216, 20, 9, "sage"), circle(209, 12, 8, "leaf")]
    if v.get("books"):
        for i, col in enumerate(v["books"]):
            it += [rect(20 + i * 12, 22 + (i % 2) * 4, 10, 28 - (i % 2) * 4, 3, col, sw=2)]
    if v.get("frame"):
        it += [rect(100, 20, 36, 30, 4, v["frame"], sw=2), rect(106, 26, 24, 18, 2, "sky", sw=1.5)]
    return W, H, it


def tv_heart():
    it = []
    glow = '<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFE1DA" stop-opacity="0.9"/><stop offset="100%" stop-color="#FFE1DA" stop-opacity="0"/></radialGradient>'
    it += ['<circle cx="40" cy="40" r="40" fill="url(#glow)"/>']
    it += [path(heart_d(40, 40, 22), "coral"), flat(ellipse, 30, 30, 6, 4, fill="#FFFFFF", extra=' opacity="0.75"')]
    return 80, 80, it, glow


# --- hint marker --------------------------------------------------------

def hint_marker():
    it = [ellipse(60, 22, 56, 18, "mint", stroke=outline("mint"), extra=' opacity="0.85"'),
          ellipse(60, 22, 38, 11, "none", stroke="snow", sw=3, extra=' stroke-dasharray="8 7"')]
    return 120, 44, it


def hint_arrow():
    it = [rounded_poly([(30, 56), (6, 30), (20, 30), (20, 4), (40, 4), (40, 30), (54, 30)], 5, "butter"),
          flat(rect, 25, 8, 5, 22, 2.5, fill="#FFFFFF", extra=' opacity="0.6"')]
    return 60, 60, it


# --- background ---------------------------------------------------------

def wall_background():
    W, H = 1280, 420
    it = [rect(0, 0, W, H, 0, "peach", stroke="none")]
    it += [flat(rect, 0, 0, W, 18, 0, fill=dark("peach", 0.05))]
    it += [rect(-4, H - 24, W + 8, 28, 0, "cream")]  # skirting
    it += [flat(rect, 0, H - 24, W, 4, 0, fill="#FFFFFF")]
    return W, H, it


def floor_background():
    W, H = 1280, 300
    it = [rect(0, 0, W, H, 0, "caramel", stroke="none")]
    for i in range(1, 6):
        it += [line("M0 %s H%s" % (f(i * 44), f(W)), dark("caramel", 0.15), 2)]
    it += [flat(rect, 0, 0, W, 14, 0, fill=dark("caramel", 0.2), extra=' opacity="0.5"')]
    return W, H, it


def skirting():
    return 1280, 28, [rect(-4, 2, 1288, 24, 0, "cream"), flat(rect, 0, 3, 1280, 4, 0, fill="#FFFFFF")]


# --- catalogue ----------------------------------------------------------

BOOKS1 = ["coral", "sky", "butter", "mint", "lavender", "rose"]
BOOKS2 = ["walnut", "cocoa", "caramel", "#C98C6B", "sage"]

TYPES = [
    # (enum value, enum name, folder, drawing, variants)
    (0, "BanChinh", "main_table", main_table, [
        dict(top="caramel", wood="walnut"),
        dict(top="cream", wood="caramel", round=True, cup="sky"),
        dict(top="mint", wood="cream", cup="coral"),
        dict(top="walnut", wood="cocoa", round=True, book="lavender", cup="butter"),
    ]),
    (1, "BanAn", "dining_table", dining_table, [
        dict(wood="caramel"),
        dict(wood="walnut", cloth="snow", vase="sky"),
        dict(wood="cream", cloth="mint", vase="coral"),
    ]),
    (2, "Sofa", "sofa", sofa, [
        dict(main="peach", cushion="coral", cushions=2),
        dict(main="sage", cushion="mint", cushions=3, round_arms=True),
        dict(main="sky", cushion="snow", cushions=2, pillow="butter"),
        dict(main="lavender", cushion="rose", cushions=3, round_arms=True, pillow="mint", wood="cocoa"),
    ]),
    (3, "KeDeTiVi", "tv_stand", tv_stand, [
        dict(wood="caramel", door="cream"),
        dict(wood="walnut", door="caramel", doors=3),
        dict(wood="snow", door="mint", doors=2, knob="coral"),
    ]),
    (4, "LoSuoi", "fireplace", fireplace, [
        dict(stone="coral", mantel="walnut", bricks=True),
        dict(stone="snow", mantel="caramel", deco="sage"),
        dict(stone="slate", mantel="cocoa", bricks=True, deco="coral"),
    ]),
    (5, "ThamChinh", "main_rug", main_rug, [
        dict(main="peach", accent="cream", second="coral"),
        dict(main="mint", accent="snow", second="sage", stripes=True, fringe=True),
        dict(main="lavender", accent="rose", second="rose", shape="oval"),
        dict(main="butter", accent="caramel", second="coral", fringe=True),
    ]),
    (6, "ThamCua", "door_mat", door_mat, [
        dict(mat="caramel", accent="walnut"),
        dict(mat="coral", accent="snow", paws=True, fringe=True),
        dict(mat="sage", accent="cream", paws=True),
    ]),
    (7, "KeDeSach", "bookshelf", bookshelf, [
        dict(wood="caramel", books=BOOKS2, seed=7),
        dict(wood="walnut", books=BOOKS1, seed=11, shelves=3),
        dict(wood="snow", books=BOOKS1, seed=23),
    ]),
    (8, "TuDo", "cupboard", cupboard, [
        dict(wood="caramel", door="cream"),
        dict(wood="walnut", door="caramel", glass=True),
        dict(wood="sky", door="snow", glass=True, knob="coral"),
    ]),
    (9, "BeCa", "fish_tank", fish_tank, [
        dict(wood="caramel", water="sky", fish=[(80, 70, 1.0, "coral", False), (140, 96, 0.8, "butter", True)]),
        dict(wood="walnut", water="#9FD3E0", fish=[(70, 60, 0.8, "butter", False), (130, 80, 1.0, "coral", True), (96, 108, 0.7, "lavender", False)]),
        dict(wood="snow", water="mint", fish=[(100, 70, 1.2, "coral", True), (60, 100, 0.7, "snow", False), (150, 104, 0.7, "butter", True)]),
    ]),
    (10, "CauThang", "staircase", staircase, [
        dict(wood="caramel", rail="walnut"),
        dict(wood="walnut", rail="cocoa", runner="coral"),
        dict(wood="cream", rail="caramel", runner="sage"),
    ]),
    (11, "Cay", "plant", plant, [
        dict(kind="bush", pot="coral"),
        dict(kind="monstera", pot="cream", leaf="leaf"),
        dict(kind="snake", pot="sky", leaf="sage"),
        dict(kind="cactus", pot="caramel", leaf="sage", flower="rose"),
        dict(kind="bush", pot="lavender", leaf="leaf", berries="coral"),
    ]),
    (12, "CayThongNoel", "christmas_tree", christmas_tree, [
        dict(seed=3, baubles=["coral", "butter", "sky"]),
        dict(seed=9, baubles=["rose", "snow", "lavender"], gifts=["coral", "mint"]),
    ]),
    (13, "Cua", "door", door, [
        dict(door="caramel", frame="cream"),
        dict(door="sage", frame="snow", window="round", catflap=True),
        dict(door="coral", frame="cream", window="arch"),
    ]),
    (14, "Den", "lamp", lamp, [
        dict(kind="cone", shade="cream", metal="walnut"),
        dict(kind="dome", shade="mint", metal="slate"),
        dict(kind="globe", shade="butter", metal="caramel"),
        dict(kind="cone", shade="rose", metal="cocoa"),
    ]),
    (15, "DieuHoa", "air_conditioner", air_conditioner, [
        dict(main="snow", led="mint"),
        dict(main="sky", led="butter", face=True),
    ]),
    (16, "DongHo", "clock", clock, [
        dict(main="caramel", accent="coral"),
        dict(main="mint", accent="butter", square=True),
        dict(main="charcoal", accent="coral", ears=True),
    ]),
    (17, "Gau", "teddy_bear", teddy_bear, [
        dict(fur="caramel"),
        dict(fur="rose", bow="sky"),
        dict(fur="snow", bow="coral"),
    ]),
    (18, "Hoa", "flowers", flowers, [
        dict(seed=5, petals=["coral", "rose"], vase="sky"),
        dict(seed=8, petals=["butter", "snow", "lavender"], vase="coral", jar=True),
        dict(seed=13, petals=["lavender", "rose", "sky"], vase="cream"),
    ]),
    (19, "Piano", "piano", piano, [
        dict(wood="walnut"),
        dict(wood="snow", sheet=True),
        dict(wood="charcoal", sheet=True),
    ]),
    (20, "Quat", "fan", fan, [
        dict(main="sky", accent="snow"),
        dict(main="mint", accent="butter"),
        dict(main="rose", accent="cream"),
    ]),
    (21, "TreoDo", "clothes_rack", clothes_rack, [
        dict(wood="caramel", scarf="coral"),
        dict(wood="walnut", scarf="sky", hat="lavender", band="butter"),
        dict(wood="cream", scarf="mint", hat="coral", bag="butter"),
    ]),
    (22, "TreoTuong", "wall_hanging", wall_hanging, [
        dict(frame="caramel", bg="#E6F4F9", kind="hills"),
        dict(frame="walnut", bg="#FFE7D6", kind="cat"),
        dict(frame="snow", bg="cream", kind="shapes"),
    ]),
    (23, "Tuong", "statue", statue, [
        dict(kind="cat", stone="snow", base="caramel"),
        dict(kind="bust", stone="slate", base="cream"),
        dict(kind="cat", stone="butter", base="walnut"),
    ]),
    (24, "TiVi", "television", television, [
        dict(body="charcoal"),
        dict(body="caramel", antenna=True, buttons="butter"),
        dict(body="mint", buttons="coral"),
    ]),
    (25, "KeDeTiviTrenCao", "wall_tv_shelf", wall_tv_shelf, [
        dict(wood="caramel", books=["coral", "sky", "butter"]),
        dict(wood="walnut", plant="cream", frame="butter"),
        dict(wood="snow", books=["lavender", "mint"], plant="coral"),
    ]),
]


def emit(rel, res):
    if len(res) == 4:
        W, H, it, defs = res
    else:
        (W, H, it), defs = res, ""
    return write(rel, svg(W, H, it, defs))


def main():
    out = []
    for value, name, folder, fn, variants in TYPES:
        for i, v in enumerate(variants):
            out.append(emit("lounge/%s/%s_%d.svg" % (folder, folder, i), fn(v)))
        if name == "TiVi":
            # The lounge swaps the set's picture for off, on and reward; drawn on variant 0's frame.
            for i, v in enumerate(variants[:1]):
                for state, scr in (("off", screen_off), ("on", screen_on), ("reward", screen_reward)):
                    out.append(emit("lounge/television/pictures/television_%d_%s.svg" % (i, state), tv_frame(v, scr(v))))
    out.append(emit("lounge/markers/tv_heart.svg", tv_heart()))
    out.append(emit("lounge/markers/hint.svg", hint_marker()))
    out.append(emit("lounge/markers/hint_arrow.svg", hint_arrow()))
    out.append(emit("lounge/background/wall.svg", wall_background()))
    out.append(emit("lounge/background/floor.svg", floor_background()))
    out.append(emit("lounge/background/skirting.svg", skirting()))
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
