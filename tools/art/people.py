"""The two people of the house: a man and a woman in several looks, drawn as
sprite sets in the style of content/STYLE.md, and content/people/people.json.

A figure is four sprites laid over each other: the clothes and the skin of a
pose (sitting, standing, ...), and a head (hair and face of the chosen look)
over the head's skin. Skin parts are drawn white so the game tints them with
the chosen skin colour; their soft grey outline becomes a darker tone of it.

Every sprite of a pose shares one canvas whose pivot is the pose's anchor
(the feet for standing, the middle of the seat for sitting, the edge of the
duvet in bed), so a seat puts clothes and skin at the same point and the
head at the pose's neck. Heads turn about the bottom of the neck.

    python3 people.py                 # content/art/people/... and content/people/people.json
    python3 people.py --preview DIR   # also each pose assembled, in every look, to look at
"""
import json
import os
import sys

import svgkit as K
from svgkit import *  # noqa: F401,F403

PX = 100.0
OUTLINE = 2.5  # px: the people are drawn with the cats' outline weight  # reference pixels per world unit
PEOPLE_JSON = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "people", "people.json"))

SKIN = "#FFFFFF"   # tinted by the game
SKIN_LINE = "#B8AEAA"  # the outline of a tinted part: becomes a darker skin tone
SKIN_COLORS = ["#FFE6D2", "#F7CFAE", "#E6B08A", "#C68B62", "#9A6646", "#70482F"]
GENDERS = ("male", "female")

# ---- outfits --------------------------------------------------------------
OUTFIT = {
    "male": dict(top="#9CC5A1", legs="#7F93B5", shoes="cocoa", pyjama="sky",
                 coat="caramel", scarf="coral", boots="walnut"),
    "female": dict(top="coral", legs="lavender", shoes="walnut", pyjama="lavender",
                   coat="rose", scarf="mint", boots="cocoa"),
}

# ---- looks: hair style and colour -------------------------------------------
LOOKS = {
    "male": [dict(style="short", hair="cocoa"), dict(style="spiky", hair="charcoal"),
             dict(style="swoop", hair="caramel"), dict(style="curly", hair="walnut")],
    "female": [dict(style="long", hair="cocoa"), dict(style="bob", hair="charcoal"),
               dict(style="bun", hair="caramel"), dict(style="tails", hair="#B8694E")],
}

# ---- poses ----------------------------------------------------------------
# canvas: (width, height, anchor x, anchor y) in px; neck: the head's pivot from
# the anchor (px, y down); outdoor poses have a winter dress.
POSES = {
    "stand": dict(canvas=(150, 290, 75, 270), neck=(0, -158), shoulder=-160, hip=-92, winter=True),
    "sit": dict(canvas=(150, 270, 75, 190), neck=(0, -76), shoulder=-78, hip=-8, winter=True),
    "sit_floor": dict(canvas=(150, 220, 75, 190), neck=(0, -76), shoulder=-78, hip=-8, winter=True),
    "bed": dict(canvas=(150, 60, 75, 36), neck=(0, 4), winter=False),
}
HEAD_CANVAS = (130, 150, 65, 112)  # the neck's bottom is the pivot
ITEM_CANVAS = (70, 50, 35, 25)    # the book, pivot in its middle
AVATAR = 200                       # the choice screen's portraits, square

# Head groups: 0 awake, 1 asleep (in bed).
HEAD_GROUPS = ("awake", "asleep")
POSE_HEAD_GROUP = {"bed": 1}
# The lap of the sitting pose, where the book lies (from the anchor, px, y down).
BOOK_AT = (0, -14)


def skin(shape_fn, *a, **k):
    k.setdefault("stroke", SKIN_LINE)
    k.setdefault("fill", SKIN)
    return shape_fn(*a, **k)


def capsule(x1, y1, x2, y2, w, fill, stroke=None):
    """A rounded limb from (x1, y1) to (x2, y2), w thick."""
    stroke = stroke or outline(fill)
    d = "M%s %s L%s %s" % (f(x1), f(y1), f(x2), f(y2))
    return line(d, stroke, w + 2 * K.SW) + line(d, fill, w)


def skin_capsule(x1, y1, x2, y2, w):
    return capsule(x1, y1, x2, y2, w, SKIN, SKIN_LINE)


# ---- bodies (figure coordinates: anchor at 0, 0; y down) --------------------

def torso(top, hip, fill, long=0):
    """Shoulders to hips (and `long` px further for a coat)."""
    return [rounded_poly([(-34, top + 2), (34, top + 2), (31 + long * 0.15, hip + long), (-31 - long * 0.15, hip + long)],
                         13, fill),
            flat(rounded_poly, [(-28, top + 6), (-14, top + 6), (-20, hip - 6), (-26, hip - 6)], 5, fill=light(fill, 0.22))]


def sleeves(top, fill, long=False):
    bottom = top + (60 if long else 30)
    return [capsule(-38, top + 10, -41, bottom, 19, fill), capsule(38, top + 10, 41, bottom, 19, fill)]


def arms(top, hip):
    return [skin_capsule(-39, top + 12, -42, hip - 8, 15), skin_capsule(39, top + 12, 42, hip - 8, 15),
            skin(circle, -43, hip - 4, 9), skin(circle, 43, hip - 4, 9)]


def collar(top, fill):
    return [line("M-12 %s q12 12 24 0" % f(top + 3), outline(fill), 2)]


def shoes(points, fill, w=30, h=14):
    return [rect(x - w / 2, y - h, w, h, 7, fill) for x, y in points]


def scarf(top, fill):
    return [rect(-27, top - 8, 54, 18, 9, fill), rect(10, top + 4, 14, 36, 6, dark(fill, 0.08)),
            line("M-18 %s v10 M-6 %s v10 M6 %s v10" % (f(top - 5), f(top - 5), f(top - 5)), outline(fill), 2)]


def buttons(top, hip, fill):
    return [flat(circle, 0, y, 3, fill=dark(fill, 0.3)) for y in range(int(top + 22), int(hip), 22)]


def body_stand(g, part, winter=False):
    o = OUTFIT[g]
    top, hip = POSES["stand"]["shoulder"], POSES["stand"]["hip"]
    feet = [(-14, 0), (14, 0)]
    if part == "skin":
        it = [skin_capsule(-13, hip + 10, -14, -12, 19), skin_capsule(13, hip + 10, 14, -12, 19)]
        return it + arms(top, hip)
    if winter:
        it = [capsule(-14, hip - 4, -14, -14, 23, o["legs"]), capsule(14, hip - 4, 14, -14, 23, o["legs"])]
        it += shoes(feet, o["boots"], 30, 22)
        it += torso(top, hip, o["coat"], 26) + buttons(top, hip + 20, o["coat"]) + sleeves(top, o["coat"], True)
        return it + scarf(top, o["scarf"])
    if g == "male":
        it = [capsule(-14, hip - 4, -14, -12, 23, o["legs"]), capsule(14, hip - 4, 14, -12, 23, o["legs"])]
        it += shoes(feet, o["shoes"])
        it += torso(top, hip, o["top"]) + [rect(-31, hip - 12, 62, 14, 6, o["legs"])]
    else:
        it = shoes(feet, o["shoes"], 26, 12)
        it += [rounded_poly([(-29, hip - 8), (29, hip - 8), (42, hip + 40), (-42, hip + 40)], 10, o["legs"])]
        it += torso(top, hip - 4, o["top"])
    return it + sleeves(top, o["top"]) + collar(top, o["top"])


def body_sit(g, part, winter=False):
    o = OUTFIT[g]
    top, hip = POSES["sit"]["shoulder"], POSES["sit"]["hip"]
    knee, foot = hip + 18, 66
    feet = [(-16, foot), (16, foot)]
    if part == "skin":
        it = [skin_capsule(-16, knee, -16, foot - 8, 18), skin_capsule(16, knee, 16, foot - 8, 18)]
        return it + arms(top, hip + 10)
    legs = o["legs"]
    if winter or g == "male":
        it = [capsule(-16, knee - 4, -16, foot - 10, 22, legs), capsule(16, knee - 4, 16, foot - 10, 22, legs)]
        it += shoes(feet, o["boots"] if winter else o["shoes"], 30, 20 if winter else 13)
        it += [rect(-36, hip - 10, 72, 30, 13, legs)]
    else:
        it = shoes(feet, o["shoes"], 26, 12)
        it += [rounded_poly([(-34, hip - 10), (34, hip - 10), (44, knee + 10), (-44, knee + 10)], 11, legs)]
    if winter:
        it += torso(top, hip, o["coat"]) + buttons(top, hip, o["coat"]) + sleeves(top, o["coat"], True)
        return it + scarf(top, o["scarf"])
    return it + torso(top, hip, o["top"]) + sleeves(top, o["top"]) + collar(top, o["top"])


def body_sit_floor(g, part, winter=False):
    o = OUTFIT[g]
    top, hip = POSES["sit_floor"]["shoulder"], POSES["sit_floor"]["hip"]
    if part == "skin":
        it = [skin_capsule(-46, hip + 14, 46, hip + 14, 17)]
        return it + arms(top, hip + 6)
    legs = o["legs"]
    ends = [(-50, hip + 24), (50, hip + 24)]
    if winter or g == "male":
        it = [capsule(-46, hip + 6, 46, hip + 6, 26, legs), capsule(-30, hip + 16, 30, hip + 16, 22, dark(legs, 0.06))]
        it += shoes(ends, o["boots"] if winter else o["shoes"], 24, 18)
    else:
        it = shoes(ends, o["shoes"], 22, 14)
        it += [rounded_poly([(-34, hip - 10), (34, hip - 10), (40, hip + 14), (-40, hip + 14)], 11, legs)]
    if winter:
        it += torso(top, hip, o["coat"]) + buttons(top, hip, o["coat"]) + sleeves(top, o["coat"], True)
        return it + scarf(top, o["scarf"])
    return it + torso(top, hip, o["top"]) + sleeves(top, o["top"]) + collar(top, o["top"])


def body_bed(g, part, winter=False):
    o = OUTFIT[g]
    if part == "skin":
        return [skin(circle, -30, -9, 8), skin(circle, 30, -9, 8)]
    return [rounded_poly([(-30, -10), (30, -10), (36, 4), (-36, 4)], 8, o["pyjama"]),
            rect(-56, -5, 112, 22, 10, "cream"), line("M-46 3 Q0 9 46 3", outline("cream"), 2)]


BODIES = {"stand": body_stand, "sit": body_sit, "sit_floor": body_sit_floor, "bed": body_bed}


# ---- heads (pivot at the bottom of the neck; y down) ----------------------------

FACE = (0, -50, 38, 36)  # centre and radii of the face


def head_skin():
    cx, cy, rx, ry = FACE
    return [skin_capsule(0, 2, 0, -24, 22),
            skin(ellipse, -rx + 1, cy + 2, 8, 11), skin(ellipse, rx - 1, cy + 2, 8, 11),
            skin(ellipse, cx, cy, rx, ry)]


def face(asleep):
    cx, cy = FACE[0], FACE[1]
    it = []
    if asleep:
        it += [line("M-20 %s q6 5 12 0 M8 %s q6 5 12 0" % (f(cy + 2), f(cy + 2)), "#3A2A2A", 2.6)]
    else:
        for x in (-14, 14):
            it += [flat(ellipse, x, cy + 2, 4.8, 6, fill="#3A3340"), flat(circle, x - 1.6, cy - 0.4, 1.7, fill="#FFFDF8")]
    it += [flat(ellipse, -23, cy + 13, 7, 4, fill="coral", extra=' opacity="0.45"'),
           flat(ellipse, 23, cy + 13, 7, 4, fill="coral", extra=' opacity="0.45"')]
    it += [line("M-6 %s q6 5 12 0" % f(cy + 17), "#8A5A50", 2.2)]
    return it


def hair(look):
    h = look["hair"]
    hl = light(h, 0.3)
    s = look["style"]
    cy = FACE[1]
    top = cy - 40  # top of the skull
    cap = "M-41 %s Q-44 %s 0 %s Q44 %s 41 %s" % (f(cy - 2), f(top), f(top - 2), f(top), f(cy - 2))
    it = []
    if s == "short":
        it += [path(cap + " Q36 %s 18 %s Q2 %s -14 %s Q-32 %s -41 %s Z" % (
            f(cy - 26), f(cy - 24), f(cy - 30), f(cy - 24), f(cy - 26), f(cy - 2)), h)]
    elif s == "spiky":
        spikes = " ".join("L%s %s L%s %s" % (f(x), f(top - 10 if i % 2 == 0 else top + 4), f(x + 8), f(top + 2))
                          for i, x in enumerate(range(-30, 30, 12)))
        it += [path("M-41 %s Q-44 %s -32 %s %s L34 %s Q44 %s 41 %s Q30 %s 12 %s L4 %s L-8 %s L-20 %s Q-34 %s -41 %s Z" % (
            f(cy - 2), f(top + 8), f(top + 2), spikes, f(top + 2), f(top + 8), f(cy - 2), f(cy - 22), f(cy - 26),
            f(cy - 18), f(cy - 26), f(cy - 20), f(cy - 24), f(cy - 2)), h)]
    elif s == "swoop":
        it += [path(cap + " Q38 %s 26 %s Q0 %s -30 %s Q-38 %s -41 %s Z" % (
            f(cy - 20), f(cy - 22), f(cy - 40), f(cy - 14), f(cy - 10), f(cy - 2)), h)]
    elif s == "curly":
        it += [path(cap + " Q30 %s 0 %s Q-30 %s -41 %s Z" % (f(cy - 26), f(cy - 28), f(cy - 26), f(cy - 2)), h)]
        it += [circle(x, y, 11, h) for x, y in ((-34, cy - 16), (-26, top + 6), (-10, top), (8, top), (24, top + 4),
                                                (35, cy - 16), (-16, cy - 28), (2, cy - 30), (20, cy - 28))]
    elif s == "long":
        it += [path("M-41 %s Q-48 %s 0 %s Q48 %s 41 %s L46 %s Q40 %s 30 %s L30 %s Q22 %s 4 %s Q-14 %s -30 %s "
                    "L-30 %s Q-40 %s -46 %s Z" % (
                        f(cy - 2), f(top - 2), f(top - 4), f(top - 2), f(cy - 2), f(cy + 52), f(cy + 58), f(cy + 50),
                        f(cy - 4), f(cy - 26), f(cy - 28), f(cy - 26), f(cy - 4), f(cy + 50), f(cy + 58), f(cy + 52)), h)]
    elif s == "bob":
        it += [path("M-42 %s Q-48 %s 0 %s Q48 %s 42 %s L44 %s Q40 %s 32 %s L32 %s L-32 %s L-32 %s Q-40 %s -44 %s Z" % (
            f(cy - 2), f(top - 2), f(top - 4), f(top - 2), f(cy - 2), f(cy + 22), f(cy + 26), f(cy + 22),
            f(cy - 20), f(cy - 20), f(cy + 22), f(cy + 26), f(cy + 22)), h)]
    elif s == "bun":
        it += [circle(0, top - 10, 17, h), flat(circle, -5, top - 15, 5, fill=hl)]
        it += [path(cap + " Q34 %s 14 %s Q-4 %s -24 %s Q-36 %s -41 %s Z" % (
            f(cy - 22), f(cy - 24), f(cy - 20), f(cy - 24), f(cy - 18), f(cy - 2)), h)]
    elif s == "tails":
        it += [ellipse(-50, cy + 12, 12, 24, h), ellipse(50, cy + 12, 12, 24, h),
               circle(-42, cy - 12, 6, "butter"), circle(42, cy - 12, 6, "butter")]
        it += [path(cap + " Q30 %s 8 %s Q-10 %s -30 %s Q-38 %s -41 %s Z" % (
            f(cy - 22), f(cy - 26), f(cy - 22), f(cy - 24), f(cy - 16), f(cy - 2)), h)]
    it += [flat(ellipse, -16, top + 9, 12, 4, fill=hl, extra=' opacity="0.8"')]
    return it


def head(look, asleep):
    return face(asleep) + hair(look)


# ---- the held book -------------------------------------------------------------

def book():
    return [rounded_poly([(-30, -12), (0, -8), (30, -12), (30, 12), (0, 16), (-30, 12)], 4, "coral"),
            rounded_poly([(-26, -10), (0, -6), (26, -10), (26, 9), (0, 13), (-26, 9)], 3, "cream", sw=2),
            line("M0 -6 V13 M-20 -2 h14 M-20 3 h14 M6 -2 h14 M6 3 h14", outline("cream"), 1.6)]


# ---- the choice screen's pieces -------------------------------------------------

def ui_art():
    """The person cards, the look slots and their marks (content/art/ui/people/)."""
    check = "M-9 1 L-3 7 L9 -6"
    made = [
        write("ui/people/card.svg", svg(230, 320, [rect(3, 3, 224, 314, 24, "cream", outline("caramel"))])),
        write("ui/people/card_complete.svg", svg(230, 320, [
            rect(3, 3, 224, 314, 24, light("mint", 0.45), outline("mint")),
            group([circle(0, 0, 18, "mint"), line(check, "charcoal", 3.5)], "translate(198 32)")])),
        write("ui/people/card_selected.svg", svg(244, 334, [rect(4, 4, 236, 326, 28, "none", "coral", 7)])),
        write("ui/people/look_slot.svg", svg(124, 124, [circle(62, 62, 58, "cream", outline("caramel"))])),
        write("ui/people/look_mark.svg", svg(44, 44, [circle(22, 22, 19, "mint"),
                                                      group([line(check, "charcoal", 3.5)], "translate(22 22)")])),
        write("ui/people/color_ring.svg", svg(88, 88, [circle(44, 44, 39, "none", "coral", 6)])),
    ]
    return made


# ---- files -------------------------------------------------------------------

def canvas(items, box):
    w, h, ax, ay = box
    return svg(w, h, [group(items, "translate(%s %s)" % (f(ax), f(ay)))])


def sprite(g, *parts):
    return "people/%s/%s" % (g, "/".join(parts))


def avatar_items(g, part, look=None):
    """The portrait: head and shoulders, scaled up, centred in the square."""
    o = OUTFIT[g]
    if part == "skin":
        inner = head_skin()
    else:
        inner = torso(4, 70, o["top"]) + sleeves(4, o["top"]) + collar(4, o["top"]) + head(look, False)
    return [group(inner, "translate(%s %s) scale(1.15)" % (f(AVATAR / 2), f(AVATAR * 0.75)))]


def pivot(box):
    w, h, ax, ay = box
    return [round(ax / w, 4), round(1 - ay / h, 4)]


def all_pivots():
    """Sprite name -> pivot (fractions, y from the bottom) of every people sprite."""
    piv = {}
    for g in GENDERS:
        for pose, p in POSES.items():
            for part in ("clothes", "skin") + (("winter",) if p["winter"] else ()):
                piv[sprite(g, pose, part)] = pivot(p["canvas"])
        for group_name in HEAD_GROUPS:
            piv[sprite(g, "heads", group_name, "skin")] = pivot(HEAD_CANVAS)
            for k in range(len(LOOKS[g])):
                piv[sprite(g, "heads", group_name, "look_%d" % k)] = pivot(HEAD_CANVAS)
    piv["people/items/book"] = pivot(ITEM_CANVAS)
    return piv


def draw():
    names = []
    for g in GENDERS:
        for pose, p in POSES.items():
            body = BODIES[pose]
            names.append(write(sprite(g, pose, "clothes") + ".svg", canvas(body(g, "clothes"), p["canvas"])))
            names.append(write(sprite(g, pose, "skin") + ".svg", canvas(body(g, "skin"), p["canvas"])))
            if p["winter"]:
                names.append(write(sprite(g, pose, "winter") + ".svg", canvas(body(g, "clothes", True), p["canvas"])))
        for group_name in HEAD_GROUPS:
            names.append(write(sprite(g, "heads", group_name, "skin") + ".svg", canvas(head_skin(), HEAD_CANVAS)))
            for k, look in enumerate(LOOKS[g]):
                names.append(write(sprite(g, "heads", group_name, "look_%d" % k) + ".svg",
                                   canvas(head(look, group_name == "asleep"), HEAD_CANVAS)))
        names.append(write(sprite(g, "avatar", "skin") + ".svg", svg(AVATAR, AVATAR, avatar_items(g, "skin"))))
        for k, look in enumerate(LOOKS[g]):
            names.append(write(sprite(g, "avatar", "look_%d" % k) + ".svg",
                               svg(AVATAR, AVATAR, avatar_items(g, "icon", look))))
    names.append(write("people/items/book.svg", canvas(book(), ITEM_CANVAS)))
    return names + ui_art()


# ---- seats -------------------------------------------------------------------

def r3(v):
    v = round(v, 3)
    return 0.0 if v == 0 else v


def seat_info(g, pose, x, y, outdoor, item=False):
    """The HumanInfo of a seat whose anchor is (x, y) (world units, local to the piece)."""
    p = POSES[pose]
    at = [r3(x), r3(y)]
    info = {"mainSp": sprite(g, pose, "clothes"), "skinSp": sprite(g, pose, "skin"),
            "mainPosition": at, "skinPosition": at,
            "headPosition": [r3(x + p["neck"][0] / PX), r3(y - p["neck"][1] / PX)]}
    if POSE_HEAD_GROUP.get(pose):
        info["headGroupIndex"] = POSE_HEAD_GROUP[pose]
    if item:
        info["isShowItem"] = True
    if outdoor and p["winter"]:
        info.update({"isHasWinterDress": True, "winterDress": sprite(g, pose, "winter"),
                     "mainPositionWinter": at, "skinPositionWinter": at})
    return info


def human(pose, x, y, order, outdoor, item=False):
    return {"orderOverBaseLayer": order, "male": seat_info("male", pose, x, y, outdoor, item),
            "female": seat_info("female", pose, x, y, outdoor, item)}


def group_of(seats, outdoor):
    """A HumanGroup from (pose, x, y, order[, item]) seats; the player takes the first."""
    return {"mainIndex": 0, "pos": [human(*s[:4], outdoor, *s[4:]) for s in seats]}


# The porch: in the lounge's doorway, behind the door mat and the cat on it
# (lounge coordinates; drawn between the door, order 40, and the mat, 48).
PORCH = [("stand", -5.72, -0.8, 60), ("stand", -5.16, -0.84, 60)]


def people_json():
    heads = lambda g: {"heads": [{"skinSp": sprite(g, "heads", n, "skin"), "skinLocalPosition": [0, 0],
                                  "heads": [sprite(g, "heads", n, "look_%d" % k) for k in range(len(LOOKS[g]))]}
                                 for n in HEAD_GROUPS]}
    looks = lambda g: [{"icon": sprite(g, "avatar", "look_%d" % k), "skin": sprite(g, "avatar", "skin")}
                       for k in range(len(LOOKS[g]))]
    return {
        "_note": "made by tools/art/people.py; regenerate, do not edit",
        "skinColors": SKIN_COLORS,
        "hien": group_of(PORCH, True),
        "males": looks("male"),
        "females": looks("female"),
        "maleHead": heads("male"),
        "femaleHead": heads("female"),
    }


# ---- preview -------------------------------------------------------------------

def tinted(text, colour):
    return text.replace('fill="%s"' % SKIN, 'fill="%s"' % colour).replace(
        'stroke="%s"' % SKIN, 'stroke="%s"' % colour).replace('stroke="%s"' % SKIN_LINE, 'stroke="%s"' % dark(colour, 0.35))


def preview(out_dir):
    """Each pose in each look, assembled as the game lays the sprites."""
    os.makedirs(out_dir, exist_ok=True)
    paths = []
    for g in GENDERS:
        for k, look in enumerate(LOOKS[g]):
            for pose, p in POSES.items():
                for winter in ((False, True) if p["winter"] else (False,)):
                    colour = SKIN_COLORS[(k * 2) % len(SKIN_COLORS)]
                    nx, ny = p["neck"]
                    asleep = POSE_HEAD_GROUP.get(pose) == 1
                    items = [tinted("".join(head_skin()), colour)]
                    items = ['<g transform="translate(%s %s)">%s%s</g>' % (f(nx), f(ny), items[0], "".join(head(look, asleep)))]
                    items += [tinted("".join(BODIES[pose](g, "skin")), colour), "".join(BODIES[pose](g, "clothes", winter))]
                    if pose == "sit":
                        items.append('<g transform="translate(%s %s)">%s</g>' % (f(BOOK_AT[0]), f(BOOK_AT[1]), "".join(book())))
                    w, h, ax, ay = p["canvas"]
                    name = os.path.join(out_dir, "%s_%d_%s%s.svg" % (g, k, pose, "_winter" if winter else ""))
                    with open(name, "w") as fh:
                        fh.write(svg(w, h + 130, [group(items, "translate(%s %s)" % (f(ax), f(ay + 130)))]))
                    paths.append(name)
    return paths


def dump(v, indent=0):
    flat_ = json.dumps(v, ensure_ascii=False)
    if len(flat_) + indent <= 110 or not isinstance(v, (list, dict)):
        return flat_
    pad = " " * (indent + 2)
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + dump(x, indent + 2) for x in v) + "\n" + " " * indent + "]"
    return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + dump(x, indent + 2) for k, x in v.items()) + \
        "\n" + " " * indent + "}"


class outline_weight:
    """The people's outline weight while they are drawn; the other generators keep theirs."""

    def __enter__(self):
        self.saved, K.SW = K.SW, OUTLINE

    def __exit__(self, *exc):
        K.SW = self.saved


def main(argv):
    with outline_weight():
        made = draw()
    os.makedirs(os.path.dirname(PEOPLE_JSON), exist_ok=True)
    with open(PEOPLE_JSON, "w") as fh:
        fh.write(dump(people_json()) + "\n")
    print(len(made), "sprites,", PEOPLE_JSON)
    if len(argv) == 2 and argv[0] == "--preview":
        with outline_weight():
            print(len(preview(argv[1])), "previews in", argv[1])


if __name__ == "__main__":
    main(sys.argv[1:])
