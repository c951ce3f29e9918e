"""Cats: one part rig shared by every cat, one skin per cat.

Parts are drawn in design units and written scaled by SCALE, so the files are
in reference pixels (a sitting cat is about 150 px tall). The rig table RIG
below is the single source of the joints; it also writes RIG.md and, with
--preview DIR, one assembled SVG per skin and pose for looking at.
"""
import os
import sys
import svgkit as K
from svgkit import *  # noqa: F401,F403

SCALE = 0.8
K.SW = 2.5 / SCALE  # 2.5 px after scaling

# ---- skins --------------------------------------------------------------
# base: coat; chest: chest/belly/muzzle colour or None; stripes; patches:
# two colours for patches; points: ears, face mask, legs, tail; socks; tip:
# tail tip; eye: iris colour.
SKINS = [
    dict(id="mochi", name="Mochi", coat="white", base="snow", eye="#8EC9E8", nose="rose"),
    dict(id="gray", name="Gray", coat="silver tabby", base="#B4BBC6", stripes="#8A94A6", chest="snow", eye="#9CC57A"),
    dict(id="pepper", name="Pepper", coat="black", base="charcoal", eye="#F2D16B", nose="#8E6E7A", inner="#8E6E7A"),
    dict(id="biscuit", name="Biscuit", coat="calico", base="snow", patches=["#E9A15F", "#5A5262"], eye="#C9A45A"),
    dict(id="oreo", name="Oreo", coat="tuxedo", base="charcoal", chest="snow", socks="snow", eye="#A8D86E", nose="rose", inner="#8E6E7A"),
    dict(id="luna", name="Luna", coat="siamese points", base="cream", points="#7A5A4A", eye="#6FB7E9"),
    dict(id="smokey", name="Smokey", coat="grey", base="#A7AFBD", eye="#E9B85C"),
    dict(id="tiger", name="Tiger", coat="brown tabby", base="#C6A27E", stripes="#7E5C45", chest="cream", eye="#B9C86A"),
    dict(id="butterscotch", name="Butterscotch", coat="cream", base="#F8DDB6", chest="snow", stripes="#EBC290", eye="#D9A85C"),
    dict(id="tortie", name="Tortie", coat="tortoiseshell", base="#5E5260", patches=["#D98A45", "#8C5A3C"], eye="#E9B85C", inner="#8E6E7A"),
    dict(id="misty", name="Misty", coat="blue-grey with socks", base="#9AA7BA", socks="snow", chest="snow", tip="snow", eye="#E9C45C"),
    dict(id="cocoa", name="Cocoa", coat="chocolate", base="#9A6B50", eye="#B9D86A"),
    dict(id="sunny", name="Sunny", coat="ginger and white", base="#F0B46E", chest="snow", socks="snow", tip="snow", eye="#8EC9E8"),
    dict(id="lilac", name="Lilac", coat="lilac point", base="snow", points="#B9A7C9", eye="#8EC9E8"),
    # Strays (cats 14 to 27, content/pets/wildcats.json): they keep their skin once adopted.
    dict(id="patches", name="Patches", coat="patched white", base="snow", patches=["#7E5C45", "#E9A15F"], eye="#9CC57A"),
    dict(id="scruffy", name="Scruffy", coat="dusty grey tabby", base="#B8B0A4", stripes="#7F776D", eye="#E9C45C"),
    dict(id="shadow", name="Shadow", coat="smoky black", base="#4A4652", chest="#6E6878", eye="#E9B85C", inner="#8E6E7A"),
    dict(id="pumpkin", name="Pumpkin", coat="deep orange", base="#E8904A", stripes="#C86A2E", eye="#9CC57A"),
    dict(id="socks", name="Socks", coat="brown with socks", base="#8C6A55", socks="snow", chest="snow", eye="#B9D86A"),
    dict(id="whiskers", name="Whiskers", coat="silver tabby", base="#C9CED6", stripes="#7C8494", chest="snow", eye="#8EC9E8"),
    dict(id="ziggy", name="Ziggy", coat="ginger with a dark tail", base="#F0B46E", points="#A0603A", eye="#6FB7E9"),
    dict(id="bramble", name="Bramble", coat="brown tortie", base="#7E5C45", patches=["#C98A4E", "#3E3440"], eye="#E9B85C"),
    dict(id="pebble", name="Pebble", coat="pale grey", base="#D8D4CE", tip="#9A948C", eye="#9CC57A"),
    dict(id="mango", name="Mango", coat="golden", base="#F6C766", chest="cream", eye="#8EC9E8"),
    dict(id="soot", name="Soot", coat="black with a white chest", base="charcoal", chest="snow", eye="#A8D86E", nose="#8E6E7A", inner="#8E6E7A"),
    dict(id="clover", name="Clover", coat="cream tabby", base="#F2E2C4", stripes="#D9B98A", socks="snow", eye="#9CC57A"),
    dict(id="hazel", name="Hazel", coat="hazel brown", base="#B08A62", chest="#E6D2B4", tip="#E6D2B4", eye="#B9C86A"),
    dict(id="juniper", name="Juniper", coat="blue point", base="snow", points="#8A98B0", eye="#6FB7E9"),
]


def col(s, key, default=None):
    v = s.get(key)
    return v if v else default


# ---- parts (design units; pivot of each part listed in PIVOTS) ----------

PIVOTS = {
    "head": (60, 94), "ear_left": (20, 42), "ear_right": (20, 42), "eyes_open": (35, 15), "eyes_closed": (35, 15),
    "tail": (20, 90), "leg": (13, 6),
    "body_sit": (60, 104), "body_lie": (100, 74), "body_sleep": (86, 82), "body_walk": (95, 102),
    "body_eat": (95, 106), "body_play": (60, 112),
}
SIZES = {
    "head": (120, 100), "ear_left": (40, 46), "ear_right": (40, 46), "eyes_open": (70, 30), "eyes_closed": (70, 30),
    "tail": (40, 96), "leg": (26, 48),
    "body_sit": (120, 110), "body_lie": (190, 80), "body_sleep": (170, 88), "body_walk": (180, 108),
    "body_eat": (180, 112), "body_play": (120, 118),
}


def head(s):
    b = s["base"]
    pt = s.get("points")
    it = [ellipse(60, 58, 52, 38, b)]
    if s.get("stripes"):
        st = s["stripes"]
        it += [line("M50 26 q2 8 0 14 M60 23 v16 M70 26 q-2 8 0 14", st, 5),
               line("M12 54 h12 M13 64 h11 M108 54 h-12 M107 64 h-11", st, 4.5)]
    if s.get("patches"):
        it += [flat(ellipse, 36, 44, 18, 15, fill=s["patches"][0]), flat(ellipse, 86, 40, 14, 12, fill=s["patches"][1])]
    if pt:
        it += [flat(ellipse, 60, 66, 32, 24, fill=mix(pt, b, 0.35)), flat(ellipse, 60, 70, 22, 16, fill=pt)]
    if s.get("chest"):
        it += [flat(ellipse, 60, 76, 24, 16, fill=s["chest"]), flat(ellipse, 60, 66, 8, 12, fill=s["chest"])]
    it += [flat(ellipse, 26, 70, 9, 5, fill="#F4A59A", extra=' opacity="0.45"'), flat(ellipse, 94, 70, 9, 5, fill="#F4A59A", extra=' opacity="0.45"')]
    nose = s.get("nose", "rose" if not pt else "#8E6E7A")
    it += [rounded_poly([(54, 66), (66, 66), (60, 73)], 2.5, nose, sw=2)]
    it += [line("M60 73 v3 q-4 5 -9 2 M60 76 q4 5 9 2", outline(b) if b not in ("charcoal",) else "#C8C0D0", 2.2)]
    wc = "#D8D0DC" if b in ("charcoal", "#5E5260") else outline(b)
    it += [line("M22 70 L2 66 M22 75 L3 78 M98 70 L118 66 M98 75 L117 78", wc, 1.8)]
    return it


def ear(s, right=False):
    b = s.get("points") or s["base"]
    inner = s.get("inner", "rose")
    pts = [(4, 44), (12, 4), (38, 38)]
    ipts = [(11, 38), (15, 14), (30, 34)]
    if right:
        pts = [(40 - x, y) for x, y in pts]
        ipts = [(40 - x, y) for x, y in ipts]
    return [rounded_poly(pts, 6, b), flat(rounded_poly, ipts, 4, fill=inner)]


def eyes_open(s):
    it = []
    for x in (16, 54):
        it += [ellipse(x, 15, 11, 13, s["eye"], stroke="#3A2A2A", sw=2), flat(ellipse, x, 16, 6.5, 10, fill="#2E2830"),
               flat(circle, x - 3.5, 10, 3.6, fill="#FFFFFF"), flat(circle, x + 3.5, 20, 1.8, fill="#FFFFFF")]
    return it


def eyes_closed(s):
    dark_coat = s["base"] in ("charcoal", "#5E5260")
    c_ = "#E8E0EA" if dark_coat else "#3A2A2A"
    return [line("M6 14 q10 9 20 0 M44 14 q10 9 20 0", c_, 3.2)]


TAIL_D = "M20 88 C20 68 6 58 10 38 C13 24 26 18 30 12"


def tail(s):
    b = s.get("points") or s["base"]
    it = [line(TAIL_D, outline(b), 20 + 2 * K.SW), line(TAIL_D, b, 20)]
    if s.get("stripes"):
        it += [line(TAIL_D, s["stripes"], 20, ' stroke-dasharray="7 11" stroke-dashoffset="-14" stroke-linecap="butt"')]
    if s.get("patches"):
        it += [line(TAIL_D, s["patches"][1], 20, ' stroke-dasharray="24 60" stroke-dashoffset="-20" stroke-linecap="butt"')]
    if s.get("tip"):
        it += [line(TAIL_D, s["tip"], 20, ' stroke-dasharray="1 76 30" stroke-linecap="round"')]
    return it


def leg(s):
    b = s.get("points") or s["base"]
    it = [rect(3, 2, 20, 44, 10, b)]
    if s.get("socks"):
        it += [flat(rect, 3 + K.SW / 2, 28, 20 - K.SW, 18 - K.SW / 2, 9, fill=s["socks"])]
    it += [line("M10 40 v5 M16 40 v5", outline(b), 1.8)]
    return it


# Body shapes and where markings go inside them.
BODIES = {
    "body_sit": dict(
        shape=["E26 94 18 12", "E94 94 18 12", "M60 14 C30 14 22 40 20 62 C16 92 26 104 60 104 C94 104 104 92 100 62 C98 40 90 14 60 14 Z"],
        chest="E60 60 20 30", stripes=["M24 48 q10 4 12 14", "M22 66 q10 4 12 14", "M96 48 q-10 4 -12 14", "M98 66 q-10 4 -12 14"],
        patches=["E40 80 14 12", "E80 44 12 14"]),
    "body_play": dict(
        shape=["E26 102 18 12", "E94 102 18 12", "M60 10 C30 10 22 40 20 66 C16 100 26 112 60 112 C94 112 104 100 100 66 C98 40 90 10 60 10 Z"],
        chest="E60 60 20 34", stripes=["M24 48 q10 4 12 14", "M22 70 q10 4 12 14", "M96 48 q-10 4 -12 14", "M98 70 q-10 4 -12 14"],
        patches=["E40 86 14 12", "E80 44 12 14"]),
    "body_lie": dict(
        shape=["M30 30 C30 14 60 12 100 12 C150 12 176 20 178 46 C180 66 170 74 150 74 L40 74 C24 74 18 60 22 46 Z"],
        chest="E56 58 26 12", stripes=["M84 16 q-4 14 0 26", "M108 14 q-4 14 0 26", "M132 16 q-4 14 0 26", "M156 24 q-4 12 0 22"],
        patches=["E122 40 22 16", "E74 48 14 12"]),
    "body_sleep": dict(
        shape=["M14 80 C10 40 50 18 92 18 C136 18 162 44 158 80 Z"],
        chest=None, stripes=["M76 24 q-3 14 2 24", "M100 22 q-3 14 2 24", "M124 28 q-3 14 2 24"],
        patches=["E112 50 24 16", "E60 60 14 10"]),
    "body_walk": dict(
        shape=["M24 44 C24 26 52 22 90 22 C130 22 162 26 164 48 C166 70 146 76 120 76 L60 76 C34 76 24 64 24 44 Z"],
        chest="E56 60 22 12", stripes=["M78 26 q-4 16 0 32", "M102 24 q-4 16 0 32", "M126 26 q-4 16 0 32", "M148 32 q-3 12 0 24"],
        patches=["E112 46 22 16", "E66 50 12 10"]),
    "body_eat": dict(
        shape=["M24 58 C22 40 50 30 90 26 C130 22 160 28 162 50 C164 72 146 80 120 80 L60 80 C34 80 26 74 24 58 Z"],
        chest="E54 66 22 10", stripes=["M78 30 q-4 16 0 32", "M102 28 q-4 16 0 32", "M126 28 q-4 16 0 32", "M148 34 q-3 12 0 24"],
        patches=["E112 50 22 16", "E66 56 12 10"]),
}


def _ell(spec, fill, outlined):
    _, cx, cy, rx, ry = spec.split()[0][0], *map(float, spec[1:].split())
    return ellipse(cx, cy, rx, ry, fill) if outlined else flat(ellipse, cx, cy, rx, ry, fill=fill)


def body(s, name):
    B = BODIES[name]
    b = s["base"]
    it = []
    for sh in B["shape"]:
        it += [_ell(sh, b, True) if sh.startswith("E") else path(sh, b)]
    # cover the inner outlines of the haunches where they meet the body
    if len(B["shape"]) > 1:
        it += [path(B["shape"][-1], b, stroke="none")]
    if s.get("patches"):
        it += [_ell(B["patches"][0], s["patches"][0], False), _ell(B["patches"][1], s["patches"][1], False)]
    if s.get("stripes"):
        it += [line(d, s["stripes"], 5) for d in B["stripes"]]
    if s.get("chest") and B["chest"]:
        it += [_ell(B["chest"], s["chest"], False)]
    if s.get("points") and name in ("body_sit", "body_play"):
        it += [_ell("E60 40 20 14", mix(s["points"], b, 0.7), False)]
    return it


PARTS = {
    "head": head, "ear_left": lambda s: ear(s), "ear_right": lambda s: ear(s, True),
    "eyes_open": eyes_open, "eyes_closed": eyes_closed, "tail": tail, "leg": leg,
}
for _b in BODIES:
    PARTS[_b] = (lambda n: (lambda s: body(s, n)))(_b)


# ---- rig ----------------------------------------------------------------
# Head children are the same in every pose (head coordinates).
HEAD_CHILDREN = [("ear_left", (30, 34), -8), ("ear_right", (90, 34), 8), ("eyes", (60, 52), 0)]
# The point the bubble hangs above: the top of the head, between the ears.
# A bone of its own draws nothing but turns with the head in every pose.
BUBBLE_JOINT = (60, 0)

# Per pose: body part and the children of the body, in draw order
# (name, part, joint in body coordinates, rotation in degrees). "head" carries
# its own children; "behind"/"front" is implied by the order around "body".
RIG = {
    "sitting": ("body_sit", [("tail", "tail", (92, 96), 52), "body", ("leg_front_left", "leg", (46, 62), 0),
                             ("leg_front_right", "leg", (74, 62), 0), ("head", "head", (60, 26), 0)]),
    "lying": ("body_lie", [("tail", "tail", (170, 64), 70), "body", ("leg_front_left", "leg", (40, 58), 90),
                           ("leg_front_right", "leg", (58, 62), 84), ("head", "head", (46, 40), -4)]),
    "sleeping": ("body_sleep", [("tail", "tail", (150, 78), -98), "body", ("head", "head", (44, 84), -16)]),
    "walking": ("body_walk", [("leg_back_far", "leg", (150, 62), -14), ("leg_front_far", "leg", (58, 62), 14), ("tail", "tail", (160, 40), 38), "body",
                              ("leg_back_near", "leg", (136, 62), 14), ("leg_front_near", "leg", (42, 62), -14), ("head", "head", (40, 50), -6)]),
    "playing": ("body_play", [("tail", "tail", (92, 102), 30), "body", ("leg_front_left", "leg", (46, 66), 0),
                              ("leg_front_right", "leg", (76, 48), -150), ("head", "head", (60, 22), 8)]),
    # The three eating poses face left, the bowl being in front of the head.
    "eating1": ("body_eat", [("leg_back_far", "leg", (150, 64), 8), ("leg_front_far", "leg", (54, 70), -6), ("tail", "tail", (160, 46), 48), "body",
                             ("leg_back_near", "leg", (136, 64), -6), ("leg_front_near", "leg", (40, 70), 6), ("head", "head", (30, 76), -22)]),
    "eating2": ("body_lie", [("tail", "tail", (168, 60), 40), "body", ("leg_front_left", "leg", (40, 60), 90),
                             ("head", "head", (34, 60), -24)]),
    "eating3": ("body_sit", [("tail", "tail", (92, 96), 60), "body", ("leg_front_left", "leg", (46, 62), 0),
                             ("leg_front_right", "leg", (74, 62), 0), ("head", "head", (54, 38), -14)]),
}
POSE_EYES = {"sleeping": "eyes_closed"}


def part_svg(name, s):
    w, h = SIZES[name]
    items = PARTS[name](s)
    return svg(w * SCALE, h * SCALE, [group(items, "scale(%s)" % f(SCALE))])


def _place(inner, joint, rot, pivot):
    return '<g transform="translate(%s %s) rotate(%s) translate(%s %s)">%s</g>' % (
        f(joint[0]), f(joint[1]), f(rot), f(-pivot[0]), f(-pivot[1]), inner)


def head_items(s, eyes="eyes_open"):
    """The head with its ears and eyes, in head design units."""
    hk = []
    for cname, cj, cr in HEAD_CHILDREN:
        if cname.startswith("ear"):
            hk.append(_place("".join(PARTS[cname](s)), cj, cr, PIVOTS[cname]))
    hk.append("".join(PARTS["head"](s)))
    hk.append(_place("".join(PARTS[eyes](s)), HEAD_CHILDREN[2][1], 0, PIVOTS[eyes]))
    return hk


def pose_items(pose, s, eyes=None):
    """The pose's parts placed as the rig places them, in body design units."""
    body_name, order = RIG[pose]
    eyes = eyes or POSE_EYES.get(pose, "eyes_open")
    inner = []
    for entry in order:
        if entry == "body":
            inner.append("".join(PARTS[body_name](s)))
            continue
        name, part, joint, rot = entry
        if part == "head":
            inner.append(_place("".join(head_items(s, eyes)), joint, rot, PIVOTS["head"]))
        else:
            inner.append(_place("".join(PARTS[part](s)), joint, rot, PIVOTS[part]))
    return inner


def assemble(pose, s, eyes=None):
    """The pose as one SVG (design units scaled), exactly as the rig places parts."""
    body_name = RIG[pose][0]
    inner = pose_items(pose, s, eyes)
    bw, bh = SIZES[body_name]
    pad_top, pad = 130, 60
    g = group(inner, "scale(%s) translate(%s %s)" % (f(SCALE), f(pad), f(pad_top)))
    return svg((bw + 2 * pad) * SCALE, (bh + pad_top + 20) * SCALE, [g])


def rig_md():
    s = lambda p: "(%s, %s)" % (f(p[0] * SCALE), f(p[1] * SCALE))
    out = ["# Cat rig", "",
           "Every cat uses the same rig; a skin is a folder of part files under",
           "`content/art/cats/skins/<skin>/` with the same names in each. All numbers",
           "are reference pixels of the part files (made by `tools/art/cats.py`; edit",
           "the `RIG` table there and regenerate rather than editing this page).",
           "Points are (x, y) in the SVG's own pixels: from the top-left corner, y",
           "pointing down. `content/art/pivots.json` holds the same pivots in the",
           "sprite format (fractions, y from the bottom). Side poses face left;",
           "mirror the whole figure to face right.", "",
           "## Parts", "", "| part file | size | pivot (own pixels) |", "|---|---|---|"]
    for name in SIZES:
        w, h = SIZES[name]
        out.append("| `%s.svg` | %s × %s | %s |" % (name, f(w * SCALE), f(h * SCALE), s(PIVOTS[name])))
    out += ["", "A part is placed by putting its pivot on its joint, then rotating it about",
            "the pivot (degrees, clockwise, as on screen). The body's pivot is the point",
            "on the ground below the cat: a seat's `catPosition` puts the body pivot there.",
            "The legs share one file (`leg.svg`), placed four times or twice.", "",
            "## Head", "", "Children of the head, joints in head pixels (same in every pose):", "",
            "| child | part | joint | rotation |", "|---|---|---|---|"]
    for cname, cj, cr in HEAD_CHILDREN:
        part = "eyes_open / eyes_closed" if cname == "eyes" else cname
        out.append("| %s | `%s` | %s | %s |" % (cname, part, s(cj), cr))
    out.append("| bubble | (none) | %s | 0 |" % s(BUBBLE_JOINT))
    out += ["", "The `bubble` bone draws nothing: it marks the top of the head, and the",
            "bubble over a cat hangs above it, so it sits over the head in every pose.", "",
            "Draw order inside the head: ears, head, eyes. Blinking swaps `eyes_open` for",
            "`eyes_closed` for about 0.15 s every few seconds.", "",
            "## Poses", "", "Each pose names its body part and the children of the body in draw",
            "order (first is furthest back). Joints are in the body's pixels. The pose",
            "order is the seat poses' order: sitting 0, lying 1, sleeping 2, walking 3,",
            "playing 4; eating1 to eating3 are played at the bowls.", ""]
    for pose, (bname, order) in RIG.items():
        out += ["### %s (`%s`, eyes `%s`)" % (pose, bname, POSE_EYES.get(pose, "eyes_open")), "",
                "| order | child | part | joint | rotation |", "|---|---|---|---|---|"]
        for i, e in enumerate(order):
            if e == "body":
                out.append("| %d | body | `%s` | (root) | 0 |" % (i, bname))
            else:
                name, part, joint, rot = e
                out.append("| %d | %s | `%s` | %s | %s |" % (i, name, part, s(joint), rot))
        out.append("")
    out += ["## Animating", "",
            "Poses are the set-up poses; small keyframed moves on top keep cats alive:",
            "tail sway ±10° about its pivot (2–3 s), head tilt ±4°, walking legs swing",
            "±14° in pairs (near front with far back), breathing as a 2 % vertical",
            "scale of the body in sleep, a blink now and then. Eating dips the head",
            "joint 4 px down and back in a loop.", "",
            "## Skins", "", "Skin k (named by the decimal text of k, as the cat with index k - 1",
            "wears it) is the folder in row k:", "",
            "| skin | folder | cat name | coat |", "|---|---|---|---|"]
    for k, sk in enumerate(SKINS):
        out.append("| %d | `%s` | %s | %s |" % (k + 1, sk["id"], sk["name"], sk["coat"]))
    out += ["", "The bubbles shown over a cat are in `content/art/cats/bubbles/`:",
            "`hungry.svg` (round), `leaving.svg` (spiky), `game_ready.svg` (star-edged).", ""]
    return "\n".join(out)


def main(preview=None):
    out = []
    for sk in SKINS:
        for name in SIZES:
            out.append(write("cats/skins/%s/%s.svg" % (sk["id"], name), part_svg(name, sk)))
    with open(os.path.join(K.ROOT, "cats", "RIG.md"), "w") as fh:
        fh.write(rig_md())
    if preview:
        os.makedirs(preview, exist_ok=True)
        for sk in SKINS:
            for pose in RIG:
                with open(os.path.join(preview, "%s_%s.svg" % (sk["id"], pose)), "w") as fh:
                    fh.write(assemble(pose, sk))
    return out


if __name__ == "__main__":
    prev = sys.argv[sys.argv.index("--preview") + 1] if "--preview" in sys.argv else None
    main(prev)
