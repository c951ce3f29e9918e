"""Writes a furnished area's content file from one table, so a variant's
drawing, its shop entry and its seats never drift apart.

A type is described by `T(...)`; `build_area` turns the table, the map and the
tabs into the area file's JSON (`content/areas/<area>.json`).
"""
import json
import os
import re

import people
from lounge import emit
from svgkit import ROOT

AREAS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "areas"))


def T(value, name, folder, draw, variants, slots=(), clears=None, cats=None, visitors=None, humans=None,
      multi_cat=False, icon=None, scale=1):
    """One item type.

    variants: dicts with `name`, `cost` and the drawing's palette.
    slots: slot ids where the type may stand (shop order of the hints).
    clears: slot -> further slots cleared when placed there (pieces it overlaps).
    cats: [(pose, x, y, order)] seats local to the piece (same on every variant,
        unless a variant carries its own `cats`); visitors: [(type, x, y, order)];
    humans: [(pose, x, y, order[, holds a book])], the first two are the people's
        seats; poses and their anchors are people.POSES.
    icon: sprite name of variant i when the type shows art drawn elsewhere.
    scale: the drawing and its seats are made this much smaller or bigger, so a
        piece can be sized to its places without redrawing it.
    """
    return dict(value=value, name=name, folder=folder, draw=draw, variants=variants, slots=list(slots),
                clears=clears or {}, cats=cats, visitors=visitors, humans=humans, multi_cat=multi_cat, icon=icon,
                scale=scale)


def scaled(res, s):
    """A drawing (W, H, items[, defs]) made s times its size."""
    if s == 1:
        return res
    W, H, it = res[:3]
    return (W * s, H * s, ['<g transform="scale(%s)">' % s] + it + ["</g>"]) + tuple(res[3:])


def _scaled_seats(seats, s):
    return [(p, x * s, y * s) + tuple(rest) for p, x, y, *rest in seats] if seats else seats


def shop_scale(w, h):
    if w < 200 and h < 200:
        return 1
    return int(min(200 / w, 200 / h) * 100) / 100


def _cats(states, multi):
    return {"isCanMultiCat": multi,
            "states": [{"stateIndex": p, "catPosition": [x, y], "orderInLayer": o} for p, x, y, o in states]}


def _visitors(states):
    return {"isCanMultiVisitor": len(states) > 1,
            "states": [{"visitorType": t, "stateIndex": 0, "catPosition": [x, y], "orderInLayer": o}
                       for t, x, y, o in states]}


def _humans(seats, outdoor):
    return people.group_of(seats, outdoor)


def sprite_size(name):
    text = open(os.path.join(ROOT, name + ".svg")).read()
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    return float(m.group(1)), float(m.group(2))


def draw_type(area, t, winter=False):
    """Draws every variant; returns (sprite names, sizes)."""
    names, sizes = [], []
    for i, v in enumerate(t["variants"]):
        if t["icon"]:
            names.append(t["icon"](i))
            sizes.append(sprite_size(names[-1]))
            continue
        res = scaled(t["draw"](v, winter), t["scale"])
        name = "%s/%s/%s_%d%s" % (area, t["folder"], t["folder"], i, "_winter" if winter else "")
        emit(name + ".svg", res)
        names.append(name)
        sizes.append(res[:2])
    return names, sizes


def type_entry(area, t, slot_pos, winter_art):
    s = t["scale"]
    if s != 1:
        t = dict(t, cats=_scaled_seats(t["cats"], s), visitors=_scaled_seats(t["visitors"], s),
                 humans=_scaled_seats(t["humans"], s),
                 variants=[dict(v, **{k: _scaled_seats(v[k], s) for k in ("cats", "visitors", "humans") if k in v})
                           for v in t["variants"]])
    e = {"type": t["name"]}
    if not t["variants"]:
        e.update({"icons": [], "posIds": [], "bearings": [], "posCanPuts": [], "items": []})
        if winter_art:
            e["winterIcons"] = []
        return e
    icons, sizes = draw_type(area, t, False)
    e["icons"] = icons
    if winter_art:
        e["winterIcons"], _ = draw_type(area, t, True)
    e["posIds"] = t["slots"]
    e["bearings"] = [{"posIds": [s] + t["clears"].get(s, []), "posConfigOnPuts": [s]} for s in t["slots"]]
    e["posCanPuts"] = [slot_pos[s] for s in t["slots"]]
    e["items"] = [{"itemName": v["name"], "cost": v["cost"], "scaleSizeInShop": shop_scale(*sz)}
                  for v, sz in zip(t["variants"], sizes)]
    if t["humans"] or any("humans" in v for v in t["variants"]):
        outdoor = area in ("garden", "rooftop")
        e["humans"] = [_humans(v.get("humans", t["humans"]), outdoor) for v in t["variants"]]
    if t["cats"] or any("cats" in v for v in t["variants"]):
        e["positions"] = [_cats(v.get("cats", t["cats"]), v.get("multi_cat", t["multi_cat"])) for v in t["variants"]]
    if t["visitors"] or any("visitors" in v for v in t["variants"]):
        e["visitorPositions"] = [_visitors(v.get("visitors", t["visitors"])) for v in t["variants"]]
    return e


def dumps(v, indent=0, width=110):
    """JSON with every piece that fits a line kept on one line."""
    flat = json.dumps(v, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(v, (list, dict)) or not v:
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, list):
        parts = [pad + dumps(x, indent + 2, width) for x in v]
        return "[\n" + ",\n".join(parts) + "\n" + " " * indent + "]"
    parts = [pad + json.dumps(k) + ": " + dumps(x, indent + 2, width) for k, x in v.items()]
    return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"


def build_area(area, map_name, slots, types, tabs, scene, winter_art=False):
    """slots: [(x, y, layerOrder)] by slot id."""
    slot_pos = [[x, y] for x, y, _ in slots]
    doc = {
        "map": {"mapName": map_name,
                "mapPos": [{"index": i, "position": [x, y], "layerOrder": o} for i, (x, y, o) in enumerate(slots)]},
        "data": [type_entry(area, t, slot_pos, winter_art) for t in sorted(types, key=lambda t: t["value"])],
        "tabs": [{"tabName": n, "types": ts} for n, ts in tabs],
        "scene": scene,
    }
    text = dumps(doc)
    path = os.path.join(AREAS, area + ".json")
    with open(path, "w") as fh:
        fh.write(text + "\n")
    return path
