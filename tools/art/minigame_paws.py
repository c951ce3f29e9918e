"""Close-up front paws in every cat's coat, for the games that show a paw big
(claw trimming, the paw rig of the falling-mice, hole and ball games, the
paws to tap). One folder per skin, named as the cat rig's skin folders:
minigames/skins/<skin>/paw_big.svg (the top of the paw, toes up, for claws)
and paw_beans.svg (the underside with its pads)."""
import svgkit as K
from svgkit import ellipse, flat, line, outline, path, rect
import cats as C

W, H = 160, 220
TOES = [(30, 74, 18, 20), (60, 50, 18, 21), (100, 50, 18, 21), (130, 74, 18, 20)]
CLAW_SOCKETS = [((30, 58), -28), ((60, 33), -8), ((100, 33), 8), ((130, 58), 28)]
DEW_SOCKET = ((42, 150), -70)


def coat(s):
    fur = s.get("points") or s["base"]
    return fur, s.get("socks") or fur


def forearm(s):
    fur, sock = coat(s)
    it = [rect(40, 110, 80, 120, 34, fur)]
    if s.get("stripes"):
        it += [line("M44 %d q36 10 72 0" % y, s["stripes"], 6) for y in (150, 180, 206)]
    if s.get("patches"):
        it.append(flat(ellipse, 96, 176, 20, 26, fill=s["patches"][0]))
    if sock != fur:
        it.append(flat(rect, 41.5, 128, 77, 40, 20, fill=sock))
    return it


def paw_big(s):
    _, sock = coat(s)
    it = forearm(s) + [ellipse(80, 104, 60, 46, sock)]
    it += [ellipse(x, y, rx, ry, sock) for x, y, rx, ry in TOES]
    it += [flat(ellipse, 80, 110, 56, 40, fill=sock), line("M45 84 q6 10 0 22 M70 70 v22 M90 70 v22 M115 84 q-6 10 0 22", outline(sock), 2.5),
           flat(ellipse, 56, 88, 14, 8, fill=K.light(sock, 0.3))]
    return W, H, it


def paw_beans(s):
    _, sock = coat(s)
    pad = s.get("inner", "rose")
    it = forearm(s) + [ellipse(80, 104, 60, 46, sock)]
    it += [ellipse(x, y, rx, ry, sock) for x, y, rx, ry in TOES]
    it += [flat(ellipse, 80, 110, 56, 40, fill=sock),
           path("M52 118 Q54 90 80 90 Q106 90 108 118 Q108 134 94 132 Q80 128 66 132 Q52 134 52 118 Z", pad, sw=2.5)]
    it += [ellipse(x, y + 4, rx * 0.55, ry * 0.55, pad, sw=2.5) for x, y, rx, ry in TOES]
    it += [flat(ellipse, 70, 100, 8, 4, fill=K.light(pad, 0.45))]
    return W, H, it


def build(cat):
    K.SW = 3.0
    cat.begin("Paws in every coat", (
        "One folder per skin of the cat rig (`minigames/skins/<folder>/`, the\n"
        "folder names of `content/art/cats/skins/`), each with `paw_big` and\n"
        "`paw_beans`; the rows below are Mochi's, every other folder holds the same\n"
        "two files at the same size and pivot. The pivot is the wrist (bottom\n"
        "middle). Claw sockets on `paw_big` (own pixels, rotation in degrees\n"
        "clockwise): %s; a fifth claw at the dew claw %s." % (
            ", ".join("(%d, %d) %d" % (p[0], p[1], r) for p, r in CLAW_SOCKETS), "(%d, %d) %d" % (DEW_SOCKET[0] + (DEW_SOCKET[1],)))))
    for s in C.SKINS:
        # Only the first skin's rows are listed; the README says the rest repeat them.
        rows_before = len(cat.rows)
        cat.put("skins/%s/paw_big" % s["id"], paw_big(s), "the top of the paw, toes up, claws on its sockets (paw rig, game 1)", pivot=(80, 220))
        cat.put("skins/%s/paw_beans" % s["id"], paw_beans(s), "the underside with pads, the tap target of game 11", pivot=(80, 220))
        if s is not C.SKINS[0]:
            cat.hide(rows_before)
