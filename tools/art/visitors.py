"""Animal visitors: one small part rig per animal, with its parts and a portrait.

Writes content/art/visitors/<id>/<part>.svg, content/art/visitors/<id>/portrait.svg
and content/rigs/visitors/<id>.json. Every animal has an "idle" pose (breathing
and blinking; the insects flutter their wings instead); the mouse and the
monkey also "walk". Parts are drawn in reference pixels, each in its own box
with its pivot in PIVOTS (pivots.py writes them out), so the joints below are
plain points in the parent part's drawing.

    python3 visitors.py              # the art and the rigs
    python3 visitors.py --preview D  # also the set-up pose of every animal as D/<id>.svg
"""
import json
import os
import sys

import svgkit as K
from svgkit import (circle, dark, ellipse, flat, light, line, mix, outline, path, poly, rect, rounded_poly,
                    shadow, svg, write)
from cat_rig import blink, bob, breathe, dump, r4, sway

K.SW = 2.5  # after the cat modules, which set their own weight

PX = 100.0
RIGS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "rigs", "visitors"))

PIVOTS = {}  # "visitors/<id>/<part>" -> (px, py) in the part's drawing


class Animal:
    def __init__(self, ident, moves):
        self.id = ident
        self.moves = moves  # "sit", "fly" or "walk"
        self.parts = {}     # part -> (w, h, items)
        self.bones = []     # (bone, part, parent, joint in parent's drawing) in draw order

    def part(self, name, w, h, pivot, items):
        self.parts[name] = (w, h, items)
        PIVOTS["visitors/%s/%s" % (self.id, name)] = pivot
        return self

    def bone(self, name, part, parent=None, joint=(0, 0)):
        self.bones.append((name, part, parent, joint))
        return self


# ---- shared pieces ---------------------------------------------------------

def eyes(a, gap, r=5.5, iris="charcoal"):
    """Two round eyes with a glint, and the closed pair, centred on the part's pivot."""
    w, h = gap + 2 * r + 8, 2 * r + 8
    cx, cy = w / 2, h / 2
    open_ = []
    for x in (cx - gap / 2, cx + gap / 2):
        open_ += [ellipse(x, cy, r, r * 1.1, iris, stroke="none"), flat(circle, x - r * 0.35, cy - r * 0.4, r * 0.35, fill="snow")]
    closed = [line("M%s %s q%s %s %s 0" % (x - r, cy, r, r * 0.9, 2 * r), iris, 2.2) for x in (cx - gap / 2, cx + gap / 2)]
    a.part("eyes_open", w, h, (cx, cy), open_)
    a.part("eyes_closed", w, h, (cx, cy), closed)


def cheeks(cx, cy, gap, r=6):
    return [flat(ellipse, cx - gap / 2, cy, r, r * 0.55, fill="coral", extra=' opacity="0.45"'),
            flat(ellipse, cx + gap / 2, cy, r, r * 0.55, fill="coral", extra=' opacity="0.45"')]


def sitter(ident, fur, belly, bw, bh, hr, ears, tail=None, face=None, eye_gap=None, extra_head=None,
           moves="sit", muzzle=None, nose="cocoa", feet=None, arms=None):
    """A round animal sitting up, seen from the front: tail, body, head, ears, eyes.

    ears: "round", "long", "point" or None; tail: (part builder, joint offset) or None.
    """
    a = Animal(ident, moves)
    pad = 10
    w, h = bw + 2 * pad, bh + 2 * pad
    cx, cy = w / 2, pad + bh / 2
    foot = feet or fur
    body = [shadow(cx, h - pad, bw * 0.45, 5), ellipse(cx, cy, bw / 2, bh / 2, fur),
            flat(ellipse, cx, cy + bh * 0.08, bw * 0.3, bh * 0.33, fill=belly),
            flat(ellipse, cx - bw * 0.22, cy - bh * 0.22, bw * 0.1, bh * 0.1, fill=light(fur), extra=' opacity="0.7"')]
    if moves != "walk":
        body += [ellipse(cx - bw * 0.22, h - pad - 4, bw * 0.16, 7, foot), ellipse(cx + bw * 0.22, h - pad - 4, bw * 0.16, 7, foot)]
    a.part("body", w, h, (cx, h - pad), body)
    # Head: the circle with its face; the ears are drawn into it, behind the circle.
    hw, hh = 2 * hr + 2 * pad + (hr if ears == "long" else 0), 2 * hr + 2 * pad + (int(hr * 1.4) if ears == "long" else 0)
    hcx, hcy = hw / 2, hh - pad - hr
    head = []
    if ears == "round":
        head += [circle(hcx - hr * 0.72, hcy - hr * 0.72, hr * 0.36, fur), flat(circle, hcx - hr * 0.72, hcy - hr * 0.72, hr * 0.2, fill="rose"),
                 circle(hcx + hr * 0.72, hcy - hr * 0.72, hr * 0.36, fur), flat(circle, hcx + hr * 0.72, hcy - hr * 0.72, hr * 0.2, fill="rose")]
    elif ears == "long":
        for s in (-1, 1):
            ex = hcx + s * hr * 0.38
            head += [ellipse(ex, hcy - hr * 1.35, hr * 0.24, hr * 0.75, fur),
                     flat(ellipse, ex, hcy - hr * 1.3, hr * 0.12, hr * 0.55, fill="rose")]
    elif ears == "point":
        for s in (-1, 1):
            bx = hcx + s * hr * 0.62
            head += [rounded_poly([(bx - hr * 0.34, hcy - hr * 0.5), (bx + s * hr * 0.12, hcy - hr * 1.22), (bx + hr * 0.34, hcy - hr * 0.5)], 5, fur),
                     flat(path, "M%s %s L%s %s L%s %s Z" % (bx - hr * 0.18, hcy - hr * 0.62, bx + s * hr * 0.08, hcy - hr * 1.02, bx + hr * 0.18, hcy - hr * 0.62), fill="rose")]
    head += [circle(hcx, hcy, hr, fur),
             flat(ellipse, hcx - hr * 0.4, hcy - hr * 0.5, hr * 0.22, hr * 0.14, fill=light(fur), extra=' opacity="0.7"')]
    if face:
        head += face(hcx, hcy, hr)
    mz = muzzle or belly
    head += [flat(ellipse, hcx, hcy + hr * 0.38, hr * 0.42, hr * 0.3, fill=mz),
             ellipse(hcx, hcy + hr * 0.24, hr * 0.13, hr * 0.09, nose, sw=1.5),
             line("M%s %s v%s q%s %s %s 0 M%s %s q%s %s %s 0" % (hcx, hcy + hr * 0.32, hr * 0.1, -hr * 0.1, hr * 0.14, -hr * 0.2,
                                                             hcx, hcy + hr * 0.42, hr * 0.1, hr * 0.14, hr * 0.2), outline(mz), 1.8)]
    head += cheeks(hcx, hcy + hr * 0.3, hr * 1.3, hr * 0.16)
    if extra_head:
        head += extra_head(hcx, hcy, hr)
    a.part("head", hw, hh, (hcx, hcy + hr * 0.85), head)
    eyes(a, eye_gap or hr * 0.72, r=max(3.5, hr * 0.13))
    if tail:
        build, joint = tail
        build(a, fur)
        a.bone("tail", "tail", "body", (cx + joint[0], cy + joint[1]))
    a.bone("body", "body")
    if moves == "walk":
        fw, fh = bw * 0.34, 16
        a.part("foot", fw + 8, fh + 8, (fw / 2 + 4, 6), [ellipse(fw / 2 + 4, fh / 2 + 4, fw / 2, fh / 2, foot)])
        a.bone("foot_left", "foot", "body", (cx - bw * 0.22, h - pad - 4)).bone("foot_right", "foot", "body", (cx + bw * 0.22, h - pad - 4))
    if arms:
        arms(a, fur, cx, cy, bw, bh)
    a.bone("head", "head", "body", (cx, pad + bh * 0.12))
    a.bone("eyes", "eyes_open", "head", (hcx, hcy - hr * 0.05))
    return a


def tail_round(size):
    def build(a, fur):
        a.part("tail", size + 10, size + 10, (5 + size * 0.2, 5 + size * 0.8), [circle(5 + size / 2, 5 + size / 2, size / 2, fur)])
    return build


def tail_bushy(w, h, tip=None, stripes=None):
    def build(a, fur):
        items = [path("M10 %s C-4 %s 4 10 %s 8 C%s 6 %s %s %s %s C%s %s 30 %s 10 %s Z" % (
            h, h * 0.5, w * 0.5, w, w + 6, h * 0.3, w * 0.7, h * 0.45, w * 0.4, h * 0.55, h * 0.8, h), fur)]
        if stripes:
            for t in (0.3, 0.5, 0.7):
                items.append(line("M%s %s q%s %s %s %s" % (w * 0.1, h * t, w * 0.3, -6, w * 0.6, -h * 0.08), stripes, 6))
        if tip:
            items.append(flat(ellipse, w * 0.55, 14, w * 0.26, 9, fill=tip))
        a.part("tail", w + 12, h + 6, (12, h), items)
    return build


def tail_thin(length, color=None):
    def build(a, fur):
        c = color or fur
        a.part("tail", length + 10, 40, (5, 32), [line("M5 32 C%s 36 %s 6 %s 8" % (length * 0.4, length * 0.7, length), outline(c), 6),
                                                  line("M5 32 C%s 36 %s 6 %s 8" % (length * 0.4, length * 0.7, length), c, 3.5)])
    return build


def arms_hanging(a, fur, cx, cy, bw, bh):
    """Long front arms resting on the belly (the sloth and the monkey)."""
    aw, ah = bw * 0.22, bh * 0.62
    a.part("arm", aw + 10, ah + 10, (aw / 2 + 5, 8), [rect(5, 5, aw, ah, aw / 2, fur), flat(ellipse, aw / 2 + 5, ah, aw * 0.4, 5, fill=dark(fur, 0.2))])
    a.bone("arm_left", "arm", "body", (cx - bw * 0.32, cy - bh * 0.2)).bone("arm_right", "arm", "body", (cx + bw * 0.32, cy - bh * 0.2))


# ---- the animals -------------------------------------------------------------

def bear():
    return sitter("bear", "caramel", "cream", 104, 96, 38, "round", tail=None, muzzle="#F3DDB8", nose="cocoa")


def cat():
    def stripes(x, y, r):
        return [line("M%s %s v%s M%s %s v%s M%s %s v%s" % (x - 10, y - r * 0.92, 12, x, y - r * 0.98, 14, x + 10, y - r * 0.92, 12), "#D98A45", 4)]
    return sitter("cat", "#F0B46E", "cream", 78, 78, 36, "point", tail=(tail_thin(56, "#F0B46E"), (28, 20)), face=stripes, muzzle="cream", nose="rose")


def mouse():
    return sitter("mouse", "#B9B4C2", "#F3EEF4", 44, 42, 22, "round", tail=(tail_thin(44, "#F2B8C0"), (16, 14)), moves="walk",
                  muzzle="#F3EEF4", nose="rose", feet="#F2B8C0")


def monkey():
    def face(x, y, r):
        return [flat(ellipse, x, y + r * 0.12, r * 0.78, r * 0.7, fill="#F3D2B0")]
    a = sitter("monkey", "walnut", "#E8C9A6", 78, 84, 36, "round", tail=(tail_thin(60, "walnut"), (30, 18)), face=face,
               moves="walk", muzzle="#F3D2B0", nose="cocoa", feet="#E8C9A6", arms=arms_hanging)
    return a


def rabbit():
    return sitter("rabbit", "snow", "cream", 74, 76, 32, "long", tail=(tail_round(26), (30, 26)), muzzle="#FFF4E0", nose="rose")


def raccoon():
    def mask(x, y, r):
        return [flat(path, "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            x - r * 0.9, y - r * 0.05, x - r * 0.5, y - r * 0.42, x, y - r * 0.12, x + r * 0.5, y - r * 0.42, x + r * 0.9, y - r * 0.05,
            x, y + r * 0.32, x - r * 0.9, y - r * 0.05), fill="charcoal"),
                flat(ellipse, x, y - r * 0.55, r * 0.12, r * 0.22, fill="#5E5866")]
    a = sitter("raccoon", "slate", "#D9DCE3", 84, 84, 36, "point", tail=(tail_bushy(40, 84, tip="charcoal", stripes="#5E5866"), (30, 10)),
               face=mask, muzzle="snow", nose="charcoal")
    return a


def squirrel():
    return sitter("squirrel", "#D98A45", "cream", 56, 60, 26, "point", tail=(tail_bushy(46, 96, tip="#F0B46E"), (20, 8)), muzzle="cream", nose="cocoa")


def sloth():
    def patches(x, y, r):
        return [flat(ellipse, x, y + r * 0.1, r * 0.82, r * 0.62, fill="#F3E3C8"),
                flat(ellipse, x - r * 0.36, y - r * 0.04, r * 0.26, r * 0.16, fill="#8C6A52", extra=' transform="rotate(-18 %s %s)"' % (x - r * 0.36, y)),
                flat(ellipse, x + r * 0.36, y - r * 0.04, r * 0.26, r * 0.16, fill="#8C6A52", extra=' transform="rotate(18 %s %s)"' % (x + r * 0.36, y))]
    return sitter("sloth", "#B89A7C", "#D7C0A4", 96, 104, 38, None, face=patches, muzzle="#F3E3C8", nose="cocoa", arms=arms_hanging,
                  eye_gap=27)


def bird(ident, fur, belly, bw, bh, hr, beak, feet, crest=None, neck=0):
    """A bird standing: wing behind, body, head (on a neck for the swan), near wing in front."""
    a = Animal(ident, "sit")
    pad = 10
    w, h = bw + 2 * pad, bh + 2 * pad + 10
    cx, cy = w / 2, pad + bh / 2
    a.part("body", w, h, (cx, h - pad), [
        shadow(cx, h - pad, bw * 0.4, 5),
        ellipse(cx - bw * 0.16, h - pad - 4, 10, 5, feet), ellipse(cx + bw * 0.16, h - pad - 4, 10, 5, feet),
        ellipse(cx, cy, bw / 2, bh / 2, fur),
        flat(ellipse, cx, cy + bh * 0.1, bw * 0.32, bh * 0.36, fill=belly),
        flat(ellipse, cx - bw * 0.2, cy - bh * 0.25, bw * 0.1, bh * 0.08, fill=light(fur), extra=' opacity="0.7"')])
    ww, wh = bw * 0.3, bh * 0.62
    wing_fur = dark(fur, 0.08) if fur in ("snow", "#FFFDF8") else fur
    a.part("wing", ww + 10, wh + 10, (ww / 2 + 5, 8), [ellipse(ww / 2 + 5, wh / 2 + 5, ww / 2, wh / 2, wing_fur),
                                                         line("M%s %s q4 %s 0 %s" % (ww / 2 + 5, wh * 0.45, wh * 0.2, wh * 0.4), outline(wing_fur), 2)])
    hw, hh = 2 * hr + 2 * pad + hr, 2 * hr + 2 * pad + neck
    hcx, hcy = hw / 2 - hr * 0.2, pad + hr
    head = []
    if neck:
        head += [path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
            hcx - hr * 0.45, hcy + hr * 0.4, hcx - hr * 0.6, hcy + neck * 0.5, hcx + hr * 0.4, hcy + neck * 0.6, hcx - hr * 0.1, hh - pad,
            hcx + hr * 0.5, hh - pad, hcx + hr * 1.1, hcy + neck * 0.55, hcx + hr * 0.1, hcy + neck * 0.4, hcx + hr * 0.4, hcy + hr * 0.4), fur)]
    if crest:
        head += [ellipse(hcx - hr * 0.2, hcy - hr * 0.95, hr * 0.18, hr * 0.3, crest)]
    head += [circle(hcx, hcy, hr, fur),
             flat(ellipse, hcx - hr * 0.4, hcy - hr * 0.45, hr * 0.22, hr * 0.14, fill=light(fur), extra=' opacity="0.7"'),
             rounded_poly([(hcx + hr * 0.55, hcy + hr * 0.05), (hcx + hr * 1.45, hcy + hr * 0.3), (hcx + hr * 0.55, hcy + hr * 0.55)], 4, beak)]
    head += cheeks(hcx, hcy + hr * 0.35, hr * 1.1, hr * 0.16)
    a.part("head", hw, hh, (hcx, hh - pad), head)
    eyes(a, hr * 0.7, r=max(3.5, hr * 0.15))
    a.bone("wing_far", "wing", "body", (cx - bw * 0.4, cy - bh * 0.2)).bone("body", "body")
    a.bone("head", "head", "body", (cx, pad + bh * 0.14))
    a.bone("eyes", "eyes_open", "head", (hcx, hcy - hr * 0.05))
    a.bone("wing_near", "wing", "body", (cx + bw * 0.4, cy - bh * 0.2))
    return a


def penguin():
    return bird("penguin", "charcoal", "snow", 70, 88, 28, "butter", "#F0B46E")


def seagull():
    return bird("seagull", "snow", "#F3F0EA", 62, 58, 24, "#F4C95A", "#F0B46E")


def swan():
    return bird("swan", "snow", "#F6F1E8", 92, 60, 20, "#F0A05A", "charcoal", neck=54)


def sea_lion():
    a = Animal("sea_lion", "sit")
    pad = 10
    bw, bh = 86, 96
    w, h = bw + 2 * pad + 30, bh + 2 * pad
    cx, cy = w / 2, pad + bh / 2
    fur = "#8C7B73"
    a.part("body", w, h, (cx, h - pad), [
        shadow(cx, h - pad, bw * 0.55, 6),
        path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            cx - bw * 0.45, h - pad, cx - bw * 0.55, cy, cx - bw * 0.25, pad, cx, pad,
            cx + bw * 0.3, pad, cx + bw * 0.5, cy, cx + bw * 0.5, h - pad - 8,
            cx + bw * 0.62, h - pad + 2, cx - bw * 0.2, h - pad + 2, cx - bw * 0.45, h - pad), fur),
        flat(ellipse, cx, cy + bh * 0.12, bw * 0.28, bh * 0.32, fill="#B3A59C"),
        flat(ellipse, cx - bw * 0.2, cy - bh * 0.28, bw * 0.08, bh * 0.09, fill=light(fur), extra=' opacity="0.6"')])
    fw, fh = 24, 40
    a.part("flipper", fw + 10, fh + 10, (fw / 2 + 5, 8), [ellipse(fw / 2 + 5, fh / 2 + 5, fw / 2, fh / 2, dark(fur, 0.1))])
    hr = 30
    hw, hh = 2 * hr + 2 * pad + 16, 2 * hr + 2 * pad
    hcx, hcy = hw / 2, pad + hr
    a.part("head", hw, hh, (hcx, hcy + hr * 0.85), [
        ellipse(hcx, hcy, hr, hr * 0.9, fur),
        flat(ellipse, hcx - hr * 0.4, hcy - hr * 0.45, hr * 0.22, hr * 0.14, fill=light(fur), extra=' opacity="0.6"'),
        flat(ellipse, hcx, hcy + hr * 0.4, hr * 0.48, hr * 0.3, fill="#B3A59C"),
        ellipse(hcx, hcy + hr * 0.22, hr * 0.16, hr * 0.1, "charcoal", sw=1.5),
        line("M%s %s l-20 -3 M%s %s l-20 4 M%s %s l20 -3 M%s %s l20 4" % (
            hcx - hr * 0.3, hcy + hr * 0.4, hcx - hr * 0.3, hcy + hr * 0.48, hcx + hr * 0.3, hcy + hr * 0.4, hcx + hr * 0.3, hcy + hr * 0.48),
             "#5E5260", 1.6)] + cheeks(hcx, hcy + hr * 0.3, hr * 1.3, hr * 0.16))
    eyes(a, hr * 0.7, r=4.5)
    a.bone("body", "body").bone("head", "head", "body", (cx, pad + 14))
    a.bone("eyes", "eyes_open", "head", (hcx, hcy - hr * 0.1))
    a.bone("flipper_left", "flipper", "body", (cx - bw * 0.3, cy + 4)).bone("flipper_right", "flipper", "body", (cx + bw * 0.3, cy + 4))
    return a


def insect(ident, body_fill, wing_fill, wing_spot, stripes=None, wing=(44, 40), body=(20, 40)):
    """A bee or a butterfly hovering: wings either side of a small body with a face."""
    a = Animal(ident, "fly")
    bw, bh = body
    pad = 8
    w, h = bw + 2 * pad, bh + 2 * pad
    cx, cy = w / 2, h / 2
    items = [ellipse(cx, cy, bw / 2, bh / 2, body_fill)]
    if stripes:
        for t in (-0.1, 0.2):
            items.append(flat(rect, cx - bw / 2 + 2, cy + bh * t - 3, bw - 4, 7, 3, fill=stripes))
    a.part("body", w, h, (cx, cy), items)
    ww, wh = wing
    for side, s in (("wing_left", -1), ("wing_right", 1)):
        root_x = ww + 4 if s < 0 else 4
        far_x = 4 if s < 0 else ww + 4
        items = [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            root_x, wh * 0.55, root_x, 4, far_x, 0, far_x, wh * 0.3, far_x, wh * 0.7, root_x + s * ww * 0.3, wh + 8, root_x, wh * 0.55), wing_fill,
            extra=' opacity="0.92"' if ident == "bee" else "")]
        if wing_spot:
            items.append(flat(circle, root_x + s * ww * 0.55, wh * 0.35, ww * 0.14, fill=wing_spot))
        a.part(side, ww + 8, wh + 12, (root_x, wh * 0.55), items)
    hr = bw * 0.55 if ident == "bee" else bw * 0.6
    hw, hh = 2 * hr + 26, 2 * hr + 26
    hcx, hcy = hw / 2, hh - 6 - hr
    head = [line("M%s %s q-4 -12 -10 -16 M%s %s q4 -12 10 -16" % (hcx - 3, hcy - hr * 0.8, hcx + 3, hcy - hr * 0.8), "charcoal", 2),
            flat(circle, hcx - 13, hcy - hr * 0.8 - 16, 3, fill="charcoal"), flat(circle, hcx + 13, hcy - hr * 0.8 - 16, 3, fill="charcoal"),
            circle(hcx, hcy, hr, body_fill if ident == "bee" else "#5E5866")]
    head += cheeks(hcx, hcy + hr * 0.35, hr * 1.2, hr * 0.2)
    a.part("head", hw, hh, (hcx, hcy + hr * 0.8), head)
    eyes(a, hr * 0.75, r=max(2.5, hr * 0.2))
    a.bone("wing_left", "wing_left", "body", (cx - bw * 0.3, cy - bh * 0.1)).bone("wing_right", "wing_right", "body", (cx + bw * 0.3, cy - bh * 0.1))
    a.bone("body", "body").bone("head", "head", "body", (cx, pad + 4)).bone("eyes", "eyes_open", "head", (hcx, hcy))
    return a


def bee():
    return insect("bee", "butter", "#E6F4FA", None, stripes="charcoal", wing=(26, 24), body=(26, 32))


def butterfly1():
    return insect("butterfly1", "#5E5866", "#F7B6C8", "butter", body=(10, 34))


def butterfly2():
    return insect("butterfly2", "#5E5866", "#A8D8EA", "lavender", body=(10, 34))


ANIMALS = {
    "Bear": bear, "Bee": bee, "Butterfly1": butterfly1, "Cat": cat, "Mouse": mouse, "Monkey": monkey, "Penguin": penguin,
    "Rabbit": rabbit, "Raccoon": raccoon, "Seagull": seagull, "SeaLion": sea_lion, "Sloth": sloth, "Swan": swan,
    "Squirrel": squirrel, "Butterfly2": butterfly2,
}


def all_pivots():
    """The pivot of every visitor part (building the animals fills PIVOTS)."""
    for make in ANIMALS.values():
        make()
    return PIVOTS


# ---- rig ---------------------------------------------------------------------

def world_joint(a, parent_part, j):
    px, py = PIVOTS["visitors/%s/%s" % (a.id, parent_part)]
    return [r4((j[0] - px) / PX), r4((py - j[1]) / PX)]


def flap(bone, amount, period, duration, axis):
    """Wings closing and opening: the scale on one axis dips to `amount` every period."""
    keys = []
    steps = int(round(2 * duration / period))
    for k in range(steps + 1):
        v = r4(amount) if k % 2 else 1
        keys.append([r4(k * period / 2), v, 1] if axis == "x" else [r4(k * period / 2), 1, v])
    return {"bone": bone, "curve": "smooth", "scale": keys}


def step(bone, lift, period, duration, offset):
    keys = []
    steps = int(round(2 * duration / period))
    for k in range(steps + 1):
        up = (k + offset) % 2 == 1
        keys.append([r4(k * period / 2), 0, r4(lift) if up else 0])
    return {"bone": bone, "curve": "smooth", "position": keys}


def poses(a):
    names = {b[0] for b in a.bones}
    idle = []
    d = 6
    if a.moves == "fly":
        idle = [flap("wing_left", 0.35, 0.3, d, "x"), flap("wing_right", 0.35, 0.3, d, "x"), bob("body", 0.04, 1, d),
                sway("head", 6, 3, d), blink([1.8, 4.6])]
        return [{"name": "idle", "duration": d, "loop": True, "timelines": idle}]
    idle = [breathe("body", 0.025, 3, d), sway("head", 4, 6, d), blink([2.2, 5.1])]
    if "tail" in names:
        idle.append(sway("tail", 8, 3, d))
    if "wing_near" in names:
        idle.append(sway("wing_near", 6, 2, d))
    if "flipper_left" in names:
        idle += [sway("flipper_left", 10, 3, d), sway("flipper_right", -10, 3, d)]
    if "arm_left" in names:
        idle += [sway("arm_left", 4, 3, d), sway("arm_right", -4, 3, d)]
    out = [{"name": "idle", "duration": d, "loop": True, "timelines": idle}]
    if a.moves == "walk":
        w = 2
        walk = [step("foot_left", 0.05, 0.5, w, 0), step("foot_right", 0.05, 0.5, w, 1), bob("body", 0.03, 0.25, w),
                sway("head", 5, 1, w), sway("tail", 16, 1, w), blink([1.3])]
        if "arm_left" in names:
            walk += [sway("arm_left", 18, 1, w), sway("arm_right", 18, 1, w)]
        out.append({"name": "walk", "duration": w, "loop": True, "timelines": walk})
    return out


def rig(a):
    bones = []
    for name, part, parent, j in a.bones:
        b = {"name": name}
        if parent:
            b["parent"] = parent
            parent_part = next(p for n, p, _, _ in a.bones if n == parent)
            b["position"] = world_joint(a, parent_part, j)
        b["part"] = part
        if name == "wing_far":
            b["scale"] = [-1, 1]
        bones.append(b)
    return {
        "_note": "made by tools/art/visitors.py; regenerate, do not edit",
        "parts": list(a.parts),
        "skins": [{"name": "default", "folder": "visitors/" + a.id}],
        "bones": bones,
        "poses": poses(a),
    }


# ---- set-up pose as one drawing (the portrait and the preview) ---------------

def assembled(a, margin=14):
    """The figure in its set-up pose as plain SVG items, and its box."""
    by_name = {n: (p, parent, j) for n, p, parent, j in a.bones}
    placed = {}

    def place(name):
        if name not in placed:
            part, parent, j = by_name[name]
            if parent:
                ox, oy, pflip = place(parent)
                ppx, ppy = PIVOTS["visitors/%s/%s" % (a.id, by_name[parent][0])]
                placed[name] = (ox + (j[0] - ppx) * pflip, oy + (j[1] - ppy), -1 if name == "wing_far" else 1)
            else:
                placed[name] = (0, 0, 1)
        return placed[name]

    items = []
    for name, part, parent, j in a.bones:
        jx, jy, flip = place(name)
        px, py = PIVOTS["visitors/%s/%s" % (a.id, part)]
        w, h, part_items = a.parts[part]
        t = "translate(%s %s)" % (K.f(jx), K.f(jy)) + (" scale(-1 1)" if flip < 0 else "") + " translate(%s %s)" % (K.f(-px), K.f(-py))
        items.append((t, part_items, w, h, px, py, jx, jy, flip))
    xs, ys = [], []
    for t, _, w, h, px, py, jx, jy, flip in items:
        xs += [jx - px * flip, jx + (w - px) * flip]
        ys += [jy - py, jy + h - py]
    x0, x1, y0, y1 = min(xs) - margin, max(xs) + margin, min(ys) - margin, max(ys) + margin
    body = ['<g transform="translate(%s %s)">' % (K.f(-x0), K.f(-y0))]
    body += ['<g transform="%s">%s</g>' % (t, "".join(pi)) for t, pi, *_ in items]
    body.append("</g>")
    return body, x1 - x0, y1 - y0


def portrait(a):
    """The figure on a soft disc, for the reward window."""
    body, w, h = assembled(a)
    s = 180 / max(w, h)
    side = 220
    return svg(side, side, [circle(side / 2, side / 2, side / 2 - 4, "cream", sw=3),
                            '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
                                K.f((side - w * s) / 2), K.f((side - h * s) / 2), r4(s), "".join(body))])


def main(argv):
    preview = argv[argv.index("--preview") + 1] if "--preview" in argv else None
    os.makedirs(RIGS, exist_ok=True)
    written = []
    for type_name, make in ANIMALS.items():
        a = make()
        for part, (w, h, items) in a.parts.items():
            write("visitors/%s/%s.svg" % (a.id, part), svg(w, h, items))
        write("visitors/%s/portrait.svg" % a.id, portrait(a))
        out = os.path.join(RIGS, a.id + ".json")
        with open(out, "w") as fh:
            fh.write(dump(rig(a)) + "\n")
        written.append(out)
        if preview:
            os.makedirs(preview, exist_ok=True)
            body, w, h = assembled(a)
            with open(os.path.join(preview, a.id + ".svg"), "w") as fh:
                fh.write(svg(w, h, body))
    return written


if __name__ == "__main__":
    for p in main(sys.argv):
        print(p)
