"""The minigames' art: the shared frame, one icon per game, each game's pieces
and the close-up paws per cat skin. Writes content/art/minigames/... and its
README.md, the list a game developer wires the sprites from.

Every file is registered here with its purpose and, when it should not turn
about its centre, its pivot, so the README and pivots.py read one table.

    python3 minigames.py          # the art and content/art/minigames/README.md
    python3 pivots.py             # afterwards, as for every generator
"""
import os

import svgkit as K
from svgkit import f, svg, write

import minigame_frame
import minigame_games
import minigame_cooking
import minigame_paws

BUILDERS = [minigame_frame, minigame_games, minigame_cooking, minigame_paws]


class Catalogue:
    """Collects (sprite, size, pivot, purpose) in the order they are made."""

    def __init__(self, writing):
        self.writing = writing
        self.rows = []       # (section, name, w, h, pivot or None, purpose, listed in the README)
        self.section = ""
        self.notes = {}      # section -> paragraphs written under its table

    def begin(self, title, note=""):
        self.section = title
        if note:
            self.notes[title] = note

    def put(self, name, res, purpose, pivot=None):
        """res is (w, h, items) or (w, h, items, defs); pivot in own pixels, y down."""
        w, h, items = res[:3]
        defs = res[3] if len(res) > 3 else ""
        sw = K.SW
        if self.writing:
            write("minigames/%s.svg" % name, svg(w, h, items, defs))
        K.SW = sw
        self.rows.append((self.section, name, w, h, pivot, purpose, True))

    def hide(self, first):
        """Keep the rows from index first out of the README (a repeated set)."""
        self.rows[first:] = [r[:6] + (False,) for r in self.rows[first:]]

    def pivots(self):
        """Sprite name -> pivot as the sprite format wants it (fractions, y from the bottom)."""
        return {"minigames/" + n: [round(p[0] / w, 4), round(1 - p[1] / h, 4)]
                for _, n, w, h, p, _, _ in self.rows if p is not None}


def build(writing):
    cat = Catalogue(writing)
    for b in BUILDERS:
        b.build(cat)
    return cat


def all_pivots():
    return build(writing=False).pivots()


INTRO = """# Minigame art

Made by `tools/art/minigames.py` (with `minigame_frame.py`, `minigame_games.py`,
`minigame_cooking.py` and `minigame_paws.py`); change the generators and
rerun, do not edit the SVG. Sizes are reference pixels (100 px = 1 world
unit; landscape screen 1280 x 720, portrait 720 x 1280). A pivot is the
point the sprite stands on or turns about, in the file's own pixels from the
top-left corner; `content/art/pivots.json` holds the same points as
fractions. "centre" means no entry (the default).

Numbers, names and times are drawn by the game in Quicksand (cocoa on light
panels): no picture here carries text. Where a piece is a fill image (a bar
that fills), the whole bar is drawn and the game reveals part of it.

Existing art to reuse rather than redraw:

| sprite | use in the minigames |
|---|---|
| `ui/window/button_close` | the close button of every game (`closeBtn`) |
| `ui/hud/button_back` | back from the help pages and the choice window |
| `ui/buttons/button_mint_*` | play on a card, accept, retry (nine-slice 28 / 24) |
| `ui/buttons/button_coral_*` | give up / no |
| `ui/buttons/button_butter_*` | double reward; put `ui/icons/video` on it |
| `ui/window/frame`, `ui/window/title_ribbon` | the choice window itself (its three cards are below) |
| `ui/hud/heart_counter` | the hearts collected so far in games 4, 5 and 11 (`loveRewardTxt`, `loveReward`) |
| `ui/overlays/flash`, `ui/overlays/dim` | the white game flash (`flashIm`) and the dim behind result windows |
| `cats/bubbles/game_ready` | the play bubble that opens the choice window |
| `rigs/cat.json` with the cat's skin | every cat skeleton of the games (`model`), see "Cat poses" |
"""


def readme(cat):
    out = [INTRO]
    section = None
    for sec, name, w, h, p, purpose, listed in cat.rows:
        if not listed:
            continue
        if sec != section:
            if section in cat.notes:
                out += ["", cat.notes[section]]
            section = sec
            out += ["", "## " + sec, "", "| sprite | size | pivot | what it is for |", "|---|---|---|---|"]
        piv = "centre" if p is None else "(%s, %s)" % (f(p[0]), f(p[1]))
        out.append("| `minigames/%s` | %s x %s | %s | %s |" % (name, f(w), f(h), piv, purpose))
    if section in cat.notes:
        out += ["", cat.notes[section]]
    out += ["", minigame_games.POSES_MD]
    return "\n".join(out) + "\n"


def main():
    cat = build(writing=True)
    with open(os.path.join(K.ROOT, "minigames", "README.md"), "w") as fh:
        fh.write(readme(cat))
    return cat


if __name__ == "__main__":
    print(len(main().rows), "minigame sprites")
