"""Art of the signboard's drawing screen: the brush buttons (chosen and not),
the colour swatches' frames, the tool icons, the stamp slots and the placed
stamp's frame and handles, and the colour picker's hue strip, shading
layers and handles. Run after ui.py (it borrows its round buttons)."""
import svgkit as K
from svgkit import *  # noqa: F401,F403
from ui import round_button, glyph, g_close

# ---- glyphs (64x64 boxes) -------------------------------------------------


def g_brush_round():
    # A round paintbrush and the round dab it leaves.
    return [rect(30, 6, 10, 30, 4, "caramel", sw=2), rect(28, 32, 14, 8, 3, "slate", sw=2),
            path("M28 40 Q26 52 35 56 Q44 52 42 40 Z", "charcoal", sw=2), flat(circle, 14, 50, 8, fill=c("charcoal"))]


def g_brush_soft():
    # A wide flat brush and its soft smear.
    return [rect(28, 4, 10, 28, 4, "walnut", sw=2), rect(22, 28, 22, 8, 3, "slate", sw=2),
            path("M22 36 L20 52 Q33 58 46 52 L44 36 Z", "charcoal", sw=2),
            flat(ellipse, 14, 52, 10, 5, fill=c("charcoal"), extra=' opacity="0.45"'),
            flat(ellipse, 14, 52, 6, 3, fill=c("charcoal"), extra=' opacity="0.6"')]


def g_undo():
    return [line("M22 26 H40 A12 12 0 0 1 40 50 H24", "charcoal", 7),
            rounded_poly([(8, 26), (24, 12), (24, 40)], 3, "charcoal", stroke="none")]


def g_redo():
    return [line("M42 26 H24 A12 12 0 0 0 24 50 H40", "charcoal", 7),
            rounded_poly([(56, 26), (40, 12), (40, 40)], 3, "charcoal", stroke="none")]


def g_trash():
    return [rect(16, 22, 32, 34, 6, "slate", sw=2), rect(12, 14, 40, 8, 4, "slate", sw=2), rect(26, 8, 12, 8, 3, "slate", sw=2),
            line("M25 30 V48 M32 30 V48 M39 30 V48", dark("slate", 0.35), 3)]


def g_tick():
    return [line("M16 34 L28 46 L50 20", "charcoal", 8)]


def g_resize():
    return [line("M20 44 L44 20", "charcoal", 6), rounded_poly([(48, 16), (48, 32), (32, 16)], 2, "charcoal", stroke="none"),
            rounded_poly([(16, 48), (16, 32), (32, 48)], 2, "charcoal", stroke="none")]


# ---- buttons --------------------------------------------------------------

def brush_button(g, chosen):
    # Not chosen: a plain cream button; chosen: butter with a coral ring.
    if not chosen:
        return round_button("cream", g)
    w, h, it = round_button("butter", g)
    return w, h, [circle(40, 38, 37, "none", stroke="coral", sw=5)] + it


def swatch(chosen):
    # The frame around a swatch's colour (the colour is an image inside, 56 px).
    col = "coral" if chosen else "cream"
    it = [circle(44, 47, 40, dark(col, 0.2), stroke="none"), circle(44, 43, 40, col, stroke=outline(col if chosen else "caramel")),
          circle(44, 43, 30, "snow", stroke="none")]
    if chosen:
        it.append(rounded_poly([(34, 88), (54, 88), (44, 98)], 3, "coral"))
    return 88, 100, it


def stamp_slot():
    return 88, 88, [rect(4, 8, 80, 78, 18, dark("cream", 0.18), stroke="none"), rect(4, 4, 80, 78, 18, "cream", stroke=outline("caramel"))]


def small_button(fill, g):
    return 48, 48, [circle(24, 26, 21, dark(fill, 0.2), stroke="none"), circle(24, 24, 21, fill, sw=2),
                    glyph(g, 8, 8, 0.5)]


def stamp_frame():
    # Nine-slice with 16 px borders: a dashed selection line.
    return 64, 64, ['<rect x="4" y="4" width="56" height="56" rx="10" fill="none" stroke="%s" stroke-width="3" '
                    'stroke-dasharray="8 6" stroke-linecap="round"/>' % c("cocoa")]


# ---- colour picker ----------------------------------------------------------

HUES = ["#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF", "#FF0000"]


def hue_strip():
    # Red at the bottom, round the wheel to red at the top (as the control reads it).
    stops = "".join('<stop offset="%s%%" stop-color="%s"/>' % (f(100 * i / 6), h) for i, h in enumerate(HUES))
    defs = '<linearGradient id="hue" x1="0%" y1="100%" x2="0%" y2="0%">' + stops + "</linearGradient>"
    return 40, 256, ['<rect x="0" y="0" width="40" height="256" fill="url(#hue)"/>'], defs


def shade(name, x2, y2, col, x1="0%", y1="0%"):
    defs = ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"><stop offset="0%%" stop-color="%s" stop-opacity="1"/>'
            '<stop offset="100%%" stop-color="%s" stop-opacity="0"/></linearGradient>' % (name, x1, y1, x2, y2, col, col))
    return 256, 256, ['<rect x="0" y="0" width="256" height="256" fill="url(#%s)"/>' % name], defs


def picker_ring():
    return 28, 28, [circle(14, 14, 10, "none", stroke="#FFFFFF", sw=4), circle(14, 14, 12.5, "none", stroke=c("charcoal"), sw=1.5)]


def hue_handle():
    return 56, 16, [rect(2, 2, 52, 12, 6, "none", stroke="#FFFFFF", sw=3), rect(1, 1, 54, 14, 7, "none", stroke=c("charcoal"), sw=1.5)]


def main():
    out = []
    W = lambda rel, res: out.append(write(rel, svg(*res)))
    for name, g in (("brush_round", g_brush_round()), ("brush_soft", g_brush_soft())):
        W("ui/draw/%s.svg" % name, brush_button(g, False))
        W("ui/draw/%s_chosen.svg" % name, brush_button(g, True))
    W("ui/draw/swatch.svg", swatch(False))
    W("ui/draw/swatch_chosen.svg", swatch(True))
    W("ui/draw/button_undo.svg", round_button("sky", g_undo()))
    W("ui/draw/button_redo.svg", round_button("sky", g_redo()))
    W("ui/draw/button_delete.svg", round_button("rose", g_trash()))
    W("ui/draw/button_ok.svg", round_button("mint", g_tick()))
    W("ui/draw/stamp_slot.svg", stamp_slot())
    W("ui/draw/stamp_frame.svg", stamp_frame())
    W("ui/draw/handle_resize.svg", small_button("butter", g_resize()))
    W("ui/draw/handle_ok.svg", small_button("mint", g_tick()))
    W("ui/draw/handle_no.svg", small_button("coral", g_close()))
    W("ui/draw/picker_hue.svg", hue_strip())
    W("ui/draw/picker_white.svg", shade("white", "100%", "0%", "#FFFFFF"))
    W("ui/draw/picker_black.svg", shade("black", "0%", "0%", "#000000", y1="100%"))
    W("ui/draw/picker_ring.svg", picker_ring())
    W("ui/draw/picker_hue_handle.svg", hue_handle())
    return out


if __name__ == "__main__":
    for p in main():
        print(p)
