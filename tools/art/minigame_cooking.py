"""The three cooking games: the dish on its balance tray, the timing bar
with its target, the blue and red arrows with their box, the ingredients
and the three icons."""
import math

import svgkit as K
from svgkit import circle, dark, ellipse, f, flat, group, light, line, mix, outline, path, rect, rounded_poly, shadow, star_d
import ui


# ---- ingredients --------------------------------------------------------------

def i_fish():
    return [ellipse(42, 50, 30, 16, "sky", sw=2.5), rounded_poly([(68, 50), (88, 34), (88, 66)], 4, "sky", sw=2.5),
            circle(24, 46, 3.5, "charcoal", stroke="none"), line("M46 38 q6 12 0 24", outline("sky"), 2), flat(ellipse, 36, 42, 12, 4, fill=light("sky", 0.5))]


def i_egg():
    return [ellipse(48, 52, 34, 28, "snow", sw=2.5), circle(50, 50, 14, "butter", sw=2.5), flat(circle, 45, 45, 4, fill=light("butter", 0.6))]


def i_rice_ball():
    return [rounded_poly([(48, 14), (82, 74), (14, 74)], 22, "snow", sw=2.5), rect(30, 56, 36, 22, 4, "charcoal", sw=2),
            flat(ellipse, 40, 36, 8, 5, fill="#FFFFFF")]


def i_carrot():
    return [path("M30 30 Q48 24 62 36 L34 84 Q26 86 26 76 Z", "#F2A65A", sw=2.5),
            line("M36 48 l10 4 M32 62 l8 3", dark("#F2A65A", 0.25), 2),
            path("M52 28 Q56 8 66 12 Q62 22 58 30 Z", "sage", sw=2), path("M58 32 Q78 18 82 28 Q72 32 62 36 Z", "leaf", sw=2)]


def i_tomato():
    return [circle(48, 54, 30, "coral", sw=2.5), rounded_poly(star_d(48, 28, 14, 6, n=5, rot=-90), 2, "sage", sw=2),
            flat(ellipse, 36, 44, 8, 5, fill=light("coral", 0.5))]


def i_mushroom():
    return [rect(38, 50, 20, 32, 9, "cream", sw=2.5), path("M14 54 Q14 18 48 18 Q82 18 82 54 Z", "walnut", sw=2.5),
            flat(circle, 34, 34, 5, fill=light("walnut", 0.45)), flat(circle, 58, 30, 4, fill=light("walnut", 0.45))]


INGREDIENTS = [("fish", i_fish), ("egg", i_egg), ("rice_ball", i_rice_ball), ("carrot", i_carrot), ("tomato", i_tomato), ("mushroom", i_mushroom)]


# ---- cooking 1: the tray and dish -------------------------------------------

def tray():
    """The tray the dish balances on; it turns about the middle of its top."""
    it = [rect(6, 14, 388, 28, 14, "walnut"), rect(6, 8, 388, 22, 11, "caramel"), flat(rect, 20, 12, 240, 5, 2.5, fill=light("caramel", 0.4)),
          rect(0, 4, 30, 30, 12, dark("caramel", 0.12)), rect(370, 4, 30, 30, 12, dark("caramel", 0.12))]
    return 400, 48, it


def dish():
    """A bowl of rice with an egg and fish on top; stands on its foot."""
    it = [shadow(110, 118, 70, 5), rect(78, 100, 64, 16, 6, dark("sky", 0.1)),
          path("M18 52 Q22 108 110 108 Q198 108 202 52 Z", "sky"), flat(path, "M30 66 Q110 80 190 66 Q186 92 110 96 Q34 92 30 66 Z", fill=light("sky", 0.35)),
          ellipse(110, 52, 94, 18, "snow"), ellipse(110, 44, 80, 20, "snow")]
    it += [group(i_egg(), "translate(54 2) scale(0.7)"), group(i_fish(), "translate(100 8) scale(0.72)"),
           group(i_carrot(), "translate(148 4) scale(0.45) rotate(20)")]
    it += [line("M48 48 q6 -3 10 0 M160 52 q6 -3 10 0", light("caramel", 0.2), 2)]
    return 220, 124, it


# ---- cooking 2: the timing bar ------------------------------------------------

BAR_W = 940


def timing_back():
    """The bar's track: 896 px between its ends (`pos0` -448 to `pos1` 448 about
    the middle); a tick every tenth."""
    it = [rect(4, 10, BAR_W - 8, 64, 32, "cream", stroke=outline("caramel"), sw=3),
          rect(22, 24, BAR_W - 44, 36, 18, mix("cream", "caramel", 0.2), stroke="none")]
    it += [line("M%s 62 V70" % f(22 + k * (BAR_W - 44) / 10), outline("caramel"), 2.5) for k in range(1, 10)]
    return BAR_W, 84, it


def timing_fill():
    return BAR_W - 44, 36, [rect(0, 0, BAR_W - 44, 36, 18, "coral", stroke="none"), flat(rect, 14, 5, BAR_W - 80, 7, 3.5, fill=light("coral", 0.45))]


def target():
    """The target (`target`): 30 px wide, its width set by the game to the hit window."""
    it = [rect(3, 20, 24, 72, 8, "mint", stroke=outline("mint"), sw=3, extra=' opacity="0.9"'),
          rounded_poly(star_d(15, 12, 12, 5.5), 2, "butter", sw=2), rounded_poly([(5, 96), (25, 96), (15, 110)], 2, "mint", sw=2)]
    return 30, 112, it


def pan():
    it = [shadow(150, 150, 120, 8), rect(216, 70, 84, 22, 11, "walnut"), flat(rect, 230, 74, 50, 5, 2.5, fill=light("walnut", 0.4)),
          ellipse(120, 82, 112, 48, "charcoal"), ellipse(120, 76, 96, 36, "#5E5866", sw=2.5)]
    it += [group(i_egg(), "translate(60 34) scale(0.8)"), group(i_mushroom(), "translate(124 34) scale(0.5)"),
           group(i_tomato(), "translate(148 50) scale(0.42)")]
    it += [line("M70 30 q-10 -14 0 -26 M120 24 q-10 -14 0 -26 M170 30 q-10 -14 0 -26", light("slate", 0.45), 4)]
    return 300, 160, it


# ---- cooking 3: arrows ----------------------------------------------------------

ARROW_COLOURS = {"blue": "sky", "red": "coral"}


def arrow(kind):
    """An arrow pointing left (`Direction` Left); the game turns it by direction x -90.
    The red one also wears dashes, so it reads without colour."""
    col = ARROW_COLOURS[kind]
    pts = [(8, 60), (58, 12), (58, 40), (112, 40), (112, 80), (58, 80), (58, 108)]
    it = [rounded_poly(pts, 8, col, sw=3), flat(rect, 62, 46, 40, 8, 4, fill=light(col, 0.45))]
    if kind == "red":
        it += [line("M76 64 H84 M94 64 H102", dark(col, 0.3), 4)]
    return 120, 120, it


def answer_box():
    """The box where a falling arrow waits for its swipe (its trigger)."""
    it = [rect(6, 6, 188, 188, 30, light("butter", 0.5), stroke=outline("butter"), sw=3),
          rect(20, 20, 160, 160, 22, "none", stroke="butter", sw=4, extra=' stroke-dasharray="16 12"')]
    for a in (0, 90, 180, 270):
        it.append(group([rounded_poly([(-10, -84), (10, -84), (0, -96)], 2, "butter", sw=2)], "translate(100 100) rotate(%s)" % a))
    return 200, 200, it


def swipe_pad():
    """The swipe pad (`layerMask`): where a swipe has to start."""
    it = [rect(6, 6, 608, 348, 36, light("lavender", 0.55), stroke=outline("lavender"), sw=3, extra=' opacity="0.85"')]
    it += [ui.glyph(ui.g_paw_in(light("lavender", 0.25)), 270, 140, 1.2)]
    for a in (0, 90, 180, 270):
        it.append(group([line("M0 -70 V-120", light("lavender", 0.15), 8), rounded_poly([(-16, -116), (16, -116), (0, -140)], 3, light("lavender", 0.15), stroke="none")],
                        "translate(310 180) rotate(%s)" % a))
    return 620, 360, it


# ---- icons ------------------------------------------------------------------------

def g_balance():
    return [group(dish()[2], "translate(6 6) scale(0.24)"), group(tray()[2], "translate(4 38) rotate(-8) scale(0.14)"),
            path("M32 44 l-6 14 h12 Z", "walnut", sw=2)]


def g_timing():
    return [rect(4, 26, 56, 16, 8, "cream", sw=2), rect(7, 29, 30, 10, 5, "coral", stroke="none"),
            rect(36, 18, 8, 30, 3, "mint", sw=2), rounded_poly(star_d(40, 12, 8, 3.5), 1.5, "butter", sw=1.5)]


def g_arrows():
    return [group(arrow("blue")[2], "translate(2 6) scale(0.3)"), group(arrow("red")[2], "translate(62 58) rotate(180) scale(0.3)")]


def build(cat):
    K.SW = 3.0
    cat.begin("Cooking icons", "Cards 12 to 14 of `MiniGameData`.")
    for name, g, what in (("cook1_balance", g_balance, "balance the dish"), ("cook2_timing", g_timing, "stop the bar on the target"),
                          ("cook3_arrows", g_arrows, "swipe the arrows")):
        cat.put("icons/" + name, ui.icon(g(), "cream"), "cooking: " + what)
    cat.begin("Cooking 1: balance the dish", "The tray turns by `curRotation` about its top middle; the dish stands on it. The lean gauges are `game08_ball/gauge_*`.")
    cat.put("cook1_balance/tray", tray(), "the tray that tips", pivot=(200, 8))
    cat.put("cook1_balance/dish", dish(), "the dish on the tray", pivot=(110, 118))
    cat.begin("Cooking 2: stop the bar", (
        "`timing_fill` (the `fill` image, filling from the left) sits at (22, 24) on\n"
        "`timing_back`; its width 896 is the bar between `pos0` and `pos1`.\n"
        "`target` stands on its bottom tip under the bar; the game sets its width."))
    cat.put("cook2_timing/timing_back", timing_back(), "the timing bar's track")
    cat.put("cook2_timing/timing_fill", timing_fill(), "the moving bar (`fill`), fills from the left")
    cat.put("cook2_timing/target", target(), "the target marker (`target`), stretch its width", pivot=(15, 56))
    cat.put("cook2_timing/pan", pan(), "the pan that cooks above the bar")
    cat.begin("Cooking 3: swipe the arrows", (
        "A portrait game. Arrows fall from the three spawn points into\n"
        "`answer_box`; a swipe starts on `swipe_pad`. Blue: swipe the way it\n"
        "points; red: the other way. Progress to 100 points is\n"
        "`frame/progress_back` and `frame/progress_fill`."))
    cat.put("cook3_arrows/arrow_blue", arrow("blue"), "blue arrow, drawn pointing left (`sprites[0]`)")
    cat.put("cook3_arrows/arrow_red", arrow("red"), "red arrow, drawn pointing left (`sprites[1]`)")
    cat.put("cook3_arrows/answer_box", answer_box(), "the box the arrow waits in")
    cat.put("cook3_arrows/swipe_pad", swipe_pad(), "where a swipe starts (`layerMask`)")
    cat.begin("Ingredients", "Loose ingredients for the cooking scenes and help pages, 96 x 96, standing on nothing (centre pivot).")
    for name, fn in INGREDIENTS:
        cat.put("ingredients/" + name, (96, 96, fn()), "ingredient: " + name.replace("_", " "))
