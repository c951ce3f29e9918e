"""The lunch box: its dishes (one picture per dish of each compartment), the
box designs and their lids, the cooking badge, the hint arrow and the plate
of the cooking result windows. Writes content/art/cooking/ and its README."""
import os

import svgkit as K
from svgkit import circle, dark, ellipse, flat, group, heart_d, light, line, outline, path, rect, rounded_poly, shadow, star_d, svg, write
import minigame_cooking as C

DISH = 120  # every dish picture is DISH x DISH, centred


def bowl(fill="snow", rim="sky"):
    """A round bowl seen a little from above; the food sits on its top."""
    return [shadow(60, 104, 40, 5), path("M14 58 Q18 100 60 100 Q102 100 106 58 Z", rim),
            flat(path, "M24 70 Q60 80 96 70 Q92 90 60 92 Q28 90 24 70 Z", fill=light(rim, 0.35)),
            ellipse(60, 58, 46, 12, fill)]


def plate(fill="cream"):
    return [shadow(60, 100, 46, 5), ellipse(60, 86, 52, 16, dark(fill, 0.08)), ellipse(60, 82, 50, 14, fill)]


def rice_mound(cx=60, cy=56, rx=38):
    return [ellipse(cx, cy, rx, 16, "snow"), flat(ellipse, cx - 12, cy - 6, 12, 4, fill="#FFFFFF")]


def placed(items, x, y, s, r=0):
    return group(items, "translate(%s %s) scale(%s) rotate(%s)" % (x, y, s, r))


# ---- main dishes ---------------------------------------------------------------

def d_fish_rice():
    return bowl() + rice_mound() + [placed(C.i_fish(), 22, 18, 0.8, -8)]


def d_omelette_rice():
    return plate() + [path("M18 80 Q20 40 60 38 Q100 40 102 80 Z", "butter"),
                      flat(path, "M30 62 Q60 48 90 62", fill="none", extra='stroke="%s" stroke-width="2"' % dark("butter", 0.3)),
                      path("M44 52 q8 -6 16 0 q8 6 16 0", "none", stroke="coral", sw=4)]


def d_curry_rice():
    return plate("snow") + [ellipse(44, 74, 30, 14, "snow"), path("M56 80 Q60 62 84 62 Q104 66 100 82 Q80 92 56 80 Z", "caramel"),
                            circle(78, 70, 6, "#F2A65A", sw=2), rect(86, 70, 10, 8, 3, "butter", sw=2)]


def d_grilled_fish():
    return plate("sky") + [placed(C.i_fish(), 12, 28, 1.0, 0),
                           line("M40 70 l8 -14 M54 72 l8 -14 M68 72 l8 -14", dark("sky", 0.45), 2.5),
                           rounded_poly([(92, 62), (104, 58), (104, 70)], 3, "butter", sw=2)]


# ---- side dishes ----------------------------------------------------------------

def d_egg_roll():
    return plate() + [rect(20 + k * 28, 56, 26, 30, 6, "butter") for k in range(3)] + \
        [line("M%s 62 q8 6 0 14" % (30 + k * 28), dark("butter", 0.3), 2) for k in range(3)]


def d_carrot_flowers():
    items = plate("mint")
    for k, (x, y) in enumerate([(36, 70), (60, 62), (84, 72)]):
        items.append(rounded_poly(star_d(x, y, 16, 10, n=5, rot=-90 + k * 12), 4, "#F2A65A", sw=2))
        items.append(circle(x, y, 4, light("#F2A65A", 0.4), stroke="none"))
    return items


def d_mushroom_skewer():
    items = plate() + [line("M16 84 L104 52", "walnut", 4)]
    for k, x in enumerate([30, 56, 82]):
        items.append(placed(C.i_mushroom(), x - 20, 44 - k * 9, 0.42))
    return items


def d_tomatoes():
    items = bowl("mint", "sage")
    for x, y in [(40, 50), (62, 46), (82, 52), (52, 60), (72, 62)]:
        items.append(placed(C.i_tomato(), x - 13, y - 16, 0.28))
    return items


# ---- desserts --------------------------------------------------------------------

def d_jelly():
    return plate("rose") + [path("M30 84 L36 44 Q60 34 84 44 L90 84 Z", "coral"),
                            flat(path, "M38 50 Q48 46 52 52 L48 78 L40 78 Z", fill=light("coral", 0.45)),
                            circle(60, 36, 7, "rose", sw=2)]


def d_fruit_cup():
    return [shadow(60, 104, 30, 4), path("M24 50 L36 96 L84 96 L96 50 Z", "sky"),
            flat(path, "M30 58 L40 90 L48 90 L40 58 Z", fill=light("sky", 0.5)),
            circle(44, 46, 12, "coral"), circle(64, 42, 12, "butter"), circle(80, 50, 10, "mint"), circle(56, 54, 9, "lavender")]


def d_pudding():
    return plate() + [path("M32 86 L40 48 Q60 40 80 48 L88 86 Q60 94 32 86 Z", "butter"),
                      path("M40 48 Q60 40 80 48 Q76 60 60 58 Q44 60 40 48 Z", "walnut"),
                      circle(60, 38, 6, "coral", sw=2)]


def d_honey_cake():
    return plate("cream") + [rect(26, 56, 68, 30, 8, "caramel"), rect(26, 48, 68, 14, 7, "butter"),
                             flat(rect, 34, 52, 30, 4, 2, fill=light("butter", 0.4)),
                             path("M66 48 q4 10 0 16 q-4 -6 0 -16 Z", "butter", sw=2)]


DISHES = {
    "main": [("fish_rice", d_fish_rice), ("omelette_rice", d_omelette_rice), ("curry_rice", d_curry_rice),
             ("grilled_fish", d_grilled_fish)],
    "side": [("egg_roll", d_egg_roll), ("carrot_flowers", d_carrot_flowers), ("mushroom_skewer", d_mushroom_skewer),
             ("tomatoes", d_tomatoes)],
    "dessert": [("jelly", d_jelly), ("fruit_cup", d_fruit_cup), ("pudding", d_pudding), ("honey_cake", d_honey_cake)],
}


# ---- box designs ------------------------------------------------------------------

BOX_W, BOX_H = 560, 360
# The compartments as the popup's buttons sit on them (own pixels, top-left
# corner, size): the main dish on the left, side dish and dessert stacked right.
WELLS = [(28, 28, 280, 304), (324, 28, 208, 144), (324, 188, 208, 144)]
# Box design 4 is deeper: its wells sit 35 px lower.
TALL_SHIFT = 35

BOXES = [
    ("classic", "caramel", "cream", "Classic"),
    ("sakura", "rose", "snow", "Blossom"),
    ("mint", "mint", "cream", "Mint Check"),
    ("night", "lavender", "sky", "Night Sky"),
    ("tall", "walnut", "peach", "Two Tiers"),
]


def box(k):
    name, shell, inner, _ = BOXES[k]
    h = BOX_H + (TALL_SHIFT if k == 4 else 0)
    dy = TALL_SHIFT if k == 4 else 0
    it = [shadow(BOX_W / 2, h - 4, BOX_W / 2 - 20, 8), rect(4, 4, BOX_W - 8, h - 12, 28, shell),
          flat(rect, 16, 10, BOX_W - 120, 8, 4, fill=light(shell, 0.35))]
    if k == 4:
        it.append(rect(16, 16, BOX_W - 32, 26, 10, dark(shell, 0.12)))
    for (x, y, w, hh) in WELLS:
        it.append(rect(x, y + dy, w, hh, 18, inner, stroke=outline(shell), sw=3))
        it.append(flat(rect, x + 8, y + dy + hh - 14, w - 16, 8, 4, fill=dark(inner, 0.06)))
    if k == 1:
        it += [circle(44 + 470 * (j % 2), 20 + (h - 50) * (j // 2), 8, "snow", sw=2) for j in range(4)]
    if k == 2:
        it += [rect(12 + 30 * j, h - 20, 14, 6, 3, dark(shell, 0.15), stroke="none") for j in range(18)]
    if k == 3:
        it += [rounded_poly(star_d(30 + 500 * (j % 2), 18 + (h - 44) * (j // 2), 9, 4), 1.5, "butter", sw=1.5) for j in range(4)]
    return BOX_W, h, it


def lid(k):
    name, shell, inner, _ = BOXES[k]
    w, h = 300, 190
    it = [shadow(150, 184, 130, 6), rect(6, 20, 288, 160, 26, shell), flat(rect, 20, 28, 180, 10, 5, fill=light(shell, 0.35)),
          rect(120, 6, 60, 26, 10, dark(shell, 0.12))]
    if k == 0:
        it.append(path(heart_d(150, 102, 30), "coral", sw=2.5))
    elif k == 1:
        for j, (x, y) in enumerate([(90, 90), (150, 110), (210, 86)]):
            it.append(rounded_poly(star_d(x, y, 22, 11, n=5, rot=-90 + j * 20), 6, "snow", sw=2))
            it.append(circle(x, y, 5, "butter", stroke="none"))
    elif k == 2:
        it += [rect(30 + 40 * j, 44, 20, 124, 6, light(shell, 0.25), stroke="none") for j in range(6)]
        it.append(path(heart_d(150, 104, 24), "coral", sw=2))
    elif k == 3:
        it.append(path("M170 70 A40 40 0 1 0 170 140 A30 30 0 1 1 170 70 Z", "butter", sw=2))
        it += [rounded_poly(star_d(x, y, 9, 4), 1.5, "snow", sw=1.5) for x, y in [(70, 70), (230, 130), (100, 140), (240, 70)]]
    else:
        it += [rect(6, 96, 288, 16, 6, dark(shell, 0.15)), circle(150, 104, 16, "butter", sw=2)]
    return w, h, it


# ---- marks and windows ---------------------------------------------------------------

def badge_cook():
    """On a dish that must be cooked: a little pan with a flame."""
    return 72, 72, [circle(36, 36, 32, "butter"), rect(14, 34, 36, 16, 8, "slate"), rect(48, 38, 16, 7, 3.5, "walnut"),
                    path("M24 30 Q22 20 30 14 Q30 22 36 22 Q40 16 38 10 Q48 18 44 30 Z", "coral", sw=2)]


def hint_arrow():
    """Points down into an empty compartment."""
    return 64, 80, [rounded_poly([(18, 4), (46, 4), (46, 40), (60, 40), (32, 76), (4, 40), (18, 40)], 6, "coral", sw=2.5),
                    flat(rect, 22, 8, 6, 28, 3, fill=light("coral", 0.4))]


def dish_plate():
    """Behind the cooked dish in the win window."""
    return 240, 200, [shadow(120, 186, 100, 8), ellipse(120, 110, 110, 80, "butter"),
                      ellipse(120, 110, 86, 60, light("butter", 0.5), stroke=outline("butter"), sw=2)]


def arrows_switch():
    """Prev / next of the browsers: points right, mirrored for prev."""
    return 72, 72, [circle(36, 36, 32, "mint"), rounded_poly([(28, 18), (52, 36), (28, 54)], 5, "snow", sw=2)]


def tick_box():
    """The "don't show again" box of the cooking help."""
    return 56, 56, [rect(4, 4, 48, 48, 10, "snow", stroke=outline("caramel"), sw=3)]


def tick():
    """Its tick (`iconShow`)."""
    return 56, 56, [line("M12 30 L24 42 L46 14", "leaf", 7)]


def main():
    made = []
    rows = []
    for group_name, dishes in DISHES.items():
        for name, fn in dishes:
            rel = "cooking/dishes/%s/%s.svg" % (group_name, name)
            made.append(write(rel, svg(DISH, DISH, fn())))
            rows.append(("cooking/dishes/%s/%s" % (group_name, name), "%d x %d" % (DISH, DISH), "a %s dish" % group_name))
    for k in range(len(BOXES)):
        w, h, it = box(k)
        made.append(write("cooking/boxes/box_%d.svg" % k, svg(w, h, it)))
        rows.append(("cooking/boxes/box_%d" % k, "%d x %d" % (w, h), "box design %d (%s)" % (k, BOXES[k][3])))
        w, h, it = lid(k)
        made.append(write("cooking/boxes/lid_%d.svg" % k, svg(w, h, it)))
        rows.append(("cooking/boxes/lid_%d" % k, "%d x %d" % (w, h), "lid of design %d" % k))
    for name, fn, what in [("badge_cook", badge_cook, "a dish that must be cooked (`wantCookIm`)"),
                           ("hint_arrow", hint_arrow, "hint arrow over an empty compartment (`arrows`)"),
                           ("dish_plate", dish_plate, "the cooked dish's plate in the win window"),
                           ("button_next", arrows_switch, "next in a browser; mirrored for prev"),
                           ("tick_box", tick_box, "the box of the cooking help's \"don't show again\""),
                           ("tick", tick, "its tick (`iconShow`)")]:
        w, h, it = fn()
        made.append(write("cooking/%s.svg" % name, svg(w, h, it)))
        rows.append(("cooking/%s" % name, "%d x %d" % (w, h), what))
    readme = ["# Lunch-box art", "",
              "Made by `tools/art/lunch_box.py`; change the generator and rerun, do not edit the SVG.",
              "Every pivot is the centre. The box's compartments (own pixels, top-left and size):",
              "main %s, side %s, dessert %s; design 4 is %d px deeper and its wells sit %d px lower." %
              (WELLS[0], WELLS[1], WELLS[2], TALL_SHIFT, TALL_SHIFT), "",
              "| sprite | size | what it is for |", "|---|---|---|"]
    readme += ["| `%s` | %s | %s |" % r for r in rows]
    write("cooking/README.md", "\n".join(readme) + "\n")
    print("%d files" % len(made))


if __name__ == "__main__":
    main()
