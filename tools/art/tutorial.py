"""The guided first run's pictures: the partner's card, the tip strip, the
pointing hand and the two speech bubbles of the help dialogs.

    python3 tutorial.py   # content/art/ui/tutorial/...
"""
from svgkit import *  # noqa: F401,F403


def card():
    # A warm paper card with a soft peach band behind the portrait.
    return svg(620, 360, [
        rect(4, 4, 612, 352, 32, "cream", outline("caramel")),
        rect(28, 40, 184, 260, 24, light("peach", 0.3), None),
        path("M 530 44 c 8 -12 24 -12 30 0 c 6 -12 22 -12 30 0 c 0 18 -30 32 -30 32 c 0 0 -30 -14 -30 -32 z",
             light("coral", 0.2), outline("coral"), 2),
    ])


def tip():
    return svg(640, 84, [rect(3, 3, 634, 78, 38, light("butter", 0.35), outline("butter"))])


def hand():
    # A round cartoon hand pointing up-left; its fingertip is the pivot's corner.
    return svg(96, 112, [
        path("M 22 8 c 8 -6 18 -2 18 8 l 0 36 c 4 -4 16 -4 18 4 c 6 -4 16 -2 18 6 c 8 -2 16 2 16 10 "
             "l 0 22 c 0 18 -12 26 -28 26 l -20 0 c -14 0 -22 -8 -28 -20 l -12 -24 c -4 -8 4 -16 12 -10 "
             "l 8 8 l 0 -58 c 0 -4 0 -6 -2 -8 z", "snow", outline("peach")),
        line("M 58 56 l 0 14 M 76 64 l 0 12", outline("peach"), 2),
        rect(30, 98, 52, 12, 6, "coral", outline("coral"), 2),
    ])


def bubble(left):
    tail = "M 60 196 l -20 22 l 44 -22 z" if left else "M 500 196 l 20 22 l -44 -22 z"
    return svg(560, 220, [
        path(tail, "snow", outline("cream")),
        rect(3, 3, 554, 196, 40, "snow", outline("cream")),
        rect(20 if left else 390, 18, 150, 164, 24, light("lavender", 0.55) if left else light("mint", 0.55), None),
    ])


def main():
    made = [
        write("ui/tutorial/card.svg", card()),
        write("ui/tutorial/tip.svg", tip()),
        write("ui/tutorial/hand.svg", hand()),
        write("ui/tutorial/bubble_left.svg", bubble(True)),
        write("ui/tutorial/bubble_right.svg", bubble(False)),
    ]
    return made


if __name__ == "__main__":
    print(len(main()), "tutorial pictures")
