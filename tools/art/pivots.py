"""Writes content/art/pivots.json: the pivot of every sprite that should not
turn about its centre.

- Things standing on the floor turn about the middle of their contact
  shadow (so a position is where the piece touches the floor).
- The door and the televisions stand on their bottom edge.
- Cat parts use the rig's pivots (cats.PIVOTS), visitor parts theirs (visitors.PIVOTS),
  the minigames' sprites the ones their catalogue names (minigames.py), the people's
  sprites the anchors of their poses and heads (people.all_pivots).
- Pattern tiles hang from their top-left corner.
Pivots are fractions: of the width from the left, of the height from the
bottom.
"""
import glob
import json
import os
import re
import cats
import minigames
import people
import visitors
from svgkit import ROOT


def size(text):
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    return float(m.group(1)), float(m.group(2))


def main():
    piv = {}
    visitor_pivots = visitors.all_pivots()
    minigame_pivots = minigames.all_pivots()
    people_pivots = people.all_pivots()
    for p in sorted(glob.glob(os.path.join(ROOT, "**", "*.svg"), recursive=True)):
        name = os.path.relpath(p, ROOT)[:-4]
        text = open(p).read()
        w, h = size(text)
        if name.startswith("cats/skins/"):
            part = os.path.basename(name)
            px, py = cats.PIVOTS[part]
            piv[name] = [round(px / cats.SIZES[part][0], 4), round(1 - py / cats.SIZES[part][1], 4)]
            continue
        if name in people_pivots:
            piv[name] = people_pivots[name]
            continue
        if name in visitor_pivots:
            px, py = visitor_pivots[name]
            piv[name] = [round(px / w, 4), round(1 - py / h, 4)]
            continue
        if name in minigame_pivots:
            piv[name] = minigame_pivots[name]
            continue
        if name.startswith("patterns/"):
            # A tile hangs from its top-left corner: the tiling bounds give left and top edges.
            piv[name] = [0.0, 1.0]
            continue
        if name.startswith("lounge/door/") or name.startswith("lounge/television/"):
            piv[name] = [0.5, round(10 / h, 4) if "television" in name else 0.0]
            continue
        m = re.search(r'<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="[\d.]+" ry="[\d.]+" fill="#3A2A2A" opacity="0.12"/>', text)
        if m and (name.split("/")[0] in ("lounge", "garden", "bedroom", "rooftop") or name.startswith("foodfloor/bowls/")):
            # A piece drawn at another size keeps its drawing's numbers inside a scaled group.
            k = re.search(r'<g transform="scale\(([\d.]+)\)">', text)
            s = float(k.group(1)) if k else 1.0
            piv[name] = [round(float(m.group(1)) * s / w, 4), round(1 - float(m.group(2)) * s / h, 4)]
    with open(os.path.join(ROOT, "pivots.json"), "w") as fh:
        fh.write("{\n" + ",\n".join("  %s: [%s, %s]" % (json.dumps(k), v[0], v[1]) for k, v in sorted(piv.items())) + "\n}\n")
    return piv


if __name__ == "__main__":
    print(len(main()), "pivots")
