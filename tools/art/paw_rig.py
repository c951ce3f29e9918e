"""The close-up paws' rig file, content/rigs/paws.json (the `hand` of the
claw game and of the other games that show the cat's front paws big).

Two bones, paw_left and paw_right, each drawing `paw_big` from the cat's skin
folder under minigames/skins/ (skin k + 1 is cat k, as in the cat rig). The
right paw is the left one mirrored. Its poses: `idle`, a slow sway of both
paws, and `idle2`, the toes spreading and closing.

    python3 paw_rig.py     # after minigames.py
"""
import json
import os

import cats as C
import minigame_paws as P
from cat_rig import dump, r4

PX = 100.0  # reference pixels per world unit
APART = 2.6  # world units between the two wrists
OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "rigs", "paws.json"))


def sway(bone, amp, duration):
    """0, +amp, 0, -amp, 0 over one pass."""
    q = duration / 4
    return {"bone": bone, "curve": "smooth", "rotation": [[0, 0], [q, amp], [2 * q, 0], [3 * q, -amp], [duration, 0]]}


def spread(bone, amount, duration):
    """The toes spread to 1 + amount of their width and close again."""
    return {"bone": bone, "curve": "smooth",
            "scale": [[0, 1, 1], [r4(duration / 2), r4(1 + amount), 1], [duration, 1, 1]]}


def rig():
    return {
        "_note": "made by tools/art/paw_rig.py; regenerate, do not edit",
        "parts": ["paw_big"],
        "skins": [{"name": str(k + 1), "folder": "minigames/skins/" + s["id"]} for k, s in enumerate(C.SKINS)],
        "bones": [
            {"name": "paw_left", "part": "paw_big", "position": [-APART / 2, 0.0]},
            {"name": "paw_right", "part": "paw_big", "position": [APART / 2, 0.0], "scale": [-1, 1]},
        ],
        "poses": [
            # The paws sway against each other, so the pair never moves as one block.
            {"name": "idle", "duration": 2, "loop": True,
             "timelines": [sway("paw_left", 3, 2), sway("paw_right", -3, 2)]},
            {"name": "idle2", "duration": 1.5, "loop": True,
             "timelines": [spread("paw_left", 0.04, 1.5), spread("paw_right", 0.04, 1.5)]},
        ],
    }


def sockets():
    """The claw sockets of paw_big as (x, y, counter-clockwise degrees) from its wrist, world units."""
    pivot_x, pivot_y = P.W / 2, P.H
    return [(r4((x - pivot_x) / PX), r4((pivot_y - y) / PX), -rot)
            for (x, y), rot in P.CLAW_SOCKETS + [P.DEW_SOCKET]]


def main():
    with open(OUT, "w") as fh:
        fh.write(dump(rig()) + "\n")
    return OUT


if __name__ == "__main__":
    print(main())
    print("claw sockets:", sockets())
