"""content/people/periods.json: where the two people like to be in each of
the eight periods of the day, from the table below.

Each row gives the chances of the lounge (entry 0 is the porch), bedroom and
garden kinds; they add up to 1. The rooftop then takes its share,
valueForRooftop, split evenly over its seven kinds, and the same amount is
taken off the other entries in equal parts, so a period still adds up to 1.

    python3 people_periods.py
"""
import json
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "people", "periods.json"))

LOUNGE = ["porch", "Sofa", "BanAn", "BeCa", "Sofa", "Piano"]
BEDROOM = ["Bed", "Chair", "Wardrobe", "Desktop", "DressTable"]
GARDEN = ["Big", "GheDoi", "Ngua", "Picnic"]
ROOFTOP = ["Bida", "QuayBar", "Golf", "Kara", "Pergola", "GardenChair", "GardenMatt"]

# hours, lounge, bedroom, garden, the rooftop's share
PERIODS = [
    ("6-7 breakfast", [.10, .06, .30, .05, .04, .03], [.12, .04, .08, .03, .08], [.02, .02, .01, .02], .10),
    ("8-10 morning", [.10, .12, .12, .06, .08, .08], [.04, .06, .04, .08, .04], [.05, .05, .04, .04], .30),
    ("11-12 lunch", [.08, .10, .30, .05, .07, .05], [.03, .05, .03, .05, .03], [.04, .05, .03, .04], .30),
    ("13-16 afternoon", [.08, .12, .06, .06, .10, .08], [.06, .06, .03, .07, .03], [.06, .06, .05, .08], .40),
    ("17-19 home from work", [.12, .15, .20, .04, .11, .05], [.03, .05, .04, .04, .04], [.03, .04, .03, .03], .40),
    ("20-21 evening", [.04, .22, .06, .04, .20, .06], [.12, .06, .03, .05, .06], [.02, .02, .01, .01], .15),
    ("22-23 bedtime", [.03, .10, .03, .03, .08, .03], [.50, .04, .03, .03, .06], [.01, .01, .01, .01], .10),
    ("0-5 night", [.02, .03, .02, .02, .02, .01], [.82, .01, .01, .01, .01], [.005, .005, .005, .005], .02),
]


def r4(v):
    return round(v, 4) + 0.0


def config(name, lounge, bedroom, garden, rooftop_share):
    base = sum(lounge) + sum(bedroom) + sum(garden)
    if abs(base - 1) > 1e-6:
        raise SystemExit("%s: the lounge, bedroom and garden chances add up to %s, not 1" % (name, base))
    others = len(lounge) + len(bedroom) + len(garden)
    cut = rooftop_share / others
    if min(lounge + bedroom + garden) < cut - 1e-9:
        raise SystemExit("%s: an entry is below the rooftop's cut of %s" % (name, cut))
    return {
        "_period": name,
        "lounge": [dict({"probability": r4(p - cut), "type": "BanChinh" if k == "porch" else k},
                        **({"isPorch": True} if k == "porch" else {}))
                   for k, p in zip(LOUNGE, lounge)],
        "bedroom": [{"probability": r4(p - cut), "type": k} for k, p in zip(BEDROOM, bedroom)],
        "garden": [{"probability": r4(p - cut), "type": k} for k, p in zip(GARDEN, garden)],
        "rooftop": [{"probability": r4(rooftop_share / len(ROOFTOP)), "type": k} for k in ROOFTOP],
        "valueForRooftop": rooftop_share,
    }


def main():
    doc = {"_note": "made by tools/art/people_periods.py; regenerate, do not edit",
           "positionConfigs": [config(*p) for p in PERIODS]}
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    lines = ['{', '  "_note": %s,' % json.dumps(doc["_note"]), '  "positionConfigs": [']
    for i, c in enumerate(doc["positionConfigs"]):
        lines.append("    {")
        lines.append('      "_period": %s,' % json.dumps(c["_period"]))
        for key in ("lounge", "bedroom", "garden", "rooftop"):
            lines.append('      %s: [' % json.dumps(key))
            lines.append(",\n".join("        " + json.dumps(e) for e in c[key]))
            lines.append("      ],")
        lines.append('      "valueForRooftop": %s' % json.dumps(c["valueForRooftop"]))
        lines.append("    }" + ("," if i < len(doc["positionConfigs"]) - 1 else ""))
    lines += ["  ]", "}"]
    with open(OUT, "w") as fh:
        fh.write("\n".join(lines) + "\n")
    json.loads(open(OUT).read())
    return OUT


if __name__ == "__main__":
    print(main())
