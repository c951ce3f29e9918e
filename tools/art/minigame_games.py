"""The twelve cat games' pieces and icons. Cats themselves come from the cat
rig; where a game shows a cat as a plain sprite (a head popping out of a
hole, the cat under a basket) it is put together from a skin's own parts."""
import math

import svgkit as K
from svgkit import (circle, dark, ellipse, f, flat, group, heart_d, light, line, mix, outline, path, rect, rounded_poly,
                    shadow, star_d)
import cats as C
import ui

MOUSE_FUR, MOUSE_BELLY, MOUSE_PINK = "#B9B4C2", "#F3EEF4", "#F2B8C0"  # the visiting mouse's colours
GOLD_FUR, GOLD_BELLY = "#F6D36B", "#FFF1C2"


def skin(ident):
    return next(s for s in C.SKINS if s["id"] == ident)


def _cat_weight(fn):
    sw = K.SW
    K.SW = 2.5 / C.SCALE
    try:
        return fn()
    finally:
        K.SW = sw


def cat_pose(ident, pose, x, y, k=1.0):
    """A cat of the rig in one of its poses, its ground point at (x, y)."""
    items = _cat_weight(lambda: C.pose_items(pose, skin(ident)))
    px, py = C.PIVOTS[C.RIG[pose][0]]
    return group(items, "translate(%s %s) scale(%s) translate(%s %s)" % (f(x), f(y), f(C.SCALE * k), f(-px), f(-py)))


def cat_head(ident, x, y, k=1.0, eyes="eyes_open"):
    """A cat's head with ears and eyes, the bottom of its chin at (x, y)."""
    items = _cat_weight(lambda: C.head_items(skin(ident), eyes))
    px, py = C.PIVOTS["head"]
    return group(items, "translate(%s %s) scale(%s) translate(%s %s)" % (f(x), f(y), f(C.SCALE * k), f(-px), f(-py)))


def sparkles(points, col="butter"):
    return [rounded_poly(star_d(x, y, r, r * 0.45, n=4), 1.5, col, sw=2) for x, y, r in points]


# ---- game 1: claws -----------------------------------------------------------

CLAW = "#FFF8EE"


def claw():
    return 28, 46, [path("M6 42 C4 26 8 10 16 4 C19 12 22 26 22 42 Q14 46 6 42 Z", CLAW, stroke=mix(CLAW, "slate", 0.6), sw=2.5),
                    line("M11 34 C10 24 12 16 15 10", "#FFFFFF", 2.5)]


def clipper():
    """The clipper that follows the finger; its jaws (the pivot) are the cut point."""
    it = [rect(50, 30, 84, 22, 11, "coral"), rect(50, 48, 84, 20, 10, dark("coral", 0.08)),
          flat(rect, 60, 34, 50, 5, 2.5, fill=light("coral", 0.45)),
          path("M8 40 Q10 22 30 24 L58 30 L58 42 L26 42 Z", "slate"), path("M8 44 Q10 62 30 60 L58 56 L58 44 L26 44 Z", dark("slate", 0.1)),
          line("M10 42 H30", dark("slate", 0.4), 2.5), circle(56, 43, 7, light("slate", 0.3), sw=2.5), circle(56, 43, 2.5, "charcoal", stroke="none")]
    return 140, 86, it


def snip():
    """A claw tip flying off with a tiny burst."""
    it = sparkles([(26, 30, 12), (72, 22, 9), (70, 70, 8)])
    it += [line("M36 60 l-14 12 M50 56 l0 18 M62 60 l12 10", "butter", 4),
           group([path("M0 10 C0 4 2 -2 5 -6 C7 -2 8 4 8 10 Z", CLAW, stroke=mix(CLAW, "slate", 0.6), sw=2)], "translate(46 30) rotate(30)")]
    return 96, 96, it


# ---- game 2: pictures to rub clean -------------------------------------------

PIC_W, PIC_H = 260, 200


def picture_frame(inner):
    return [rect(4, 4, PIC_W - 8, PIC_H - 8, 16, "caramel", sw=3), rect(18, 18, PIC_W - 36, PIC_H - 36, 8, light("sky", 0.4), stroke=outline("caramel"), sw=2.5)] + \
        inner + [rect(18, 18, PIC_W - 36, PIC_H - 36, 8, "none", stroke=outline("caramel"), sw=2.5),
                 flat(rect, 12, 8, 120, 5, 2.5, fill=light("caramel", 0.4))]


def picture(k):
    if k == 0:   # sun over hills
        inner = [circle(180, 66, 26, "butter"), path("M20 150 Q80 90 150 140 Q190 110 240 130 V182 H20 Z", "sage", sw=2.5),
                 path("M20 182 V160 Q110 130 240 166 V182 Z", "leaf", sw=2.5), flat(ellipse, 70, 56, 26, 9, fill="snow")]
    elif k == 1:  # fish on a plate
        inner = [flat(rect, 18, 130, 224, 52, 0, fill=light("peach", 0.3)), ellipse(130, 132, 96, 26, "snow"),
                 ellipse(126, 116, 56, 26, "sky"), rounded_poly([(176, 116), (206, 92), (202, 140)], 5, "sky"),
                 circle(94, 110, 6, "charcoal", stroke="none"), line("M118 100 q10 16 0 32 M134 100 q10 16 0 32", outline("sky"), 2.5)]
    elif k == 2:  # a flower in a pot
        inner = [rect(104, 128, 52, 50, 10, "coral"), rect(96, 120, 68, 16, 6, light("coral", 0.2)),
                 line("M130 120 V80", "leaf", 5), ellipse(112, 100, 14, 7, "sage"), ellipse(148, 94, 14, 7, "sage")]
        inner += [circle(130 + 20 * math.cos(math.radians(a)), 62 + 20 * math.sin(math.radians(a)), 13, "rose") for a in range(0, 360, 72)]
        inner += [circle(130, 62, 11, "butter")]
    else:         # a cat's face
        inner = [cat_head("sunny", 130, 176, 1.1)]
    return PIC_W, PIC_H, picture_frame(inner)


COVERS = [("dust", mix("slate", "cream", 0.45)), ("mud", light("walnut", 0.15)), ("foam", "snow"), ("paint", light("lavender", 0.1))]


def cover(k):
    """The layer rubbed away: a solid blot a little larger than the picture's inset,
    so the whole of it counts and nothing thin is left to hunt for."""
    name, col = COVERS[k]
    rnd = K.Rand(97 + k * 31)
    it = [rect(10, 10, PIC_W - 20, PIC_H - 20, 22, col, stroke=outline(col), sw=3)]
    blobs = []
    for x in range(30, PIC_W - 20, 44):
        for y in (22, PIC_H - 22):
            blobs.append((x + rnd.uniform(-6, 6), y, rnd.uniform(14, 20)))
    for y in range(50, PIC_H - 40, 44):
        for x in (22, PIC_W - 22):
            blobs.append((x, y + rnd.uniform(-6, 6), rnd.uniform(14, 18)))
    it += [circle(x, y, r, col, stroke=outline(col), sw=3) for x, y, r in blobs]
    it.append(flat(rect, 14, 14, PIC_W - 28, PIC_H - 28, 20, fill=col))
    for _ in range(7):
        x, y = rnd.uniform(40, PIC_W - 40), rnd.uniform(40, PIC_H - 40)
        if name == "foam":
            it.append(circle(x, y, rnd.uniform(8, 16), light("sky", 0.55), stroke=light("sky", 0.1), sw=2))
        else:
            it.append(flat(ellipse, x, y, rnd.uniform(10, 22), rnd.uniform(6, 12), fill=dark(col, 0.1)))
    it.append(flat(ellipse, 60, 40, 30, 8, fill=light(col, 0.35)))
    return PIC_W, PIC_H, it


def sponge():
    it = [rounded_poly([(10, 30), (90, 18), (104, 62), (20, 76)], 14, "butter"), rounded_poly([(10, 30), (90, 18), (92, 32), (12, 44)], 8, "mint", sw=2.5)]
    it += [flat(circle, x, y, 3.5, fill=dark("butter", 0.15)) for x, y in ((34, 56), (52, 50), (70, 58), (84, 48), (44, 66))]
    it += [circle(96, 14, 8, light("sky", 0.5), stroke=light("sky", 0.05), sw=2), circle(108, 28, 5, light("sky", 0.5), stroke=light("sky", 0.05), sw=2)]
    return 118, 86, it


# ---- game 3: spots on the cat -----------------------------------------------

def spot():
    it = [circle(36, 36, 28, "butter", stroke="none", extra=' opacity="0.35"'),
          circle(36, 36, 28, "none", stroke=outline("butter"), sw=4, extra=' stroke-dasharray="9 7"'),
          circle(36, 36, 28, "none", stroke="butter", sw=2.5, extra=' stroke-dasharray="9 7"')]
    it.append(ui.glyph(ui.g_paw_in("coral"), 20, 20, 0.5))
    return 72, 72, it


# ---- game 4: falling mice -----------------------------------------------------

def mouse_figure(fur, belly, special=False):
    """A mouse seen from the front, arms up as it tumbles down."""
    it = [line("M70 96 C96 100 100 70 88 60", outline(fur), 7), line("M70 96 C96 100 100 70 88 60", MOUSE_PINK, 4),
          circle(28, 28, 18, fur), circle(80, 28, 18, fur), flat(circle, 28, 29, 10, fill=MOUSE_PINK), flat(circle, 80, 29, 10, fill=MOUSE_PINK),
          ellipse(20, 70, 8, 12, fur, sw=2.5), ellipse(88, 70, 8, 12, fur, sw=2.5),
          ellipse(54, 82, 28, 26, fur), flat(ellipse, 54, 88, 18, 16, fill=belly),
          ellipse(54, 48, 30, 26, fur), flat(ellipse, 54, 58, 14, 9, fill=belly),
          circle(44, 46, 5, "charcoal", stroke="none"), circle(64, 46, 5, "charcoal", stroke="none"),
          flat(circle, 42.5, 44.5, 1.8, fill="snow"), flat(circle, 62.5, 44.5, 1.8, fill="snow"),
          ellipse(54, 56, 4.5, 3.5, "rose", sw=2), line("M40 58 L24 54 M40 62 L24 64 M68 58 L84 54 M68 62 L84 64", outline(fur), 1.8),
          ellipse(42, 106, 9, 6, MOUSE_PINK, sw=2), ellipse(66, 106, 9, 6, MOUSE_PINK, sw=2),
          flat(ellipse, 42, 36, 9, 5, fill=light(fur, 0.4))]
    if special:
        it.insert(0, circle(54, 62, 52, "butter", stroke="none", extra=' opacity="0.35"'))
        it += [rounded_poly(star_d(54, 88, 11, 5), 2, "coral", sw=2)]
        it += sparkles([(10, 14, 8), (100, 10, 7), (104, 100, 6)], "snow")
    return 110, 120, it


def bottom_line():
    """Where mice escape: a soft rope across the bottom of the screen."""
    it = [rect(0, 14, 720, 20, 10, "coral", stroke=outline("coral"), sw=3)]
    it += [line("M%d 16 q10 8 0 16" % x, dark("coral", 0.2), 2.5) for x in range(24, 720, 28)]
    it += [flat(rect, 8, 17, 704, 4, 2, fill=light("coral", 0.4))]
    return 720, 48, it


# ---- game 5: holes ------------------------------------------------------------

LAWN = light("sage", 0.15)


def bg_lawn():
    """Game 5's own background: a lawn under a strip of sky and a fence, so the
    holes sit in the ground rather than on a wall."""
    W, H = 720, 1280
    it = [rect(0, 0, W, H, 0, light("sky", 0.35), stroke="none"), rect(0, 240, W, H - 240, 0, LAWN, stroke="none")]
    it += [rect(x, 150, 34, 110, 10, "cream", stroke=outline("cream"), sw=3) for x in range(14, W, 60)]
    it += [rect(0, 180, W, 18, 6, "cream", stroke=outline("cream"), sw=3), rect(0, 226, W, 18, 6, "cream", stroke=outline("cream"), sw=3),
           line("M0 262 H%d" % W, dark(LAWN, 0.2), 3)]
    rnd = K.Rand(55)
    for _ in range(40):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(300, H - 30)
        it.append(line("M%s %s l-5 -12 M%s %s l0 -15 M%s %s l5 -12" % (f(x - 6), f(y), f(x), f(y), f(x + 6), f(y)), dark(LAWN, 0.18), 3))
    it += [flat(ellipse, 110, 80, 60, 20, fill="snow"), flat(ellipse, 150, 70, 40, 20, fill="snow"), flat(ellipse, 560, 100, 50, 16, fill="snow")]
    return W, H, it


def hole():
    it = [ellipse(100, 46, 94, 38, dark("walnut", 0.05)), flat(ellipse, 100, 40, 86, 30, fill=light("walnut", 0.2)),
          ellipse(100, 50, 70, 22, dark("cocoa", 0.35)), flat(ellipse, 100, 56, 60, 14, fill=dark("cocoa", 0.5))]
    return 200, 92, it


def hole_front():
    """The hole's front lip, drawn over a popping item's bottom."""
    it = [path("M6 10 Q8 44 100 46 Q192 44 194 10 Q170 30 100 32 Q30 30 6 10 Z", dark("walnut", 0.05)),
          flat(path, "M30 26 Q100 40 170 26 Q150 36 100 37 Q50 36 30 26 Z", fill=light("walnut", 0.25))]
    return 200, 52, it


def pop_mouse(special=False):
    fur, belly = (GOLD_FUR, GOLD_BELLY) if special else (MOUSE_FUR, MOUSE_BELLY)
    it = [circle(30, 30, 20, fur), circle(94, 30, 20, fur), flat(circle, 30, 31, 11, fill=MOUSE_PINK), flat(circle, 94, 31, 11, fill=MOUSE_PINK),
          path("M22 120 Q18 80 62 76 Q106 80 102 120 Z", fur), flat(ellipse, 62, 108, 22, 14, fill=belly),
          ellipse(62, 58, 36, 30, fur), flat(ellipse, 62, 70, 16, 10, fill=belly),
          circle(50, 56, 6, "charcoal", stroke="none"), circle(74, 56, 6, "charcoal", stroke="none"),
          flat(circle, 48, 54, 2, fill="snow"), flat(circle, 72, 54, 2, fill="snow"), ellipse(62, 67, 5, 4, "rose", sw=2),
          line("M46 70 L26 66 M46 74 L26 78 M78 70 L98 66 M78 74 L98 78", outline(fur), 1.8),
          ellipse(40, 104, 10, 7, MOUSE_PINK, sw=2), ellipse(84, 104, 10, 7, MOUSE_PINK, sw=2)]
    if special:
        it.insert(0, circle(62, 66, 58, "butter", stroke="none", extra=' opacity="0.35"'))
        it += [rounded_poly(star_d(62, 14, 12, 5.5), 2, "coral", sw=2)] + sparkles([(8, 64, 7), (116, 66, 7)], "snow")
    return 124, 124, it


def pop_cat():
    """The cat that must not be tapped: a grumpy head and paws over the rim."""
    it = [cat_head("smokey", 70, 104, 1.25, "eyes_closed"),
          line("M52 76 l10 -4 M88 76 l-10 -4", "charcoal", 3)]
    fur = skin("smokey")["base"]
    it += [ellipse(42, 112, 16, 10, fur, sw=2.5), ellipse(98, 112, 16, 10, fur, sw=2.5),
           line("M36 110 v6 M46 110 v6 M92 110 v6 M102 110 v6", outline(fur), 2)]
    return 140, 124, it


# ---- game 6: warning and the bar -------------------------------------------

def sign_warning():
    it = [rect(58, 96, 14, 46, 6, "walnut", sw=2.5), shadow(65, 142, 30, 4),
          rounded_poly([(65, 8), (122, 104), (8, 104)], 16, "butter"),
          rounded_poly([(65, 22), (108, 96), (22, 96)], 10, "none", stroke=light("butter", 0.5), sw=3),
          rect(59, 40, 12, 34, 6, "charcoal", stroke="none"), circle(65, 86, 7, "charcoal", stroke="none")]
    return 130, 150, it


def bar():
    """The perch the player raises for the leap (`line`); its pivot is its middle."""
    it = [rect(30, 16, 360, 22, 11, "caramel"), flat(rect, 44, 19, 240, 5, 2.5, fill=light("caramel", 0.4)),
          line("M100 18 v18 M200 18 v18 M300 18 v18", dark("caramel", 0.2), 2),
          rect(6, 6, 40, 42, 14, "coral"), rect(374, 6, 40, 42, 14, "coral"),
          flat(rect, 12, 10, 12, 20, 6, fill=light("coral", 0.4)), flat(rect, 380, 10, 12, 20, 6, fill=light("coral", 0.4))]
    return 420, 56, it


def life():
    """One of the three lives: a fish treat."""
    it = [ellipse(28, 32, 20, 13, "sky", sw=2.5), rounded_poly([(44, 32), (60, 18), (60, 46)], 4, "sky", sw=2.5),
          circle(18, 29, 3, "charcoal", stroke="none"), line("M30 22 q6 10 0 20", outline("sky"), 2),
          flat(ellipse, 24, 25, 8, 3, fill=light("sky", 0.5))]
    return 64, 64, it


# ---- game 7: stars ---------------------------------------------------------------

def star():
    it = [circle(42, 42, 38, "butter", stroke="none", extra=' opacity="0.3"'),
          rounded_poly(star_d(42, 44, 32, 15), 5, "butter", sw=3), flat(circle, 34, 34, 5, fill="#FFFFFF", extra=' opacity="0.8"')]
    return 84, 84, it


def star_line():
    """A drawn segment: stretch its length between two stars (rounded ends stay 11 px)."""
    return 64, 22, [rect(1.5, 1.5, 61, 19, 9.5, "snow", stroke=outline("butter"), sw=3), flat(rect, 8, 7, 48, 6, 3, fill="butter")]


# ---- game 8: the ball and its gauges ----------------------------------------

def ball(d=220, cols=("coral", "butter", "sky", "mint")):
    r = d / 2 - 4
    cx = cy = d / 2
    it = [circle(cx, cy, r, "snow", sw=3)]
    for k, col in enumerate(cols):
        a = k * 90
        it.append(group([flat(path, "M0 0 L%s %s A%s %s 0 0 1 %s %s Z" % (f(r), 0, f(r), f(r), f(r * math.cos(math.radians(45))), f(r * math.sin(math.radians(45)))), fill=col)],
                        "translate(%s %s) rotate(%s)" % (f(cx), f(cy), a)))
    it += [circle(cx, cy, r, "none", stroke=outline("coral"), sw=3), circle(cx, cy, r * 0.2, "butter", sw=2.5),
           flat(ellipse, cx - r * 0.45, cy - r * 0.5, r * 0.22, r * 0.12, fill="#FFFFFF", extra=' opacity="0.7"')]
    return d, d, it


def gauge_back():
    """One side's tilt gauge, from the middle of the screen outwards (the left
    gauge is the same drawing mirrored). The first 16 % is the balance zone."""
    W, H = 340, 48
    it = [rect(4, 6, W - 8, H - 10, (H - 10) / 2, "cream", stroke=outline("caramel"), sw=3),
          rect(14, 14, W - 28, H - 26, (H - 26) / 2, mix("cream", "caramel", 0.18), stroke="none"),
          rect(14, 14, (W - 28) * 0.16, H - 26, 4, light("mint", 0.35), stroke="none"),
          line("M%s 8 V%s" % (f(14 + (W - 28) * 0.16), H - 6), outline("mint"), 3)]
    return W, H, it


def gauge_fill():
    """The fill (`leftIm`, `rightIm`): mint through the zone, then butter, then coral."""
    W, H = 312, 22
    z = W * 0.16
    it = [rect(0, 0, W, H, H / 2, "coral", stroke="none"), rect(0, 0, W * 0.6, H, H / 2, "butter", stroke="none"),
          rect(0, 0, z + 6, H, H / 2, "mint", stroke="none"), flat(rect, 8, 3, W - 16, 5, 2.5, fill="#FFFFFF", extra=' opacity="0.45"')]
    return W, H, it


# ---- game 9: fish and paws -----------------------------------------------------

def fish(black):
    body, fin = ("charcoal", "#6A6272") if black else ("butter", "#F7C96A")
    it = [rounded_poly([(132, 50), (166, 20), (158, 50), (166, 80)], 6, fin)]
    if black:   # spiky fins so it reads without colour
        it += [rounded_poly([(50, 22), (62, 2), (74, 20), (88, 4), (100, 24)], 3, fin), rounded_poly([(60, 78), (74, 96), (88, 78)], 3, fin)]
    else:
        it += [path("M56 24 Q80 2 104 24 Z", fin), path("M70 76 Q84 92 96 76 Z", fin)]
    it += [ellipse(82, 50, 64, 32, body), flat(ellipse, 78, 62, 44, 14, fill=light(body, 0.2 if black else 0.45)),
           line("M104 28 q12 22 0 44", outline(body) if not black else "#7A7282", 2.5),
           circle(44, 44, 9, "snow", sw=2), circle(42, 45, 5, "charcoal" if not black else "#2E2830", stroke="none"), flat(circle, 40, 42, 1.8, fill="#FFFFFF"),
           line("M24 60 q8 4 14 0", outline(body) if not black else "#C8C0D0", 2.5)]
    if black:
        it.append(line("M34 30 l14 6", "#C8C0D0", 3))
    else:
        it.append(flat(ellipse, 66, 32, 20, 6, fill="#FFFFFF", extra=' opacity="0.55"'))
    return 170, 100, it


def plate():
    it = [shadow(140, 80, 120, 8), ellipse(140, 50, 130, 30, "snow", sw=3), ellipse(140, 46, 96, 18, light("sky", 0.55), stroke=light("sky", 0.05), sw=2.5),
          flat(ellipse, 90, 36, 24, 5, fill="#FFFFFF")]
    return 280, 90, it


def reaching_paw(fur, pads, closed):
    """A paw reaching up from the bottom edge; closed: curled round what it caught."""
    it = [rect(42, 96, 66, 96, 30, fur)]
    if closed:
        it += [ellipse(75, 76, 44, 38, fur)] + [ellipse(x, 46, 13, 11, fur, sw=2.5) for x in (48, 66, 84, 102)] + \
              [line("M57 44 v12 M75 44 v12 M93 44 v12", outline(fur), 2.5)]
    else:
        it += [ellipse(75, 82, 42, 36, fur), flat(ellipse, 75, 90, 20, 16, fill=pads)]
        it += [ellipse(x, y, 13, 15, fur, sw=2.5) for x, y in ((36, 54), (58, 36), (92, 36), (114, 54))]
        it += [flat(ellipse, x, y + 2, 7, 8, fill=pads) for x, y in ((36, 54), (58, 36), (92, 36), (114, 54))]
    it.append(flat(rect, 50, 104, 12, 60, 6, fill=light(fur, 0.35)))
    return 150, 190, it


# ---- game 10: ball, lanes and the catch zone --------------------------------

def yarn_ball():
    col = "lavender"
    it = [circle(55, 55, 46, col, sw=3), line("M18 42 q37 20 74 0 M14 60 q40 22 82 0 M24 80 q30 14 62 0", dark(col, 0.25), 2.5),
          line("M40 12 q-22 44 4 88 M70 12 q20 44 -4 88", dark(col, 0.25), 2.5), flat(ellipse, 38, 30, 12, 7, fill=light(col, 0.5))]
    return 110, 110, it


def lane():
    """A lane the ball drops along: stretch to the screen's height."""
    it = [rect(16, 0, 40, 1000, 20, light("sky", 0.55), stroke="none", extra=' opacity="0.6"')]
    it += [circle(36, y, 6, "sky", stroke="none", extra=' opacity="0.8"') for y in range(30, 1000, 60)]
    return 72, 1000, it


def catch_zone():
    it = [rect(4, 4, 712, 192, 30, light("mint", 0.3), stroke=outline("mint"), sw=3, extra=' opacity="0.85"'),
          rect(18, 18, 684, 164, 22, "none", stroke="mint", sw=3, extra=' stroke-dasharray="14 12"')]
    it += [ui.glyph(ui.g_paw_in(light("mint", 0.0)), x, 74, 0.8) for x in (60, 610)]
    return 720, 200, it


# ---- game 11: the hiss sign -------------------------------------------------------

def sign_hiss():
    pts = []
    for k in range(24):
        r = 70 if k % 2 == 0 else 56
        a = math.radians(k * 15 - 90)
        pts.append((75 + r * math.cos(a), 75 + r * math.sin(a)))
    it = [rounded_poly(pts, 4, light("coral", 0.35))]
    it += [rounded_poly([(40, 66), (44, 30), (64, 50)], 4, "coral", sw=2.5), rounded_poly([(110, 66), (106, 30), (86, 50)], 4, "coral", sw=2.5),
           ellipse(75, 82, 40, 32, "coral", sw=2.5), line("M52 72 l12 6 l-12 6 M98 72 l-12 6 l12 6", "charcoal", 3.5),
           path("M62 96 Q75 88 88 96 Q75 110 62 96 Z", "charcoal", stroke="none"),
           path("M66 95 l3 7 l3 -6 Z M84 95 l-3 7 l-3 -6 Z", "snow", stroke="none")]
    return 150, 150, it


# ---- game 12: hiding baskets -------------------------------------------------------

BASKETS = ["caramel", "coral", "sky", "mint", "lavender"]


def basket(k):
    """An upturned basket the cat hides under; stands on its bottom middle."""
    col = BASKETS[k]
    it = [shadow(90, 160, 80, 8), path("M22 152 L40 40 Q90 22 140 40 L158 152 Q90 166 22 152 Z", col),
          rect(14, 136, 152, 22, 10, dark(col, 0.1))]
    it += [line("M%s 46 L%s 140" % (f(x0), f(x1)), dark(col, 0.18), 2.5) for x0, x1 in ((62, 56), (90, 90), (118, 124))]
    it += [line("M34 %s Q90 %s 146 %s" % (f(y), f(y - 10), f(y)), dark(col, 0.18), 2.5) for y in (78, 108)]
    it += [rect(70, 14, 40, 20, 10, dark(col, 0.1)), flat(rect, 46, 46, 14, 70, 7, fill=light(col, 0.35))]
    return 180, 170, it


def place_mark():
    return 180, 40, [ellipse(90, 20, 82, 14, light("caramel", 0.45), stroke=light("caramel", 0.1), sw=2.5, extra=' stroke-dasharray="8 8"')]


def hidden_cat():
    return 150, 160, [shadow(75, 152, 56, 6), cat_pose("sunny", "sitting", 75, 152, 0.85)]


# ---- icons -------------------------------------------------------------------
# Glyphs in a 64 px box; ui.icon sets them on a 96 px disc.

def g_claws():
    fur = "#F0B46E"
    it = [ellipse(26, 42, 18, 16, fur, sw=2)] + [ellipse(x, y, 6, 7, fur, sw=2) for x, y in ((12, 28), (22, 20), (34, 22))]
    it += [path("M%s %s q1 -6 3 -9 q2 4 2 9 Z" % (x - 2, y - 5), CLAW, stroke=mix(CLAW, "slate", 0.6), sw=1.5) for x, y in ((12, 26), (22, 18), (34, 20))]
    it += [group(clipper()[2], "translate(30 30) scale(0.25) rotate(-20)")]
    return it


def g_rub():
    return [rect(6, 10, 44, 36, 6, "caramel", sw=2), rect(11, 15, 34, 26, 3, light("sky", 0.3), sw=1.5),
            circle(36, 22, 5, "butter", sw=1.5), path("M11 41 V34 Q22 26 30 34 Q38 30 45 36 V41 Z", "sage", sw=1.5),
            path("M11 15 H30 Q24 26 11 30 Z", mix("slate", "cream", 0.45), sw=1.5),
            group(sponge()[2], "translate(30 36) scale(0.28)")]


def g_poses():
    return [circle(32, 32, 24, "none", stroke="coral", sw=4, extra=' stroke-dasharray="8 6"'), circle(32, 32, 10, "coral", sw=2),
            line("M32 2 V12 M32 52 V62 M2 32 H12 M52 32 H62", "charcoal", 4)]


def g_mice():
    return [group(mouse_figure(MOUSE_FUR, MOUSE_BELLY)[2], "translate(8 0) scale(0.42)"),
            line("M22 54 V62 M32 52 V62 M42 54 V62", "sky", 3), rect(4, 58, 56, 5, 2.5, "coral", sw=1.5)]


def g_holes():
    return [group(hole()[2], "translate(2 38) scale(0.3)"), group(pop_mouse()[2], "translate(14 6) scale(0.3)"),
            group(hole_front()[2], "translate(2 52) scale(0.3)")]


def g_leap():
    return [group(sign_warning()[2], "translate(2 4) scale(0.32)"), rect(28, 40, 34, 8, 4, "caramel", sw=2),
            line("M38 30 q8 -22 20 -10", "coral", 3, ' stroke-dasharray="4 5"'), path("M54 16 l8 2 l-4 6 Z", "coral", sw=1.5)]


def g_stars():
    pts = [(12, 48), (20, 16), (46, 12), (54, 42)]
    it = [line("M" + " L".join("%s %s" % p for p in pts), "butter", 3)]
    return it + [rounded_poly(star_d(x, y, 9, 4), 1.5, "butter", sw=2) for x, y in pts]


def g_ball():
    return [group(ball()[2], "translate(12 22) scale(0.18)"), line("M6 28 Q32 8 58 28", "charcoal", 3),
            path("M4 22 l2 9 l8 -3 Z M60 22 l-2 9 l-8 -3 Z", "charcoal", stroke="none")]


def g_fish():
    return [group(fish(False)[2], "translate(2 14) scale(0.36)"),
            group(reaching_paw("#F0B46E", "rose", False)[2], "translate(40 28) scale(0.18)")]


def g_bounce():
    return [group(yarn_ball()[2], "translate(14 4) scale(0.33)"), rect(6, 52, 52, 8, 4, light("mint", 0.1), sw=2),
            line("M12 26 V44 M52 26 V44", "sky", 3), path("M6 30 L12 20 L18 30 Z M46 30 L52 20 L58 30 Z", "sky", stroke="none")]


def g_paws():
    col = "rose"
    return [ellipse(26, 44, 16, 13, "snow", sw=2), flat(ellipse, 26, 46, 8, 6, fill=col)] + \
           [g for x, y in ((10, 28), (20, 20), (32, 20), (42, 28)) for g in (ellipse(x, y, 6, 7, "snow", sw=2), flat(circle, x, y + 1, 3, fill=col))] + \
           [path(heart_d(50, 18, 9), "coral", sw=2)]


def g_hide():
    """One basket lifted off the cat, another still down."""
    return [group(basket(1)[2], "translate(-4 24) scale(0.24)"), cat_head("sunny", 47, 62, 0.34),
            group(basket(0)[2], "translate(24 -4) scale(0.26)")]


ICONS = [("game01_claws", g_claws, "snow"), ("game02_rub", g_rub, "snow"), ("game03_poses", g_poses, "snow"),
         ("game04_mice", g_mice, light("sky", 0.6)), ("game05_holes", g_holes, light("sage", 0.5)), ("game06_leap", g_leap, "snow"),
         ("game07_stars", g_stars, light("lavender", 0.45)), ("game08_ball", g_ball, "snow"), ("game09_fish", g_fish, light("sky", 0.6)),
         ("game10_bounce", g_bounce, "snow"), ("game11_paws", g_paws, light("coral", 0.55)), ("game12_hide", g_hide, "snow")]
ICON_WHAT = ["trim the claws", "rub the pictures clean", "tap the spots as the cat poses", "catch the falling mice",
             "tap mice in the holes, not the cat", "raise the bar for the leap", "redraw the star shape",
             "keep the ball balanced", "grab the yellow fish first", "send the ball back up", "tap the paws, not while it hisses",
             "find the cat under the baskets"]


# ---- cat poses the games ask of the rig --------------------------------------

POSES_MD = """## Cat poses

Every cat skeleton of a game is `rigs/cat.json` wearing the cat's skin (skin
named by the cat index + 1). The existing poses cover most of it; the moves a
game's animation names need are small keyframes on top, listed here for the
rig (`tools/art/cat_rig.py`, `moves`), not new drawings. Angles are degrees
counter-clockwise, positions world units, as in the rig file.

| game | skeleton | animation | pose and moves |
|---|---|---|---|
| 1 | `model` | `idle` | `sitting` as it is |
| 1 | `model` | `cut` (0.4 s) | `sitting`; eyes `eyes_closed` 0-0.3 s; head +6 then 0; body scale y 1.04 at 0.1 s |
| 1 | `model` | `fail` (0.5 s) | `sitting`; ears flat (ear_left +30, ear_right -30) 0.05-0.4 s; head position y -0.04 |
| 1 | `hand` | `idle`, `idle2` | the paw rig below: `idle` a sway of both paws ±3 over 2 s; `idle2` toes spread (paw scale x 1.04) and back over 1.5 s |
| 3 | `anims[0..3]` | `idle` | `sitting`, `lying`, `playing`, `walking` (one pose per skeleton) |
| 3 | `anims[k]` | `rug` (0.3 s, track 1) | body rotation ±6 three times (a shake) |
| 4, 5 | `model`, `hand` | `idle` | `sitting` at the bottom of the screen; `hand` is the paw rig |
| 6 | `model` | `idle` | `sitting` |
| 6 | `model` | `jump` (1.0 s) | new pose `leap`: `body_walk` with the walking legs stretched (front -40, back +40), body rotation -30 (nose up) and position y +1.6 at 0.45 s; event "jump" at 0.45 s; back down by 0.9 s |
| 7 | `model` | `idle` | `sitting` beside the stars |
| 8 | `anim` | `idle` (loop) | new pose `ball_idle`: `walking` without the leg swing, body ±3 and tail ±14 over 1 s, ground point on the ball's top |
| 8 | `anim` | `fail`, `fail2` | new poses `ball_fail`: body rotation to -40 (mirrored with the cat) over 0.3 s, position y -0.6, ears flat, while the game drops the cat to the floor beside the ball; `ball_fall`: `sitting` with eyes closed 0.6 s |
| 10 | `model`, `hand` | `idle` | `sitting`; the paw rig swats up (rotation +20 and back, 0.2 s) when the ball is hit |
| 11 | `model` | `idle` | `sitting` behind the two `paw_beans` (the tap targets, tag "Chan") |
| 11 | `model` | `uoa` (loop) | ears flat, head shake ±8 every 0.1 s, eyes `eyes_closed`; the paws pull back (scale 0.9) |

The paw rig (`hand` of games 1, 4, 5, 10): two bones, `paw_left` and
`paw_right`, each carrying the part `paw_big` from the skin folder
`minigames/skins/<skin>/` (same skin names and folders as the cat rig's,
`minigames/skins/` in place of `cats/skins/`); `paw_right` is `paw_left`
mirrored (scale x -1), 2.6 units apart. The claws of game 1 are separate
sprites (`game01_claws/claw`, tag "MongChan"), each a child of its paw at one
of the claw sockets listed under "Paws in every coat", drawn behind the paw so
its base hides in the toe; the paw itself carries the "Chan" collider. Four
toe claws and the dew claw make five a paw, one per mark of that side's row.

Spot sets of game 3 (`state1`, `state2`), world units from the cat's ground
point, as starting points to tune on screen:

| pose | set 1 | set 2 |
|---|---|---|
| sitting | head (0, 1.05), chest (0, 0.45), tail (0.55, 0.2) | left ear (-0.3, 1.45), right paw (0.14, 0.1), back (-0.35, 0.35) |
| lying | head (-0.45, 0.7), back (0.25, 0.55), tail (0.85, 0.4) | nose (-0.6, 0.5), front paw (-0.55, 0.1), hip (0.6, 0.35) |
| playing | raised paw (0.2, 0.75), head (0.05, 1.15), belly (0, 0.35) | ear (0.35, 1.5), foot (-0.2, 0.1), tail (0.5, 0.3) |
| walking | head (-0.55, 0.95), back (0.15, 0.65), tail (0.8, 0.85) | nose (-0.7, 0.8), front leg (-0.45, 0.1), back leg (0.5, 0.1) |
"""


def build(cat):
    K.SW = 3.0
    cat.begin("Game icons", "Cards of `MiniGameData` (`icon`), 96 x 96, readable at that size.")
    for (name, g, disc), what in zip(ICONS, ICON_WHAT):
        cat.put("icons/" + name, ui.icon(g(), disc), "game %d: %s" % (int(name[4:6]), what))
    cat.begin("Game 1: trim the claws", (
        "The paws are the `hand` skeleton (see \"Cat poses\"); each claw a\n"
        "`claw` sprite on a socket, flung off by its rigid body when cut. `clipper`\n"
        "is the `move` object that follows the finger, its jaws on the finger;\n"
        "`frame/fx_trail` is the trail, `fx_snip` plays where a claw was cut,\n"
        "`frame/fx_puff` where the paw was touched."))
    cat.put("game01_claws/claw", claw(), "one claw (tag \"MongChan\"); stands on its base", pivot=(14, 42))
    cat.put("game01_claws/clipper", clipper(), "the clipper following the finger (`move`)", pivot=(12, 43))
    cat.put("game01_claws/fx_snip", snip(), "a claw cut")
    cat.begin("Game 2: rub the pictures clean", (
        "Each erasable picture is a `cover_k` (the `EraseSprite`; its untouched\n"
        "copy is the same file) laid exactly over `picture_k`, same size and pivot.\n"
        "The covers are solid to their edge, so the 98 % is reachable with a\n"
        "finger. `sponge` follows the finger."))
    for k in range(4):
        cat.put("game02_rub/picture_%d" % k, picture(k), "picture %d under its cover (%s)" % (k, ("sun over hills", "fish on a plate", "flower in a pot", "cat's face")[k]))
    for k, (name, _) in enumerate(COVERS):
        cat.put("game02_rub/cover_%d" % k, cover(k), "the %s over picture %d, rubbed away" % (name, k))
    cat.put("game02_rub/sponge", sponge(), "the sponge under the finger")
    cat.begin("Game 3: tap the spots", "Spots are children of the cat, per pose and set (see \"Cat poses\" for where); the hit is `frame/fx_sparkle`, a miss `frame/fx_puff`.")
    cat.put("game03_poses/spot", spot(), "a spot to tap on the cat (its child collider tagged \"Chan\")")
    cat.begin("Game 4: catch the falling mice", "A portrait game. The five escape marks are `frame/mark_bolt_*` (an escape is a failure mark); a catch plays `frame/fx_sparkle`, an escape `frame/fx_puff` on the line.")
    cat.put("game04_mice/mouse", mouse_figure(MOUSE_FUR, MOUSE_BELLY), "the normal mouse (`mouses[0]`)")
    cat.put("game04_mice/mouse_special", mouse_figure(GOLD_FUR, GOLD_BELLY, True), "the special mouse, faster and worth more (`mouses[1]`)")
    cat.put("game04_mice/bottom_line", bottom_line(), "the line at the bottom the mice escape past (world y -4.6)")
    cat.begin("Game 5: mice in the holes", (
        "A portrait game on its own `bg_lawn` (holes below y 300). Per hole: `hole` behind, the\n"
        "popping item, `hole_front` in front (its top edge at the hole's middle,\n"
        "y + 20). The items stand on their bottom middle, so they grow out of the\n"
        "hole as they scale up."))
    cat.put("game05_holes/bg_lawn", bg_lawn(), "the game's background (`bg`): lawn, fence and sky")
    cat.put("game05_holes/hole", hole(), "a hole (`spawnPos`)")
    cat.put("game05_holes/hole_front", hole_front(), "the hole's front lip, drawn over the item")
    cat.put("game05_holes/pop_mouse", pop_mouse(), "normal mouse popping up (`mouses[0]`)", pivot=(62, 116))
    cat.put("game05_holes/pop_mouse_special", pop_mouse(True), "special mouse popping up (`mouses[1]`)", pivot=(62, 116))
    cat.put("game05_holes/pop_cat", pop_cat(), "the cat popping up, do not tap (`mouses[2]`)", pivot=(70, 116))
    cat.begin("Game 6: raise the bar for the leap", "The sign is `notiObj`; the bar is `line`, moved between local y 3.2 and 4.75; three `life` sprites are `l`.")
    cat.put("game06_leap/sign_warning", sign_warning(), "the warning before the leap (`notiObj`)", pivot=(65, 142))
    cat.put("game06_leap/bar", bar(), "the bar raised by a tap (`line`)")
    cat.put("game06_leap/life", life(), "one of the three lives (`l`)")
    cat.begin("Game 7: redraw the stars", "A portrait game. The line objects draw `star_line` stretched between two stars (or a line renderer in butter `#FCE38A` with a snow core).")
    cat.put("game07_stars/star", star(), "a star of the shape (`star`); highlighted by scaling to 1.2")
    cat.put("game07_stars/star_line", star_line(), "a segment between two stars (`lineObj`, `drawLine`); nine-slice 11 px left and right")
    cat.begin("Game 8: keep the ball balanced", (
        "`ball` turns about its centre; the cat stands on its top. The two gauges\n"
        "meet under the ball: the right one as drawn, the left one mirrored, each\n"
        "fill at (14, 13) on its back filling away from the middle. The mint first\n"
        "16 % is the balance zone, as the game's gauge values put it."))
    cat.put("game08_ball/ball", ball(), "the ball (`ball`), turns about its centre")
    cat.put("game08_ball/gauge_back", gauge_back(), "a tilt gauge's track with the balance zone")
    cat.put("game08_ball/gauge_fill", gauge_fill(), "a tilt gauge's fill (`leftIm`, `rightIm`), fills from the left")
    cat.begin("Game 9: grab the yellow fish", (
        "The fish appears on the plate; the player's paw reaches in from the\n"
        "bottom left, the rival's from the bottom right (each `CatHand`'s\n"
        "`sprites` are [open, hold]). The black fish has spiky fins, so the two\n"
        "differ without colour."))
    cat.put("game09_fish/fish_yellow", fish(False), "the fish to grab (`sprites[0]`)")
    cat.put("game09_fish/fish_black", fish(True), "the fish not to touch (`sprites[1]`)")
    cat.put("game09_fish/plate", plate(), "the plate the fish shows on")
    cat.put("game09_fish/paw_player_open", reaching_paw("#F0B46E", "rose", False), "the player's paw, open", pivot=(75, 190))
    cat.put("game09_fish/paw_player_hold", reaching_paw("#F0B46E", "rose", True), "the player's paw, holding", pivot=(75, 190))
    cat.put("game09_fish/paw_rival_open", reaching_paw("#A7AFBD", "#8E6E7A", False), "the rival's paw, open", pivot=(75, 190))
    cat.put("game09_fish/paw_rival_hold", reaching_paw("#A7AFBD", "#8E6E7A", True), "the rival's paw, holding", pivot=(75, 190))
    cat.begin("Game 10: send the ball back", "A portrait game. Lanes run top to bottom at the lane markers; `catch_zone` is the \"ClickArea\" band above the bottom wall.")
    cat.put("game10_bounce/yarn_ball", yarn_ball(), "the spinning ball (`ball`)")
    cat.put("game10_bounce/lane", lane(), "a lane (`lines`), stretched to the screen height")
    cat.put("game10_bounce/catch_zone", catch_zone(), "the catch zone (\"ClickArea\")")
    cat.begin("Game 11: tap the paws", "The paws are `minigames/skins/<skin>/paw_beans` in front of the sitting cat; a tap plays `frame/fx_tap` and `frame/fx_heart`.")
    cat.put("game11_paws/sign_hiss", sign_hiss(), "the warning before the cat hisses (`notiObj`)")
    cat.begin("Game 12: find the cat", (
        "Five baskets of one shape (`items` \"1\" to \"5\"); for a fair shuffle give all\n"
        "five the same basket, or the five colours for an easy mode. `place_mark`\n"
        "under each of the five places (`basePos`); `hidden_cat` is the `cat`."))
    for k in range(5):
        cat.put("game12_hide/basket_%d" % k, basket(k), "a basket to hide under (%s)" % BASKETS[k], pivot=(90, 160))
    cat.put("game12_hide/place_mark", place_mark(), "a place a basket moves between (`basePos`)")
    cat.put("game12_hide/hidden_cat", hidden_cat(), "the cat under the basket (`cat`)", pivot=(75, 152))
