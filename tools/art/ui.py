"""Interface art: HUD, window frame, buttons, tabs, overlays, icons and the
cats' bubbles. Frames and buttons keep their corners inside fixed borders so
they can be stretched as nine-slices (see the README)."""
import math
import svgkit as K
from svgkit import *  # noqa: F401,F403

# ---- glyphs (drawn into a 64x64 box at the given offset and scale) ------


def g_heart(col="coral"):
    return [path(heart_d(32, 30, 20), col), flat(ellipse, 22, 22, 5, 3.5, fill="#FFFFFF", extra=' opacity="0.7"')]


def g_menu():
    return [rect(12, 16 + i * 13, 40, 7, 3.5, "charcoal", stroke="none") for i in range(3)]


def g_bowl():
    return [path("M8 30 Q10 54 32 54 Q54 54 56 30 Z", "sky"), ellipse(32, 30, 24, 6, dark("sky", 0.15)),
            ellipse(26, 22, 6, 4, "caramel", sw=1.5), ellipse(36, 20, 6, 4, "caramel", sw=1.5), ellipse(31, 27, 6, 4, "walnut", sw=1.5)]


def g_bento():
    return [rect(8, 18, 48, 36, 8, "coral"), rect(13, 23, 18, 26, 4, "snow", sw=2), rect(34, 23, 17, 12, 4, "sage", sw=2),
            rect(34, 38, 17, 11, 4, "butter", sw=2), rect(6, 12, 52, 10, 5, dark("coral", 0.1))]


def g_plus_heart():
    return g_heart() + [circle(50, 48, 11, "mint"), rect(44, 46, 12, 4, 2, "snow", stroke="none"), rect(48, 42, 4, 12, 2, "snow", stroke="none")]


def g_close():
    return [line("M20 20 L44 44 M44 20 L20 44", "charcoal", 8)]


def g_sofa():
    return [rect(12, 20, 40, 22, 8, "peach"), rect(8, 34, 48, 16, 6, "coral"), rect(4, 28, 12, 24, 6, "peach"), rect(48, 28, 12, 24, 6, "peach"),
            rect(14, 50, 6, 6, 2, "walnut", sw=1.5), rect(44, 50, 6, 6, 2, "walnut", sw=1.5)]


def g_tree():
    return [rect(28, 38, 8, 20, 3, "walnut", sw=2), circle(32, 26, 18, "sage"), flat(circle, 26, 20, 5, fill=light("sage", 0.4))]


def g_roof():
    return [rounded_poly([(6, 34), (32, 10), (58, 34)], 5, "coral"), rect(14, 32, 36, 24, 4, "cream"), rect(26, 40, 12, 16, 3, "caramel", sw=2)]


def g_bed():
    return [rect(6, 36, 52, 14, 5, "lavender"), rect(6, 22, 10, 32, 4, "walnut"), rect(16, 30, 16, 10, 5, "snow", sw=2),
            rect(30, 32, 28, 10, 5, "rose", sw=2), rect(52, 34, 6, 20, 3, "walnut", sw=2)]


def g_box():
    return [rect(10, 24, 44, 30, 5, "caramel"), rect(6, 18, 52, 10, 4, light("caramel", 0.2)),
            poly([(16, 20), (20, 6), (28, 18)], "charcoal", sw=2), poly([(48, 20), (44, 6), (36, 18)], "charcoal", sw=2),
            line("M22 36 q4 -4 8 0 M34 36 q4 -4 8 0", "cocoa", 2.5)]


def g_roller():
    return [rect(10, 8, 40, 16, 6, "mint"), line("M50 16 h6 v14 h-24 v10", "slate", 4), rect(28, 40, 8, 18, 3, "walnut", sw=2)]


def g_lock():
    return [path("M20 30 V22 a12 12 0 0 1 24 0 V30", "none", stroke="slate", sw=6), rect(14, 28, 36, 28, 6, "butter"), circle(32, 40, 4, "cocoa", stroke="none")]


def g_paw():
    return g_paw_in("charcoal")


def g_paw_in(col):
    return [ellipse(32, 40, 13, 11, col, stroke="none")] + [circle(x, y, 6, col, stroke="none") for x, y in ((16, 26), (26, 16), (38, 16), (48, 26))]


def g_gear():
    pts = []
    for k in range(16):
        r = 26 if k % 2 == 0 else 20
        a = math.radians(k * 22.5)
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    return [rounded_poly(pts, 3, "slate"), circle(32, 32, 8, "snow")]


def g_game():
    return [rect(6, 20, 52, 28, 14, "lavender"), rect(14, 32, 12, 4, 2, "charcoal", stroke="none"), rect(18, 28, 4, 12, 2, "charcoal", stroke="none"),
            circle(42, 30, 3.5, "coral", sw=1.5), circle(48, 37, 3.5, "butter", sw=1.5)]


def g_speaker():
    return [rounded_poly([(10, 24), (20, 24), (34, 12), (34, 52), (20, 40), (10, 40)], 3, "charcoal", stroke="none")]


def g_sound_on():
    return g_speaker() + [line("M40 24 q6 8 0 16 M46 18 q11 14 0 28", "charcoal", 4.5)]


def g_note():
    return [rect(22, 12, 6, 34, 3, "charcoal", stroke="none"), rect(44, 8, 6, 32, 3, "charcoal", stroke="none"),
            rounded_poly([(22, 12), (50, 6), (50, 16), (22, 22)], 2, "charcoal", stroke="none"),
            ellipse(19, 47, 9, 7, "charcoal", stroke="none"), ellipse(41, 41, 9, 7, "charcoal", stroke="none")]


def g_slash():
    return [line("M12 12 L52 52", "snow", 10), line("M12 12 L52 52", "coral", 5)]


def g_battery(level_col):
    # A battery lying down with a leaf on it: saving, when the charge is green.
    return [rect(6, 20, 46, 28, 7, "snow", sw=2.5), rect(52, 28, 6, 12, 3, "charcoal", stroke="none"),
            rect(11, 25, 22, 18, 4, level_col, stroke="none"),
            path("M30 44 Q28 28 46 22 Q50 38 34 44 Z", "sage", sw=2), line("M32 42 Q36 34 42 28", dark("sage", 0.3), 2)]


def g_person():
    return [circle(32, 22, 11, "peach", sw=2), path("M12 56 Q12 36 32 36 Q52 36 52 56 Z", "lavender", sw=2)]


def g_people():
    return [circle(22, 24, 9, "peach", sw=2), path("M6 54 Q6 38 22 38 Q38 38 38 54 Z", "coral", sw=2),
            circle(42, 22, 9, "peach", sw=2), path("M26 54 Q26 36 42 36 Q58 36 58 54 Z", "sky", sw=2)]


def g_chat():
    return [path("M10 14 H54 Q58 14 58 18 V40 Q58 44 54 44 H28 L16 54 L18 44 H10 Q6 44 6 40 V18 Q6 14 10 14 Z", "sky", sw=2),
            circle(22, 29, 3.5, "charcoal", stroke="none"), circle(32, 29, 3.5, "charcoal", stroke="none"), circle(42, 29, 3.5, "charcoal", stroke="none")]


def g_star():
    return [rounded_poly(star_d(32, 33, 26, 12), 3, "butter", sw=2)]


def g_more():
    return [rect(x, y, 18, 18, 5, col, sw=2) for (x, y, col) in ((10, 10, "mint"), (36, 10, "coral"), (10, 36, "sky"), (36, 36, "butter"))]


def g_key():
    return [circle(22, 32, 12, "butter", sw=2), circle(22, 32, 4, "snow", sw=1.5), rect(32, 29, 24, 7, 3, "butter", sw=2),
            rect(46, 34, 5, 9, 2, "butter", sw=1.5)]


def g_play():
    return [rounded_poly([(22, 14), (50, 32), (22, 50)], 4, "snow", stroke="none")]


def weather_banner(kind):
    """The menu's banner: a window onto today's weather."""
    sky = {"sunny": "sky", "cloudy": mix("sky", "slate", 0.35), "rainy": mix("sky", "slate", 0.55), "snow": mix("sky", "lavender", 0.4)}[kind]
    it = [rect(4, 4, 432, 112, 20, sky, stroke=outline("caramel"), sw=3)]
    ground = light("sage", 0.1) if kind != "snow" else "snow"
    it.append(flat(path, "M4 86 H436 V96 Q436 116 416 116 H24 Q4 116 4 96 Z", fill=ground))
    it.append(rect(4, 4, 432, 112, 20, "none", stroke=outline("caramel"), sw=3))
    if kind == "sunny":
        it += [circle(370, 44, 24, "butter")] + [line("M%s %s L%s %s" % (f(370 + 32 * math.cos(a)), f(44 + 32 * math.sin(a)), f(370 + 40 * math.cos(a)), f(44 + 40 * math.sin(a))), "butter", 4)
                                                   for a in [math.radians(k * 45) for k in range(8)]]
    cloud = lambda x, y, s, col: [ellipse(x, y, 30 * s, 16 * s, col), ellipse(x - 18 * s, y + 4 * s, 18 * s, 12 * s, col), ellipse(x + 20 * s, y + 4 * s, 20 * s, 12 * s, col)]
    if kind in ("cloudy", "rainy", "snow"):
        it += cloud(120, 40, 1.2, "snow" if kind != "rainy" else light("slate", 0.45)) + cloud(320, 34, 1.0, "snow" if kind != "rainy" else light("slate", 0.35))
    if kind == "cloudy":
        it += cloud(220, 58, 0.8, light("slate", 0.6))
    if kind == "rainy":
        it += [line("M%d %d l-6 14" % (x, y), "sky", 3) for x, y in ((100, 64), (130, 70), (160, 62), (300, 60), (330, 68), (360, 58))]
    if kind == "snow":
        it += [circle(x, y, 4, "snow", sw=1.5) for x, y in ((90, 70), (150, 64), (210, 76), (260, 62), (310, 74), (380, 66), (60, 40), (240, 30))]
    it += [rect(40, 70, 28, 22, 6, "caramel", sw=2), rounded_poly([(36, 72), (54, 56), (72, 72)], 3, "coral", sw=2)]
    return 440, 120, it


def badge():
    return 44, 44, [circle(22, 22, 18, "coral", stroke=outline("coral"), sw=2.5), rect(19, 10, 6, 15, 3, "snow", stroke="none"), circle(22, 31, 3.5, "snow", stroke="none")]


def ad_banner():
    # Nine-slice with 28 px borders.
    it = [rect(2, 2, 176, 86, 16, "lavender", stroke=outline("lavender"), sw=3), flat(rect, 16, 8, 120, 6, 3, fill=light("lavender", 0.5))]
    return 180, 90, it


def ad_screen():
    """The picture of our house ad's "video": a cosy room with a cat."""
    it = [rect(4, 4, 712, 397, 24, "peach", stroke=outline("caramel"), sw=4), flat(rect, 8, 280, 704, 117, 20, fill="caramel")]
    it += [rect(80, 70, 160, 120, 12, "sky"), line("M160 70 V190 M80 130 H240", outline("sky"), 3)]
    it += [shadow(470, 300, 150, 14), rect(330, 200, 280, 80, 20, "coral"), rect(310, 220, 44, 70, 16, light("coral", 0.2)), rect(586, 220, 44, 70, 16, light("coral", 0.2))]
    it += [ellipse(470, 200, 50, 34, "butter"), circle(430, 168, 30, "butter"), poly([(406, 150), (410, 120), (430, 142)], "butter"),
           poly([(442, 142), (456, 120), (456, 152)], "butter"), circle(420, 166, 4, "charcoal", stroke="none"), circle(440, 166, 4, "charcoal", stroke="none"),
           path("M512 206 q40 -10 30 -50", "none", stroke=outline("butter"), sw=10), path("M512 206 q40 -10 30 -50", "none", stroke="butter", sw=6)]
    return 720, 405, it


def glyph(items, x, y, s):
    return group(items, "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


# ---- HUD ---------------------------------------------------------------

def round_button(fill, g):
    it = [circle(40, 43, 34, dark(fill, 0.2), stroke="none"), circle(40, 38, 34, fill), flat(ellipse, 28, 22, 12, 6, fill=light(fill, 0.5))]
    return 80, 80, it + [glyph(g, 12, 10, 0.875)]


def heart_counter():
    it = [rect(30, 10, 190, 48, 24, "cream", stroke=outline("caramel")), flat(rect, 50, 14, 140, 6, 3, fill="#FFFFFF")]
    it += [circle(34, 34, 30, "snow", stroke=outline("coral")), glyph(g_heart(), 8, 8, 0.82)]
    return 230, 68, it


# ---- windows and buttons -----------------------------------------------

def frame():
    # Nine-slice with 40 px borders: corners of radius 28 stay inside them.
    it = [rect(4, 8, 152, 148, 28, dark("caramel", 0.25), stroke="none"),
          rect(4, 4, 152, 148, 28, "cream", stroke=outline("caramel"), sw=4),
          rect(14, 14, 132, 128, 20, "none", stroke=light("caramel", 0.45), sw=3)]
    return 160, 160, it


def title_ribbon():
    it = [rounded_poly([(6, 14), (30, 14), (30, 50), (18, 58), (14, 40)], 4, dark("coral", 0.15)),
          rounded_poly([(254, 14), (230, 14), (230, 50), (242, 58), (246, 40)], 4, dark("coral", 0.15)),
          rect(24, 6, 212, 46, 14, "coral"), flat(rect, 36, 10, 150, 6, 3, fill=light("coral", 0.45))]
    return 260, 64, it


BUTTON_COLOURS = {"mint": "mint", "coral": "coral", "butter": "butter"}


def button(col, state):
    # Nine-slice with 28 px borders.
    if state == "disabled":
        col = mix("slate", "#FFFFFF", 0.35)
    if state == "pressed":
        top = dark(col, 0.08)
        it = [rect(4, 10, 172, 58, 22, top), flat(rect, 20, 16, 120, 6, 3, fill=light(top, 0.35))]
    else:
        it = [rect(4, 12, 172, 58, 22, dark(col, 0.22), stroke="none"), rect(4, 4, 172, 58, 22, col),
              flat(rect, 20, 10, 120, 7, 3.5, fill=light(col, 0.5))]
    return 180, 74, it


def tab(active):
    col = "cream" if active else mix("caramel", "cream", 0.55)
    it = [path("M4 62 V22 Q4 6 20 6 H140 Q156 6 156 22 V62", col, stroke=outline("caramel"))]
    if active:
        it += [flat(rect, 18, 12, 100, 5, 2.5, fill="#FFFFFF"), rect(8, 56, 144, 10, 0, col, stroke="none")]
    return 160, 64, it


def overlay(col, opacity):
    return 16, 16, ['<rect x="0" y="0" width="16" height="16" fill="%s" opacity="%s"/>' % (c(col), opacity)]


def icon(g, disc="snow"):
    return 96, 96, [circle(48, 50, 44, dark(disc, 0.15), stroke="none"), circle(48, 46, 44, disc, stroke=outline("caramel")),
                    glyph(g, 16, 14, 1.0)]


# ---- cat bubbles --------------------------------------------------------
# Three different outlines so they read without colour: a round bubble
# (hungry: a bowl), a spiky burst (about to leave: an exclamation mark) and
# a star-edged bubble (a game is ready: a ball of yarn). A stray always
# wears a round butter-yellow bubble with a coral paw: a guest to play with.

def bubble_round(fill):
    return [path("M40 86 L34 72 Q8 68 8 40 Q8 10 40 10 Q72 10 72 40 Q72 68 46 72 Z", fill)]


def bubble_burst(fill):
    pts = []
    for k in range(20):
        r = 36 if k % 2 == 0 else 28
        a = math.radians(k * 18 - 90)
        pts.append((40 + r * math.cos(a), 40 + r * math.sin(a)))
    pts.insert(12, (40, 88))
    return [rounded_poly(pts, 3, fill)]


def bubble_star(fill):
    pts = star_d(40, 41, 38, 28, n=8, rot=-90)
    pts.insert(9, (40, 88))
    return [rounded_poly(pts, 6, fill)]


def bubble_hungry():
    return 80, 90, bubble_round("snow") + [glyph(g_bowl(), 14, 16, 0.8)]


def bubble_leaving():
    return 80, 90, bubble_burst("#FFE3DE") + [rect(35, 18, 10, 30, 5, "coral", sw=2), circle(40, 58, 6, "coral", sw=2)]


def bubble_stray():
    return 80, 90, bubble_round("#FFF1C9") + [glyph(g_paw_in("coral"), 14, 14, 0.8)]


def bubble_game():
    it = bubble_star("#E7F6EC") + [circle(40, 40, 17, "lavender"),
                                   line("M27 32 q13 8 26 0 M25 42 q15 8 30 0 M32 24 q10 16 6 33", dark("lavender", 0.3), 2),
                                   line("M54 48 q8 10 2 16", outline("lavender"), 2)]
    return 80, 90, it


# ---- cat boxes ----------------------------------------------------------
# A bought cat arrives in a cardboard box tied with a coral ribbon; its shop
# entry shows the same box until the cat lives in the house, then a cushion
# for the cat to sit on.

BOX = light("caramel", 0.3)


def g_cat_head():
    return [poly([(14, 26), (16, 6), (30, 18)], "caramel", sw=2), poly([(50, 26), (48, 6), (34, 18)], "caramel", sw=2),
            ellipse(32, 36, 24, 20, "caramel", sw=2), flat(poly, [(18, 22), (18, 12), (25, 19)], fill="rose"),
            flat(poly, [(46, 22), (46, 12), (39, 19)], fill="rose"), ellipse(23, 36, 4, 5, "charcoal", stroke="none"),
            ellipse(41, 36, 4, 5, "charcoal", stroke="none"), flat(ellipse, 32, 43, 3.5, 2.5, fill="rose"),
            line("M22 46 q5 4 10 0 q5 4 10 0", outline("caramel"), 2)]


def box_front(x, y, w, h):
    """The box's body: cardboard, air holes, a paw print and the ribbon."""
    it = [rect(x, y, w, h, 12, BOX), flat(rect, x + 6, y + 6, w * 0.4, 8, 4, fill=light(BOX, 0.35)),
          flat(rect, x + 8, y + h - 22, w - 16, 14, 6, fill=dark(BOX, 0.1))]
    for k in range(3):
        it += [flat(circle, x + 26 + k * 18, y + 30, 5, fill=dark(BOX, 0.35)),
               flat(circle, x + w - 26 - k * 18, y + 30, 5, fill=dark(BOX, 0.35))]
    it += [glyph([flat(ellipse, 32, 40, 13, 11, fill=dark(BOX, 0.22))] +
                 [flat(circle, px, py, 6, fill=dark(BOX, 0.22)) for px, py in ((16, 26), (26, 16), (38, 16), (48, 26))],
                 x + w * 0.22 - 24, y + h * 0.42, 0.75),
           rect(x + w / 2 - 14, y, 28, h, 4, "coral")]
    return it


def box_closed():
    it = [shadow(130, 226, 110, 12)]
    it += box_front(30, 92, 200, 130)
    it += [rect(20, 66, 220, 38, 10, light(BOX, 0.12)), flat(rect, 30, 70, 90, 7, 3.5, fill=light(BOX, 0.45)),
           rect(116, 66, 28, 38, 4, "coral"),
           ellipse(108, 50, 24, 15, "coral"), ellipse(152, 50, 24, 15, "coral"),
           flat(ellipse, 104, 47, 10, 6, fill=dark("coral", 0.18)), flat(ellipse, 156, 47, 10, 6, fill=dark("coral", 0.18)),
           path("M124 60 L110 84 L122 82 L128 64 Z", "coral"), path("M136 60 L150 84 L138 82 L132 64 Z", "coral"),
           circle(130, 56, 10, light("coral", 0.2))]
    return 260, 240, it


def box_open():
    it = [shadow(130, 226, 110, 12)]
    # The flaps fold out; the inside shows dark behind the front.
    it += [rounded_poly([(30, 96), (6, 40), (58, 30), (84, 92)], 6, light(BOX, 0.12)),
           rounded_poly([(230, 96), (254, 40), (202, 30), (176, 92)], 6, light(BOX, 0.12)),
           rect(34, 80, 192, 30, 10, dark(BOX, 0.45)),
           line("M116 84 q-22 -34 -44 -40 M144 84 q22 -34 44 -40", "coral", 7)]
    it += box_front(30, 92, 200, 130)
    for x, y, r in ((70, 24, 11), (190, 16, 9), (130, 10, 13), (40, 70, 7), (222, 66, 7)):
        it.append(rounded_poly(star_d(x, y, r, r * 0.45, n=4), 1.5, "butter", sw=2))
    return 260, 240, it


def glow():
    it = []
    for k in range(12):
        a0, a1 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        pts = [(210, 210), (210 + 205 * math.cos(a0), 210 + 205 * math.sin(a0)), (210 + 205 * math.cos(a1), 210 + 205 * math.sin(a1))]
        it.append('<path d="M%s Z" fill="%s" opacity="0.45"/>' % (" L".join("%s %s" % (f(x), f(y)) for x, y in pts), c("butter")))
    it.append('<circle cx="210" cy="210" r="150" fill="url(#halo)"/>')
    defs = ('<radialGradient id="halo" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFFDF8" stop-opacity="0.95"/>'
            '<stop offset="60%" stop-color="#FCE38A" stop-opacity="0.5"/><stop offset="100%" stop-color="#FCE38A" stop-opacity="0"/></radialGradient>')
    return 420, 420, it, defs


def entry_card(backdrop):
    # Drawn at its final size: the entries are not stretched.
    return [rect(4, 8, 202, 388, 24, dark("caramel", 0.25), stroke="none"), rect(4, 4, 202, 388, 24, "cream", stroke=outline("caramel"), sw=4),
            rect(16, 18, 178, 228, 18, backdrop, stroke=light("caramel", 0.45), sw=3)]


def entry_box():
    it = entry_card(light("lavender", 0.55))
    it.append(group(box_closed()[2], "translate(36 76) scale(0.53)"))
    it.append(line("M92 52 q0 -18 14 -18 q14 0 14 14 q0 10 -14 14 v8", "lavender", 7))
    it.append(circle(106, 80, 4.5, "lavender", stroke="none"))
    return 210, 400, it


def cushion(w=160, h=40):
    return [shadow(w / 2 + 10, h + 10, w / 2, 6), ellipse(w / 2 + 10, h / 2 + 14, w / 2, h / 2, "rose"),
            flat(ellipse, w / 2 + 4, h / 2 + 8, w / 2 - 22, h / 4, fill=light("rose", 0.4)),
            line("M%s %s q%s 8 %s 0" % (f(34), f(h / 2 + 16), f(w / 2 - 24), f(w - 48)), dark("rose", 0.2), 2)]


def entry_cat():
    it = entry_card(light("mint", 0.5))
    it.append(group(cushion(), "translate(15 198)"))
    return 210, 400, it


def tab_card(active, g):
    col = "cream" if active else mix("caramel", "cream", 0.55)
    it = [rect(4, 8, 192, 98, 22, dark(col, 0.2), stroke="none"), rect(4, 4, 192, 98, 22, col, stroke=outline("caramel"))]
    if active:
        it += [flat(rect, 22, 10, 120, 6, 3, fill="#FFFFFF"), rect(14, 14, 172, 78, 16, "none", stroke="coral", sw=3)]
    it += [circle(48, 54, 34, "snow" if active else light(col, 0.3), stroke=outline("caramel")), glyph(g, 22, 28, 0.82)]
    return 200, 110, it


def main():
    out = []
    W = lambda rel, res: out.append(write(rel, svg(*res)))
    W("ui/hud/heart_counter.svg", heart_counter())
    W("ui/hud/button_menu.svg", round_button("mint", g_menu()))
    W("ui/hud/button_food_floor.svg", round_button("butter", g_bowl()))
    W("ui/hud/button_lunch_box.svg", round_button("peach", g_bento()))
    W("ui/hud/button_more_hearts.svg", round_button("rose", g_plus_heart()))
    W("ui/hud/button_back.svg", round_button("cream", [rounded_poly([(14, 32), (34, 12), (34, 24), (52, 24), (52, 40), (34, 40), (34, 52)], 4, "charcoal", stroke="none")]))
    W("ui/window/frame.svg", frame())
    W("ui/window/title_ribbon.svg", title_ribbon())
    W("ui/window/button_close.svg", round_button("coral", g_close()))
    for col in BUTTON_COLOURS:
        for state in ("normal", "pressed", "disabled"):
            W("ui/buttons/button_%s_%s.svg" % (col, state), button(col, state))
    W("ui/tabs/tab_active.svg", tab(True))
    W("ui/tabs/tab_inactive.svg", tab(False))
    W("ui/overlays/dim.svg", overlay("charcoal", 0.55))
    W("ui/overlays/flash.svg", overlay("#FFFFFF", 1))
    for name, g in (("lounge", g_sofa()), ("food_floor", g_bowl()), ("garden", g_tree()), ("rooftop", g_roof()), ("bedroom", g_bed())):
        W("ui/icons/area_%s.svg" % name, icon(g))
    for name, g in (("lounge", g_sofa()), ("garden", g_tree()), ("bedroom", g_bed()), ("rooftop", g_roof()), ("cat_boxes", g_box()),
                    ("patterns", g_roller()), ("bowls", g_bowl())):
        W("ui/icons/shop_%s.svg" % name, icon(g, "cream"))
    for name, g in (("heart", g_heart()), ("lock", g_lock()), ("paw", g_paw()), ("settings", g_gear()), ("minigame", g_game())):
        W("ui/icons/%s.svg" % name, icon(g))
    for name, g in (("sound_on", g_sound_on()), ("sound_off", g_speaker() + g_slash()), ("music_on", g_note()),
                    ("music_off", g_note() + g_slash()), ("character", g_people()), ("contact", g_chat()), ("rate", g_star()),
                    ("more_games", g_more()), ("login", g_key()), ("person", g_person()),
                    ("battery_saver_on", g_battery("mint")), ("battery_saver_off", g_battery("butter") + g_slash())):
        W("ui/icons/%s.svg" % name, icon(g))
    W("ui/icons/video.svg", icon(g_play(), "coral"))
    for kind in ("sunny", "cloudy", "rainy", "snow"):
        W("ui/weather/banner_%s.svg" % kind, weather_banner(kind))
    W("ui/hud/badge.svg", badge())
    W("ui/ads/banner.svg", ad_banner())
    W("ui/ads/screen.svg", ad_screen())
    W("ui/catbox/box_closed.svg", box_closed())
    W("ui/catbox/box_open.svg", box_open())
    W("ui/catbox/glow.svg", glow())
    W("ui/catbox/entry_box.svg", entry_box())
    W("ui/catbox/entry_cat.svg", entry_cat())
    W("ui/catbox/cushion.svg", (240, 70, cushion(200, 44)))
    for active, state in ((True, "on"), (False, "off")):
        W("ui/tabs/tab_cats_%s.svg" % state, tab_card(active, g_cat_head()))
        W("ui/tabs/tab_bowls_%s.svg" % state, tab_card(active, g_bowl()))
    W("cats/bubbles/hungry.svg", bubble_hungry())
    W("cats/bubbles/leaving.svg", bubble_leaving())
    W("cats/bubbles/game_ready.svg", bubble_game())
    W("cats/bubbles/stray.svg", bubble_stray())
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
