"""The cats' rig file, content/rigs/cat.json, from the RIG table of cats.py.

Converts the art's joints (parent pixels, y down, clockwise degrees) into the
rig format of content/FORMATS.md (world units from the parent's pivot, y up,
counter-clockwise degrees) and adds the keyframed moves that keep the cats
alive: breathing, blinking, tail sway, head tilt, ear twitches, walking legs,
the eating dip and the playing paw. After the everyday poses come the
minigames' one-shot moves, each on the layout of an everyday pose.
"""
import json
import os

import cats as C

PX = 100.0  # reference pixels per world unit
OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "rigs", "cat.json"))


def r4(v):
    v = round(v, 4)
    return 0.0 if v == 0 else v


def joint(part_parent, j):
    """Design-unit joint in the parent's drawing -> world units from the parent's pivot."""
    px, py = C.PIVOTS[part_parent]
    return [r4((j[0] - px) * C.SCALE / PX), r4((py - j[1]) * C.SCALE / PX)]


HEAD_ORDER = ["ear_left", "ear_right", "head", "eyes"]


def pose_bones(pose):
    """The pose's bones in draw order, each (name, part, parent, position, rotation)."""
    body_part, order = C.RIG[pose]
    out = []
    for entry in order:
        if entry == "body":
            out.append(("body", body_part, None, [0.0, 0.0], 0.0))
            continue
        name, part, j, rot = entry
        out.append((name, part, "body", joint(body_part, j), r4(-rot)))
        if name == "head":
            out[-1:] = []
            for cname, cj, crot in C.HEAD_CHILDREN:
                cpart = C.POSE_EYES.get(pose, "eyes_open") if cname == "eyes" else cname
                if cname.startswith("ear"):
                    out.append((cname, cpart, "head", joint("head", cj), r4(-crot)))
            out.append((name, part, "body", joint(body_part, j), r4(-rot)))
            cname, cj, crot = C.HEAD_CHILDREN[2]
            out.append(("eyes", C.POSE_EYES.get(pose, "eyes_open"), "head", joint("head", cj), r4(-crot)))
            out.append(("bubble", None, "head", joint("head", C.BUBBLE_JOINT), 0.0))
    return out


def draw_order():
    """One back-to-front order of every bone that agrees with every pose."""
    sequences = [[b[0] for b in pose_bones(p)] for p in C.RIG]
    first_seen = []
    for seq in sequences:
        first_seen += [n for n in seq if n not in first_seen]
    after = {n: set() for n in first_seen}
    for seq in sequences:
        for a, b in zip(seq, seq[1:]):
            after[b].add(a)
    order = []
    while len(order) < len(first_seen):
        ready = [n for n in first_seen if n not in order and after[n] <= set(order)]
        if not ready:
            raise SystemExit("the poses' draw orders contradict each other: the rig format has one order")
        order.append(ready[0])
    return order


# ---- moves ----------------------------------------------------------------

def sway(bone, amp, period, duration, prop="rotation", curve="smooth"):
    """0, +amp, 0, -amp, ... every quarter period, ending where it starts."""
    steps = int(round(4 * duration / period))
    keys = []
    for k in range(steps + 1):
        v = [0, amp, 0, -amp][k % 4]
        keys.append([r4(k * period / 4), r4(v)])
    return {"bone": bone, "curve": curve, prop: keys}


def swing(bone, amp, period, duration):
    """0 -> amp -> 0 each period (a leg's stride on top of its rest angle)."""
    keys = []
    steps = int(round(2 * duration / period))
    for k in range(steps + 1):
        keys.append([r4(k * period / 2), r4(amp if k % 2 else 0)])
    return {"bone": bone, "curve": "smooth", "rotation": keys}


def breathe(bone, amount, period, duration):
    keys = []
    steps = int(round(2 * duration / period))
    for k in range(steps + 1):
        keys.append([r4(k * period / 2), 1, r4(1 + amount) if k % 2 else 1])
    return {"bone": bone, "curve": "smooth", "scale": keys}


def bob(bone, dy, period, duration):
    keys = []
    steps = int(round(2 * duration / period))
    for k in range(steps + 1):
        keys.append([r4(k * period / 2), 0, r4(dy) if k % 2 else 0])
    return {"bone": bone, "curve": "smooth", "position": keys}


def blink(times):
    keys = [[0, "eyes_open"]]
    for t in times:
        keys += [[t, "eyes_closed"], [r4(t + 0.15), "eyes_open"]]
    return {"bone": "eyes", "part": keys}


def twitch(bones_times, duration):
    """Quick flicks of the ears now and then; ear_left flicks out counter-clockwise."""
    out = []
    for bone, times in bones_times:
        side = 1 if bone == "ear_left" else -1
        keys = [[0, 0]]
        for t in times:
            keys += [[t, 0], [r4(t + 0.06), 14 * side], [r4(t + 0.14), -4 * side], [r4(t + 0.24), 0]]
        keys.append([duration, 0])
        out.append({"bone": bone, "rotation": keys})
    return out


def moves(pose):
    if pose == "sitting":
        d = 12
        return d, [breathe("body", 0.02, 3, d), sway("tail", 10, 4, d), sway("head", 4, 6, d),
                   blink([2.6, 8.1, 8.5])] + twitch([("ear_left", [5.2]), ("ear_right", [10.3])], d)
    if pose == "lying":
        d = 12
        return d, [breathe("body", 0.025, 4, d), sway("tail", 10, 3, d), sway("head", 3, 6, d),
                   blink([3.1, 9.4])] + twitch([("ear_right", [6.5])], d)
    if pose == "sleeping":
        d = 12
        return d, [breathe("body", 0.03, 4, d), sway("tail", 4, 6, d)] + twitch([("ear_left", [7.7])], d)
    if pose == "walking":
        d = 6
        return d, [swing("leg_front_near", -28, 1, d), swing("leg_back_far", -28, 1, d),
                   swing("leg_front_far", 28, 1, d), swing("leg_back_near", 28, 1, d),
                   bob("body", 0.02, 0.5, d), sway("tail", 8, 2, d), sway("head", 3, 1, d),
                   blink([3.3])] + twitch([("ear_left", [1.6])], d)
    if pose == "playing":
        d = 4
        return d, [sway("leg_front_right", 22, 1, d), sway("tail", 18, 1, d), sway("head", 8, 2, d),
                   breathe("body", 0.03, 0.5, d), blink([1.7])] + twitch([("ear_right", [3.1])], d)
    if pose.startswith("eating"):
        d = 6
        return d, [bob("head", -0.04, 1, d), sway("tail", 8, 3, d), breathe("body", 0.015, 3, d),
                   blink([2.2])] + twitch([("ear_left", [4.4])], d)
    raise SystemExit("no moves for pose " + pose)


# ---- minigame moves -------------------------------------------------------

def claw_cut():
    """A claw is trimmed: a blink, a little nod and a puff of the chest."""
    d = 0.4
    return d, [{"bone": "eyes", "part": [[0, "eyes_closed"], [0.3, "eyes_open"]]},
               {"bone": "head", "curve": "smooth", "rotation": [[0, 0], [0.1, 6], [d, 0]]},
               {"bone": "body", "curve": "smooth", "scale": [[0, 1, 1], [0.1, 1, 1.04], [d, 1, 1]]}]


def claw_fail():
    """A paw was pinched: the ears go flat and the head ducks."""
    d = 0.5
    return d, [{"bone": "ear_left", "rotation": [[0, 0], [0.05, 30], [0.4, 30], [d, 0]]},
               {"bone": "ear_right", "rotation": [[0, 0], [0.05, -30], [0.4, -30], [d, 0]]},
               {"bone": "head", "curve": "smooth", "position": [[0, 0, 0], [0.1, 0, -0.04], [0.4, 0, -0.04], [d, 0, 0]]}]


def shake():
    """Played over another pose: the body rocks three times."""
    d = 0.3
    return d, [sway("body", 6, 0.1, d)]


LEAP_TOP = 0.45  # seconds into the leap when the feet leave the ground


def leap():
    """The big leap: a crouch, the body thrown up and forward with the legs
    stretched, and back down; the event "jump" marks the moment of the leap."""
    d = 1.0
    up = [[0, 0, 0], [0.2, 0, -0.08], [LEAP_TOP, 0, 1.6], [0.9, 0, 0], [d, 0, 0]]
    legs = [{"bone": bone, "curve": "smooth", "rotation": [[0, 0], [LEAP_TOP, angle], [0.9, 0], [d, 0]]}
            for bone, angle in (("leg_front_near", -40), ("leg_front_far", -40),
                                ("leg_back_near", 40), ("leg_back_far", 40))]
    return d, [{"bone": "body", "curve": "smooth", "position": up},
               {"bone": "body", "curve": "smooth", "rotation": [[0, 0], [LEAP_TOP, -30], [0.9, 0], [d, 0]]}] + legs, \
        [[LEAP_TOP, "jump"]]


def ball_idle():
    """Standing on the ball: the body rocks a little and the tail keeps the balance."""
    d = 2
    return d, [sway("body", 3, 1, d), sway("tail", 14, 1, d), sway("head", -2, 1, d)]


def ball_fail():
    """Off the ball: the body tips over and drops (mirrored with the cat when it falls left)."""
    d = 0.3
    return d, [{"bone": "body", "curve": "smooth", "rotation": [[0, 0], [d, -40]]},
               {"bone": "body", "curve": "smooth", "position": [[0, 0, 0], [d, 0, -0.6]]},
               {"bone": "ear_left", "rotation": [[0, 0], [0.1, 30]]},
               {"bone": "ear_right", "rotation": [[0, 0], [0.1, -30]]}]


def ball_fall():
    """Down on the floor after the fall: sitting, eyes shut for a moment."""
    d = 0.6
    return d, [{"bone": "eyes", "part": [[0, "eyes_closed"], [d, "eyes_closed"]]}]


# name: (the everyday pose whose layout it shows, its moves[, loops]); they play once unless they loop.
GAME_POSES = {
    "claw_cut": ("sitting", claw_cut),
    "claw_fail": ("sitting", claw_fail),
    "shake": ("sitting", shake),
    "leap": ("walking", leap),
    "ball_idle": ("walking", ball_idle, True),
    "ball_fail": ("walking", ball_fail),
    "ball_fall": ("sitting", ball_fall),
}


# ---- file -----------------------------------------------------------------

def rig():
    order = draw_order()
    setup = {}
    for pose in C.RIG:  # the first pose that shows a bone gives its set-up (sitting first)
        for name, part, parent, pos, rot in pose_bones(pose):
            setup.setdefault(name, dict(name=name, parent=parent, part=part, position=pos, rotation=rot,
                                        visible=pose == "sitting"))
    bones = []
    for name in order:
        b = {k: v for k, v in setup[name].items() if v is not None}
        if b["visible"]:
            del b["visible"]
        bones.append(b)
    def layout(pose):
        shown = pose_bones(pose)
        overrides = {}
        for name, part, parent, pos, rot in shown:
            s = setup[name]
            o = {}
            if part != s["part"]:
                o["part"] = part
            if pos != s["position"]:
                o["position"] = pos
            if rot != s["rotation"]:
                o["rotation"] = rot
            if o:
                overrides[name] = o
        return shown, overrides

    def entry(name, pose, duration, loop, timelines, events=None):
        shown, overrides = layout(pose)
        out = {"name": name, "duration": duration, "loop": loop, "show": [b[0] for b in shown if b[1]]}
        if overrides:
            out["bones"] = overrides
        out["timelines"] = timelines
        if events:
            out["events"] = events
        return out

    poses = []
    for pose in C.RIG:
        duration, timelines = moves(pose)
        poses.append(entry(pose, pose, duration, True, timelines))
    for name, (pose, make, *loops) in GAME_POSES.items():
        duration, timelines, *events = make()
        poses.append(entry(name, pose, duration, bool(loops and loops[0]), timelines, *events))
    return {
        "_note": "made by tools/art/cat_rig.py from the RIG table of tools/art/cats.py; regenerate, do not edit",
        "parts": list(C.SIZES),
        "skins": [{"name": str(k + 1), "folder": "cats/skins/" + s["id"]} for k, s in enumerate(C.SKINS)],
        "bones": bones,
        "poses": poses,
    }


def dump(v, indent=0):
    """JSON with short lists and objects kept on one line."""
    flat = json.dumps(v, ensure_ascii=False)
    if len(flat) + indent <= 120 or not isinstance(v, (list, dict)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + dump(x, indent + 2) for x in v) + "\n" + " " * indent + "]"
    return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + dump(x, indent + 2) for k, x in v.items()) + \
        "\n" + " " * indent + "}"


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as fh:
        fh.write(dump(rig()) + "\n")
    return OUT


if __name__ == "__main__":
    print(main())
