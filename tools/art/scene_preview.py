"""Composes an area as the game would stand it up, to look at before its
controller exists: the backdrop, one variant of each type on a slot of its
choosing, and the seats (cats drawn with the rig's poses, visitors as butter
dots, people as the game lays their sprites: a man and a woman in turn, in
the looks and skin colours in turn); the name board's writing area is dashed. The
result is one SVG rendered by svgsheet, the game's own rasteriser.

    python3 scene_preview.py AREA OUT.png [--winter] [--wide] [--variant K] [--bare]
        [--svgsheet build/tools/svgsheet/svgsheet]

AREA is garden, bedroom or rooftop. --variant K shows variant K of every type
(clamped to the type's count); --bare leaves the seats out.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

import cats
import people
from svgkit import ROOT, INK, f

CONTENT = os.path.dirname(ROOT)

# Which slot each type is shown on (the scene a player could build), by area.
LAYOUTS = {
    "garden": {"Cay": [0, 4], "Leu": [1], "Big": [2], "BuNhin": [3], "Den": [14, 15], "BapBenh": [5],
               "GheDoi": [6], "Ngua": [7], "GheDon": [10], "Hoa": [9, 13], "Picnic": [11], "TrangTri": [12]},
    "bedroom": {"Wardrobe": [0], "Curtain": [1, 2], "Rack": [3], "Light": [4, 5], "NightStand": [6, 8], "Bed": [7],
                "DressTable": [9], "ClothesStand": [10], "Rug": [11], "Chair": [12], "Benches": [13], "Toy": [14],
                "Plant": [15, 16], "Flower": [17], "Desktop": []},
    "rooftop": {"Ten": [1], "Pergola": [2], "Kara": [3], "DayLeo": [4, 0], "BedroomRack": [5], "BedroomLight": [6, 7],
                "Bida": [8], "Pool": [9], "O": [10], "GardenChair": [11], "LoungeFlower": [12], "GardenMatt": [13],
                "Golf": [14], "BedroomPlant": [16], "QuayBar": [], "Film": [], "LoungePiano": [], "LoungeLamp": [],
                "BedroomFlower": []},
}

_uid = [0]


def load_svg(name):
    text = open(os.path.join(ROOT, name + ".svg")).read()
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    w, h = float(m.group(1)), float(m.group(2))
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    _uid[0] += 1
    p = "u%d_" % _uid[0]
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (p, m.group(1)), inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (p, m.group(1)), inner)
    return w, h, inner


class Scene:
    def __init__(self, width):
        self.width = width
        self.layers = []  # (order, seq, svg text)

    def put(self, order, text):
        self.layers.append((order, len(self.layers), text))

    def sprite(self, name, x, y, order, pivots, scale=1.0, tint=None):
        w, h, inner = load_svg(name)
        if tint:
            inner = people.tinted(inner, tint)
        px, py = pivots.get(name, [0.5, 0.5])
        sx = self.width / 2 + x * 100 - px * w * scale
        sy = 360 - y * 100 - (1 - py) * h * scale
        self.put(order, '<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(sx), f(sy), f(scale), inner))

    def svg(self):
        body = "".join(t for _, _, t in sorted(self.layers))
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="720" viewBox="0 0 %d 720">%s</svg>'
                % (self.width, self.width, body))


def tile(scene, tile_name, bounds, order, pivots):
    w, h, _ = load_svg(tile_name)
    w, h = w / 100, h / 100
    x, y = bounds.get("minWidth", -7), bounds.get("maxHeight", 2.5)
    while x < bounds.get("maxWidth", 7) or y > bounds.get("minHeight", -2.2):
        scene.sprite(tile_name, x, y, order, pivots)
        if x < bounds.get("maxWidth", 7):
            x += w
        else:
            y -= h
            x = bounds.get("minWidth", -7)


def cat_at(scene, pose, x, y, order, skin):
    body_name, _ = cats.RIG[pose]
    text = cats.assemble(pose, skin)
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    fx = (60 + cats.PIVOTS[body_name][0]) * cats.SCALE
    fy = (130 + cats.PIVOTS[body_name][1]) * cats.SCALE
    scene.put(order, '<g transform="translate(%s %s)">%s</g>' % (
        f(scene.width / 2 + x * 100 - fx), f(360 - y * 100 - fy), inner))
    assert m


def person_at(scene, seat, x, y, order, winter, k, pivots):
    """Person k of the preview on a seat of a piece standing at (x, y), drawn at the piece's order."""
    gender = people.GENDERS[k % 2]
    info = seat[gender]
    look = (k // 2) % len(people.LOOKS[gender])
    colour = people.SKIN_COLORS[k % len(people.SKIN_COLORS)]
    order += 2 * seat["orderOverBaseLayer"]
    dressed = winter and info.get("isHasWinterDress")
    mx, my = info.get("mainPositionWinter" if dressed else "mainPosition", [0, 0])
    sx, sy = info.get("skinPositionWinter" if dressed else "skinPosition", [0, 0])
    hx, hy = info.get("headPosition", [0, 0])
    group = people.HEAD_GROUPS[info.get("headGroupIndex", 0)]
    head_order = order + 6 if info.get("isHeadOverBody") else order
    scene.sprite(info["winterDress"] if dressed else info["mainSp"], x + mx, y + my, order + 4, pivots)
    scene.sprite(info["skinSp"], x + sx, y + sy, order + 1, pivots, tint=colour)
    scene.sprite(people.sprite(gender, "heads", group, "skin"), x + hx, y + hy, head_order - 1, pivots, tint=colour)
    scene.sprite(people.sprite(gender, "heads", group, "look_%d" % look), x + hx, y + hy, head_order, pivots)
    if info.get("isShowItem"):
        scene.sprite("people/items/book", x + mx, y + my, order + 5, pivots)


def seats(entry, key, variant, field):
    per_variant = entry.get(key) or []
    return per_variant[variant][field] if per_variant else []


def main(argv):
    area, out = argv[0], argv[1]
    winter, wide, bare = "--winter" in argv, "--wide" in argv, "--bare" in argv
    variant = int(argv[argv.index("--variant") + 1]) if "--variant" in argv else 0
    sheet = argv[argv.index("--svgsheet") + 1] if "--svgsheet" in argv else os.path.join(
        CONTENT, "..", "build", "tools", "svgsheet", "svgsheet")
    doc = json.load(open(os.path.join(CONTENT, "areas", area + ".json")))
    pivots = json.load(open(os.path.join(ROOT, "pivots.json")))
    scene = Scene(1440 if wide else 1280)
    sc = doc["scene"]
    if area == "garden":
        scene.sprite(sc["bgIcons"][1 if winter else 0], 0, 0, -30, pivots)
        scene.sprite(sc["frontIcons"][1 if winter else 0], 0, 0, 60, pivots)
    else:
        floors = json.load(open(os.path.join(CONTENT, "patterns", "floors.json")))["data"]
        if area == "bedroom":
            walls = json.load(open(os.path.join(CONTENT, "patterns", "walls.json")))["data"]
            tile(scene, walls[min(variant, len(walls) - 1)], sc["wall"], -22, pivots)
            scene.sprite("lounge/background/skirting", 0, sc["floor"]["maxHeight"], -20, pivots)
        else:
            scene.sprite("rooftop/background/background", 0, 0, -30, pivots)
        tile(scene, floors[min(variant + (2 if area == "rooftop" else 0), len(floors) - 1)], sc["floor"], -21, pivots)
    slots = doc["map"]["mapPos"]
    skins = cats.SKINS
    n_cat = 0
    n_person = 0
    for e in doc["data"]:
        if not e["icons"]:
            continue
        for s in LAYOUTS[area].get(e["type"], []):
            if s not in e["posIds"]:
                raise SystemExit("%s cannot stand on slot %d" % (e["type"], s))
            k = min(variant, len(e["icons"]) - 1)
            if area == "garden" and e["type"] == "Big" and not winter and k == 4:
                k = 0
            p = e["posIds"].index(s)
            x, y = e["posCanPuts"][p]
            order = slots[s]["layerOrder"]
            icon = (e["winterIcons"] if winter else e["icons"])[k]
            scene.sprite(icon, x, y, order, pivots)
            if area == "rooftop" and e["type"] == "Ten":
                mask = doc["scene"]["drawMaskItems"][k]
                mw, mh, _ = load_svg(mask["maskIcon"])
                mx, my = x + mask["pos"][0], y + mask["pos"][1]
                scene.put(order + 1, '<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="#F4A59A" stroke-width="3" stroke-dasharray="10 6"/>'
                          % (f(scene.width / 2 + mx * 100 - mw / 2), f(360 - my * 100 - mh / 2), f(mw), f(mh)))
            if bare:
                continue
            for st in seats(e, "positions", k, "states"):
                cx, cy = st["catPosition"]
                cat_at(scene, st["stateIndex"], x + cx, y + cy, order + st["orderInLayer"], skins[n_cat % len(skins)])
                n_cat += 1
            for st in seats(e, "visitorPositions", k, "states"):
                vx, vy = st["catPosition"]
                scene.put(order + st["orderInLayer"], '<circle cx="%s" cy="%s" r="12" fill="#FCE38A" stroke="%s" stroke-width="2"/>'
                          % (f(scene.width / 2 + (x + vx) * 100), f(360 - (y + vy) * 100), INK))
            for hs in seats(e, "humans", k, "pos"):
                person_at(scene, hs, x, y, order, winter, n_person, pivots)
                n_person += 1
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as fh:
        fh.write(scene.svg())
        tmp = fh.name
    subprocess.run([sheet, out, str(scene.width), "720", "1", tmp], check=True)
    os.unlink(tmp)


if __name__ == "__main__":
    main(sys.argv[1:])
