"""The frame every minigame shares: the choice window's cards and marks, the
countdown digits, the score marks, the result panels, the help page, timers,
hit and miss effects and the two play backgrounds."""
import math

import svgkit as K
from svgkit import (c, circle, dark, ellipse, f, flat, group, heart_d, light, line, mix, outline, path, rect,
                    rounded_poly, star_d)
import ui


def panel(x, y, w, h, fill="cream", border="caramel", r=24, sw=4):
    """A window panel: a darker lip under a flat face with a soft inner line."""
    return [rect(x, y + 6, w, h, r, dark(border, 0.25), stroke="none"),
            rect(x, y, w, h, r, fill, stroke=outline(border), sw=sw),
            rect(x + 10, y + 10, w - 20, h - 20, max(r - 8, 6), "none", stroke=light(border, 0.45), sw=3)]


def fat_stroke(d, fill, width, sw=4, shade=True):
    """A chunky rounded glyph drawn as a thick stroke with the style's outline."""
    it = []
    if shade:
        it.append(group([line(d, dark(fill, 0.3), width + 2 * sw)], "translate(0 7)"))
    it += [line(d, outline(fill), width + 2 * sw), line(d, fill, width)]
    return it


def glint(d, fill, width):
    return line(d, light(fill, 0.55), width)


# ---- choice window ---------------------------------------------------------

CARD_W, CARD_H = 240, 300


def card(fill="cream", well="snow", border="caramel"):
    """A game card: a round well for the game's icon and a strip for its name.
    The play button (ui/buttons) sits on the bottom edge."""
    it = panel(4, 4, CARD_W - 8, CARD_H - 14, fill, border, 26)
    it += [circle(120, 100, 70, dark(well, 0.08), stroke="none"), circle(120, 96, 70, well, stroke=outline(border), sw=3),
           flat(ellipse, 96, 56, 26, 12, fill="#FFFFFF", extra=' opacity="0.6"'),
           rect(26, 188, 188, 50, 16, light(border, 0.6), stroke=light(border, 0.2), sw=2.5)]
    return it


def card_game():
    return CARD_W, CARD_H, card()


def g_hourglass(col="lavender"):
    return [rect(14, 6, 36, 7, 3.5, "walnut", sw=2), rect(14, 51, 36, 7, 3.5, "walnut", sw=2),
            path("M18 13 H46 Q46 28 34 32 Q46 36 46 51 H18 Q18 36 30 32 Q18 28 18 13 Z", light("sky", 0.4), sw=2),
            flat(path, "M23 20 H41 Q38 27 32 29 Q26 27 23 20 Z", fill="butter"),
            flat(path, "M22 48 Q32 38 42 48 Z", fill="butter")]


def card_soon():
    """A card for a game still being made: a dashed well with an hourglass."""
    it = card(mix("lavender", "cream", 0.7), light("lavender", 0.6), "lavender")
    it += [circle(120, 96, 58, "none", stroke=light("lavender", 0.1), sw=4, extra=' stroke-dasharray="10 12"'),
           ui.glyph(g_hourglass(), 80, 56, 1.25)]
    for x, y, r in ((56, 44, 9), (186, 60, 7), (180, 150, 6)):
        it.append(rounded_poly(star_d(x, y, r, r * 0.45, n=4), 1.5, "butter", sw=2))
    return CARD_W, CARD_H, it


def card_cover():
    """The cooldown cover laid over a card (`hiddens`): the cooldown text goes on the strip."""
    it = ['<rect x="4" y="4" width="232" height="286" rx="26" fill="%s" opacity="0.55"/>' % c("charcoal"),
          rect(26, 188, 188, 50, 16, mix("charcoal", "lavender", 0.4), stroke="none", extra=' opacity="0.9"')]
    it.append(ui.glyph(g_clock(), 72, 48, 1.5))
    return CARD_W, CARD_H, it


def g_clock():
    return [circle(32, 34, 24, "snow", stroke=outline("lavender"), sw=2), circle(32, 34, 19, "none", stroke=light("lavender", 0.3), sw=2),
            line("M32 34 V21 M32 34 L41 39", "charcoal", 4), circle(32, 34, 3, "charcoal", stroke="none"),
            rect(26, 4, 12, 7, 3, "coral", sw=2)]


def g_sulk():
    """The cat does not want to play: a little grey cloud with a cross mouth."""
    return [ellipse(32, 34, 24, 16, light("slate", 0.45), sw=2), ellipse(18, 38, 12, 10, light("slate", 0.45), sw=2),
            ellipse(46, 38, 13, 10, light("slate", 0.45), sw=2), flat(ellipse, 32, 40, 26, 9, fill=light("slate", 0.45)),
            line("M24 32 l5 3 M40 32 l-5 3", "charcoal", 3), line("M27 43 q5 -4 10 0", "charcoal", 3),
            line("M18 56 l-3 6 M32 58 l-3 6 M46 56 l-3 6", "sky", 3)]


def mark(g, disc):
    it = [circle(32, 34, 29, dark(disc, 0.2), stroke="none"), circle(32, 32, 29, disc, stroke=outline(disc), sw=2.5)]
    return 64, 66, it + [ui.glyph(g, 8, 7, 0.75)]


# ---- 5, 4, 3, 2, 1 ---------------------------------------------------------

DIGITS = {
    1: ("M66 52 L98 30 V170", "mint"),
    2: ("M46 68 C46 26 132 22 130 70 C128 106 70 128 48 170 H134", "butter"),
    3: ("M50 54 C62 24 130 24 128 62 C126 92 96 98 86 98 C100 98 134 104 132 138 C130 180 64 180 46 148", "coral"),
    4: ("M110 170 V32 L42 124 H142", "sky"),
    5: ("M128 34 H64 L56 92 C74 80 132 80 132 128 C132 178 66 182 46 150", "lavender"),
}


def digit(n):
    d, col = DIGITS[n]
    it = fat_stroke(d, col, 40, sw=5)
    hi = {1: "M72 50 L92 37", 2: "M56 62 C60 44 80 38 96 40", 3: "M60 50 C70 36 92 34 106 38",
          4: "M100 50 L70 90", 5: "M74 42 H112"}[n]
    it.append(glint(hi, col, 8))
    for x, y, r in ((26, 34, 10), (156, 52, 8), (150, 176, 7)):
        it.append(rounded_poly(star_d(x, y, r, r * 0.45, n=4), 1.5, "butter", sw=2))
    return 180, 210, it


# ---- score marks -----------------------------------------------------------

# An empty mark is a dashed outline with no body, a full one solid, so the
# two read apart by shape in greyscale and for colour-blind players too.
EMPTY_MARK = mix("slate", "cream", 0.1)
DASHES = ' stroke-dasharray="5 4"'


def heart_mark(full):
    if full:
        it = [path(heart_d(32, 33, 24), "coral", sw=2.5), flat(ellipse, 21, 23, 6, 4, fill="#FFFFFF", extra=' opacity="0.7"')]
    else:
        it = [path(heart_d(32, 33, 24), "none", stroke=EMPTY_MARK, sw=3, extra=DASHES)]
    return 64, 64, it


BOLT = [(36, 4), (12, 36), (29, 36), (24, 60), (52, 26), (34, 26), (40, 4)]


def bolt_mark(full):
    if full:
        it = [rounded_poly(BOLT, 3, "butter", stroke=dark(outline("butter"), 0.25), sw=2.5),
              line("M33 10 L20 32", light("butter", 0.6), 3)]
    else:
        it = [rounded_poly(BOLT, 3, "none", stroke=EMPTY_MARK, sw=3, extra=DASHES)]
    return 64, 64, it


# ---- result windows --------------------------------------------------------

def rays(cx, cy, r, n, col, opacity):
    it = []
    for k in range(n):
        a0, a1 = math.radians(k * 360 / n - 5), math.radians(k * 360 / n + 5)
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        it.append('<path d="M%s Z" fill="%s" opacity="%s"/>' % (" L".join("%s %s" % (f(x), f(y)) for x, y in pts), c(col), opacity))
    return it


def ribbon(cx, y, w, col):
    """The title ribbon across a panel's top edge; its title text goes on the face."""
    x = cx - w / 2
    return [rounded_poly([(x - 26, y + 10), (x + 30, y + 10), (x + 30, y + 58), (x + 8, y + 68), (x - 6, y + 40)], 5, dark(col, 0.15)),
            rounded_poly([(x + w + 26, y + 10), (x + w - 30, y + 10), (x + w - 30, y + 58), (x + w - 8, y + 68), (x + w + 6, y + 40)], 5, dark(col, 0.15)),
            rect(x, y, w, 56, 16, col), flat(rect, x + 16, y + 6, w * 0.55, 7, 3.5, fill=light(col, 0.45))]


def win_panel():
    """Win window: a sunburst behind a cream panel, a butter ribbon for the title,
    room for the reward plate in the middle and two buttons at the bottom."""
    W, H = 680, 560
    it = rays(340, 250, 245, 18, "butter", 0.45)
    it += panel(40, 130, 600, 416)
    it += ribbon(340, 104, 340, "butter")
    for x, y, r in ((96, 190, 16), (580, 200, 14), (120, 360, 9), (560, 360, 10), (64, 96, 12), (616, 104, 10)):
        it.append(rounded_poly(star_d(x, y, r, r * 0.45, n=5 if r > 11 else 4), 2, "butter", sw=2.5))
    for x, y, col, a in ((180, 190, "coral", 20), (500, 184, "mint", -30), (150, 310, "sky", 50), (530, 310, "lavender", -10)):
        it.append(group([rect(-7, -4, 14, 8, 3, col, sw=2)], "translate(%s %s) rotate(%s)" % (x, y, a)))
    return W, H, it


def lose_panel():
    """Lose window: a cooler panel with a lavender ribbon and a tangled ball of yarn."""
    W, H = 680, 500
    it = panel(40, 70, 600, 416, mix("cream", "lavender", 0.15), "lavender")
    it += ribbon(340, 44, 340, "lavender")
    yarn = "coral"
    it += [circle(340, 200, 62, yarn), line("M292 172 q48 26 96 0 M284 204 q56 30 112 0 M300 236 q40 18 80 0", dark(yarn, 0.25), 3),
           line("M322 142 q-30 60 4 118 M362 144 q22 56 -6 114", dark(yarn, 0.25), 3),
           flat(ellipse, 316, 164, 16, 9, fill=light(yarn, 0.45)),
           line("M398 226 q40 10 44 40 q4 30 -30 26 q-30 -4 -10 -26 q20 -20 50 4 q24 20 10 40", outline(yarn), 9),
           line("M398 226 q40 10 44 40 q4 30 -30 26 q-30 -4 -10 -26 q20 -20 50 4 q24 20 10 40", yarn, 5)]
    for x, y in ((250, 130), (440, 120)):
        it.append(line("M%s %s l-6 14" % (x, y), "sky", 4))
    return W, H, it


def reward_plate():
    """The reward under the win title: a heart and a plate for the number."""
    it = [rect(30, 22, 266, 64, 32, dark("butter", 0.25), stroke="none"), rect(30, 16, 266, 64, 32, light("butter", 0.45), stroke=outline("butter"), sw=3),
          rect(96, 26, 184, 44, 22, "snow", stroke=light("butter", 0.1), sw=2.5)]
    it += [circle(48, 48, 42, "snow", stroke=outline("coral"), sw=3), path(heart_d(48, 49, 26), "coral", sw=2.5),
           flat(ellipse, 36, 38, 7, 5, fill="#FFFFFF", extra=' opacity="0.75"')]
    return 300, 96, it


def double_badge():
    """The "twice" mark on the double-reward button: two hearts and a cross."""
    it = [circle(40, 42, 36, dark("coral", 0.2), stroke="none"), circle(40, 38, 36, "coral", sw=2.5)]
    it += [path(heart_d(30, 38, 13), "snow", stroke=outline("coral"), sw=2), path(heart_d(50, 42, 13), "snow", stroke=outline("coral"), sw=2),
           line("M56 14 l10 10 M66 14 l-10 10", "butter", 5)]
    return 80, 80, it


# ---- help page ------------------------------------------------------------

def help_frame():
    """The help popup: a notebook page with rings; its picture area is the sky
    inset (60, 96)-(740, 436) and the page dots sit under it."""
    W, H = 800, 520
    it = panel(8, 28, 784, 478, "cream", "caramel", 28)
    it += [rect(60, 96, 680, 340, 20, light("sky", 0.55), stroke=light("caramel", 0.35), sw=3),
           flat(rect, 76, 108, 240, 10, 5, fill="#FFFFFF", extra=' opacity="0.6"')]
    for k in range(7):
        x = 130 + k * 90
        it += [rect(x - 9, 8, 18, 50, 9, "slate", sw=2.5), flat(rect, x - 4, 14, 5, 36, 2.5, fill=light("slate", 0.45)),
               circle(x, 56, 7, dark("cream", 0.25), stroke="none")]
    return W, H, it


def page_dot(on):
    # The other pages are rings, the page shown a bigger filled dot.
    if on:
        return 28, 28, [circle(14, 14, 10, "coral", sw=2)]
    return 28, 28, [circle(14, 14, 7, "none", stroke=dark(mix("caramel", "cream", 0.55), 0.2), sw=3)]


def g_question():
    return [line("M21 22 C21 8 44 8 44 22 C44 32 32 32 32 42", "charcoal", 8), circle(32, 54, 5, "charcoal", stroke="none")]


def g_next():
    return [rounded_poly([(22, 12), (50, 32), (22, 52)], 5, "charcoal", stroke="none")]


# ---- timers and bars -------------------------------------------------------

def bar_back(w, h, badge):
    """A bar's track with a badge on the left; the fill goes at (badge end, h/2)."""
    r = h / 2
    it = [rect(h * 0.6, 6, w - h * 0.6 - 4, h - 8, (h - 8) / 2, "cream", stroke=outline("caramel"), sw=3),
          rect(h * 0.6 + 8 + r, 12, w - h * 0.6 - 20 - r, h - 20, (h - 20) / 2, mix("cream", "caramel", 0.18), stroke="none")]
    it += [circle(r, r, r - 3, "snow", stroke=outline("caramel"), sw=3)] + badge(r, r, r - 3)
    return it


def clock_badge(cx, cy, r):
    return [line("M%s %s V%s M%s %s L%s %s" % (f(cx), f(cy), f(cy - r * 0.6), f(cx), f(cy), f(cx + r * 0.45), f(cy + r * 0.25)), "charcoal", 4),
            circle(cx, cy, 3, "charcoal", stroke="none")]


def star_badge(cx, cy, r):
    return [rounded_poly(star_d(cx, cy + 2, r * 0.75, r * 0.34), 2, "butter", sw=2)]


def timer_back():
    return 480, 60, bar_back(480, 60, clock_badge)


def bar_fill(w, h, col):
    return [rect(0, 0, w, h, h / 2, col, stroke="none"), flat(rect, h / 2, 3, w - h, h * 0.22, h * 0.11, fill=light(col, 0.45))]


def progress_back():
    return 480, 60, bar_back(480, 60, star_badge)


# ---- effects ---------------------------------------------------------------

def sparkle():
    """A hit: a ring of little stars and dots, butter and snow."""
    it = [circle(64, 64, 40, "none", stroke=light("butter", 0.3), sw=5, extra=' opacity="0.8"')]
    for k in range(8):
        a = math.radians(k * 45 - 90)
        r = 50 if k % 2 == 0 else 42
        x, y = 64 + r * math.cos(a), 64 + r * math.sin(a)
        if k % 2 == 0:
            it.append(rounded_poly(star_d(x, y, 13, 5, n=4), 1.5, "butter", sw=2))
        else:
            it.append(circle(x, y, 5, "snow", stroke=outline("butter"), sw=2))
    it.append(rounded_poly(star_d(64, 64, 22, 9, n=4), 2, "snow", stroke=outline("butter"), sw=2))
    return 128, 128, it


def puff():
    """A miss: a soft grey puff of dust."""
    col = mix("slate", "cream", 0.55)
    it = []
    for x, y, r in ((44, 74, 24), (84, 74, 22), (64, 54, 28), (40, 50, 16), (90, 48, 16), (64, 88, 18)):
        it.append(circle(x, y, r, col, stroke=outline(col), sw=2.5))
    it.append(flat(path, "M26 74 Q64 40 104 74 Q90 96 64 100 Q36 96 26 74 Z", fill=col))
    it += [flat(circle, 52, 46, 7, fill=light(col, 0.5)), flat(circle, 22, 30, 6, fill=col), flat(circle, 108, 28, 5, fill=col),
           flat(circle, 110, 100, 4, fill=col)]
    return 128, 128, it


def tap_ring():
    """Where a finger came down (`clickGo`)."""
    it = [circle(48, 48, 26, "none", stroke="snow", sw=8, extra=' opacity="0.9"'), circle(48, 48, 26, "none", stroke="sky", sw=4)]
    for k in range(6):
        a = math.radians(k * 60 - 90)
        it.append(line("M%s %s L%s %s" % (f(48 + 34 * math.cos(a)), f(48 + 34 * math.sin(a)), f(48 + 44 * math.cos(a)), f(48 + 44 * math.sin(a))), "sky", 4))
    return 96, 96, it


def heart_pop():
    return 64, 64, [path(heart_d(32, 33, 22), "coral", sw=2.5), flat(ellipse, 22, 24, 6, 4, fill="#FFFFFF", extra=' opacity="0.7"'),
                    rounded_poly(star_d(52, 12, 8, 3.5, n=4), 1.5, "butter", sw=1.5)]


def trail_dot():
    return 32, 32, ['<circle cx="16" cy="16" r="14" fill="url(#dot)"/>'], (
        '<radialGradient id="dot" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFFDF8" stop-opacity="1"/>'
        '<stop offset="55%" stop-color="#FCE38A" stop-opacity="0.8"/><stop offset="100%" stop-color="#FCE38A" stop-opacity="0"/></radialGradient>')


# ---- backgrounds -----------------------------------------------------------

def play_room(W, H, floor_h):
    """A calm play room: peach wall with faint paw prints, a sage floor, a window."""
    wall, floor = light("peach", 0.35), light("sage", 0.25)
    it = [rect(0, 0, W, H, 0, wall, stroke="none")]
    rnd = K.Rand(W * 7 + H)
    paw = light("peach", 0.0)
    for row in range(int((H - floor_h) / 120) + 1):
        for col in range(int(W / 140) + 1):
            x = col * 140 + (70 if row % 2 else 0) + rnd.uniform(-10, 10)
            y = 50 + row * 120 + rnd.uniform(-8, 8)
            if y > H - floor_h - 30:
                continue
            it.append(group([flat(ellipse, 0, 6, 9, 7.5, fill=paw)] +
                            [flat(circle, dx, dy, 4, fill=paw) for dx, dy in ((-10, -5), (-4, -12), (4, -12), (10, -5))],
                            "translate(%s %s) rotate(%s)" % (f(x), f(y), f(rnd.uniform(-25, 25)))))
    fy = H - floor_h
    it += [rect(0, fy - 14, W, 22, 0, light("caramel", 0.25), stroke="none"), line("M0 %s H%s" % (f(fy - 14), f(W)), outline(light("caramel", 0.25)), 3),
           rect(0, fy + 8, W, floor_h, 0, floor, stroke="none"), line("M0 %s H%s" % (f(fy + 8), f(W)), dark(floor, 0.2), 3)]
    for k in range(int(W / 160) + 2):
        it.append(flat(ellipse, k * 160 + 40, fy + floor_h * 0.55, 50, 10, fill=dark(floor, 0.06)))
    return it


def bg_landscape():
    W, H = 1280, 720
    it = play_room(W, H, 150)
    it += [rect(90, 90, 220, 180, 18, light("sky", 0.3), stroke=outline("caramel"), sw=3), line("M200 90 V270 M90 180 H310", outline("caramel"), 3),
           flat(ellipse, 150, 130, 34, 14, fill="#FFFFFF", extra=' opacity="0.7"'),
           rect(1010, 110, 170, 120, 12, "cream", stroke=outline("caramel"), sw=3), flat(circle, 1060, 170, 26, fill="butter"),
           flat(path, "M1024 220 L1080 170 L1120 200 L1150 178 L1170 220 Z", fill="sage")]
    return W, H, it


def bg_portrait():
    W, H = 720, 1280
    it = play_room(W, H, 200)
    it += [rect(480, 120, 170, 200, 18, light("sky", 0.3), stroke=outline("caramel"), sw=3), line("M565 120 V320 M480 220 H650", outline("caramel"), 3),
           flat(ellipse, 530, 150, 26, 11, fill="#FFFFFF", extra=' opacity="0.7"')]
    return W, H, it


# ---- catalogue ------------------------------------------------------------

def build(cat):
    K.SW = 3.0
    cat.begin("Frame: choice window", (
        "The choice window is `ui/window/frame` with three cards side by side. Each\n"
        "slot: `card_game` behind, the game's icon (`icons/*`) in the round well\n"
        "(centre (120, 96), 140 px across), the name text on the strip\n"
        "(26, 188)-(214, 238), the play button (`ui/buttons/button_mint_*`) on the\n"
        "bottom edge. A slot on cooldown gets `card_cover` on top with the time\n"
        "written on its strip. `mark_cooldown` beside a time, `mark_locked` on a slot a\n"
        "wild cat does not offer, `mark_sulk` beside the line \"... doesn't want to\n"
        "play game now!\"."))
    cat.put("frame/card_game", card_game(), "a game's card in the choice window")
    cat.put("frame/card_soon", card_soon(), "card of a game not ready yet (\"coming soon\" text on its strip)")
    cat.put("frame/card_cover", card_cover(), "cooldown cover over a card (`hiddens`); the cooldown text on its strip")
    cat.put("frame/mark_cooldown", mark(g_clock(), light("lavender", 0.5)), "cooldown mark: this game rests (next to the time)")
    cat.put("frame/mark_locked", mark(ui.g_lock(), light("slate", 0.5)), "lock mark: the slot cannot be played")
    cat.put("frame/mark_sulk", mark(g_sulk(), light("sky", 0.45)), "sulk mark: the cat refuses to play (`isKhoO`)")
    cat.begin("Frame: countdown and marks", (
        "`sprites` of `UIMiniGame` are `frame/digit_1` to `digit_5` in that order\n"
        "(entry k is the digit k + 1; 4 and 5 for the star game's longer look), shown\n"
        "at native size in the screen's middle.\n"
        "`heartIcons` are [`mark_heart_empty`, `mark_heart_full`], `boltIcons`\n"
        "[`mark_bolt_empty`, `mark_bolt_full`]; a row of five sits 72 px apart along\n"
        "the top of the screen, hearts at the left, bolts at the right."))
    for n in (1, 2, 3, 4, 5):
        cat.put("frame/digit_%d" % n, digit(n), "countdown digit %d" % n)
    cat.put("frame/mark_heart_empty", heart_mark(False), "success mark, not yet earned (`heartIcons[0]`)")
    cat.put("frame/mark_heart_full", heart_mark(True), "success mark, earned (`heartIcons[1]`, `HeartAnim`)")
    cat.put("frame/mark_bolt_empty", bolt_mark(False), "failure mark, not yet (`boltIcons[0]`)")
    cat.put("frame/mark_bolt_full", bolt_mark(True), "failure mark, made (`boltIcons[1]`, `BoltAnim`)")
    cat.begin("Frame: results and help", (
        "Result panels are drawn at their final size (not nine-slices). Win: title\n"
        "on the ribbon (centre (340, 132)), `reward_plate` centred at (340, 300) with\n"
        "the reward number on its white strip (96, 26)-(280, 70), accept and double\n"
        "buttons side by side around y 460; `double_badge` on the double button's\n"
        "left end. Lose: title on the ribbon, the yarn at (340, 200) is the picture,\n"
        "retry and give-up buttons around y 400 (`btnGo1`), or give-up alone\n"
        "(`btnGo2`). Help: a page picture goes in the sky inset (60, 96)-(740, 436),\n"
        "page dots centred under it at y 470, `ui/window/button_close` on the\n"
        "top-right corner; `button_help` is the `tutorialBtn` of every game."))
    cat.put("frame/win_panel", win_panel(), "the win window (`UIMiniGameWin`)")
    cat.put("frame/lose_panel", lose_panel(), "the lose window (`UIMiniGameLose`)")
    cat.put("frame/reward_plate", reward_plate(), "heart reward plate in the win window (`rewardText` on it)")
    cat.put("frame/double_badge", double_badge(), "\"twice the hearts\" badge on the double-reward button (`xRewardTxt` beside it)")
    cat.put("frame/help_frame", help_frame(), "the help popup's page (`UIPopupTutorial`)")
    cat.put("frame/page_dot_on", page_dot(True), "help page dot, the page shown")
    cat.put("frame/page_dot_off", page_dot(False), "help page dot, another page")
    cat.put("frame/button_help", ui.round_button("sky", g_question()), "help button of every game (`tutorialBtn`)")
    cat.put("frame/button_next", ui.round_button("mint", g_next()), "next help page; mirrored for the previous one")
    cat.begin("Frame: bars", (
        "`timer_back` / `progress_back` are the tracks; the fill (`timer_fill`, a\n"
        "horizontal fill image filling from the left) sits at (48, 16) on the track and\n"
        "is 416 x 28. The time text goes right of the bar or over its middle."))
    cat.put("frame/timer_back", timer_back(), "time bar track with a clock (`timeLine`'s back)")
    cat.put("frame/timer_fill", (416, 28, bar_fill(416, 28, "mint")), "time bar fill (`timeLine`), fills from the left")
    cat.put("frame/progress_back", progress_back(), "points bar track with a star (cooking game 3's `im` back)")
    cat.put("frame/progress_fill", (416, 28, bar_fill(416, 28, "butter")), "points bar fill (`im`), fills from the left")
    cat.begin("Frame: effects and backgrounds", (
        "Effects are meant to scale up from 0.6 to 1 and fade out over about 0.4 s.\n"
        "The backgrounds are the `bg` of a game: exactly one screen, stretched in x by\n"
        "`ScaleBg`; the floor band is where cats stand (landscape floor line y 570,\n"
        "portrait y 1080)."))
    cat.put("frame/fx_sparkle", sparkle(), "hit: a spot found, a claw cut, a mouse caught (game 3's `fx`)")
    cat.put("frame/fx_puff", puff(), "miss: a wrong tap, a paw touched, an escape")
    cat.put("frame/fx_tap", tap_ring(), "tap effect `clickGo` (games 6, 9, 10, 11, cooking 2)")
    cat.put("frame/fx_heart", heart_pop(), "a heart flying to the counter (\"RewardHeart\")")
    cat.put("frame/fx_trail", trail_dot(), "particle of the finger trail (game 1's `particle`)")
    cat.put("frame/bg_landscape", bg_landscape(), "background of the landscape games")
    cat.put("frame/bg_portrait", bg_portrait(), "background of the portrait games (4, 7, 10, cooking 3)")
