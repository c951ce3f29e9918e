#!/usr/bin/env python3
"""Our small synthesiser: makes every sound effect and music loop of the game.

    python3 tools/sound/make_sounds.py      # writes content/audio/{clips,music}

Pure Python (no packages); encodes with oggenc from vorbis-tools. Everything
is deterministic, so a rerun gives the same sounds. Effects are short and
quiet (peaks near -8 dBFS); music loops are whole bars long and wrap their
note tails around, so they loop without a seam.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content", "audio"))
TAU = 2 * math.pi


class Rand:
    def __init__(self, seed):
        self.s = seed or 1

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / 0x7FFFFFFF

    def noise(self):
        return self.next() * 2 - 1


def buf(seconds):
    return [0.0] * int(seconds * RATE)


def add(dst, src, at=0, gain=1.0, wrap=False):
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain


def env_adsr(n, a, d, s, r):
    """Attack, decay, sustain level and release in seconds over n samples."""
    A, D, R = int(a * RATE), int(d * RATE), int(r * RATE)
    out = []
    for i in range(n):
        if i < A:
            e = i / max(1, A)
        elif i < A + D:
            e = 1 - (1 - s) * (i - A) / max(1, D)
        else:
            e = s
        if i > n - R:
            e *= max(0.0, (n - i) / max(1, R))
        out.append(e)
    return out


def tone(freq, seconds, kind="sine", decay=None, vib=0.0, sweep=None):
    """One voice. kind: sine, tri, soft (sine + octave), bell, pluck, reed.
    decay: exponential time constant; sweep: end frequency (glide)."""
    n = int(seconds * RATE)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / RATE
        fq = freq if sweep is None else freq + (sweep - freq) * (i / n)
        if vib:
            fq *= 1 + vib * math.sin(TAU * 5.5 * t)
        ph += fq / RATE
        x = ph % 1.0
        if kind == "sine":
            v = math.sin(TAU * x)
        elif kind == "tri":
            v = 4 * abs(x - 0.5) - 1
        elif kind == "soft":
            v = math.sin(TAU * x) + 0.3 * math.sin(2 * TAU * x) + 0.1 * math.sin(3 * TAU * x)
        elif kind == "bell":
            v = math.sin(TAU * x) + 0.4 * math.sin(TAU * x * 2.76) * math.exp(-t * 8) + 0.2 * math.sin(TAU * x * 5.4) * math.exp(-t * 14)
        elif kind == "pluck":
            v = math.sin(TAU * x) + 0.5 * math.sin(2 * TAU * x) * math.exp(-t * 6) + 0.25 * math.sin(3 * TAU * x) * math.exp(-t * 10)
        elif kind == "reed":
            v = sum(math.sin(TAU * x * k) / k for k in range(1, 7))
        else:
            raise ValueError(kind)
        if decay:
            v *= math.exp(-t / decay)
        out[i] = v
    # short fades so nothing clicks
    f = min(n // 2, int(0.004 * RATE))
    for i in range(f):
        out[i] *= i / f
        out[n - 1 - i] *= i / f
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def lowpass(x, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y = (1 - a) * v + a * y
        out.append(y)
    return out


def resonator(x, freqs, q=8.0):
    """Band-pass x around a (possibly moving) centre frequency; freqs is a
    function of the sample position in [0, 1)."""
    y1 = y2 = 0.0
    out = []
    n = len(x)
    for i, v in enumerate(x):
        fc = freqs(i / n)
        w = TAU * fc / RATE
        r = math.exp(-w / (2 * q))
        b1, b2 = 2 * r * math.cos(w), -r * r
        y = (1 - r) * v + b1 * y1 + b2 * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def noise(seconds, seed=7):
    R = Rand(seed)
    return [R.noise() for _ in range(int(seconds * RATE))]


def normalise(x, peak):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def voice(f_start, f_peak, f_end, seconds, vowels, seed=1, breath=0.05):
    """An animal-like call: a reed source with a pitch contour through moving
    formants. vowels: list of (F1, F2) from start to end."""
    n = int(seconds * RATE)
    def pitch(u):
        return f_start + (f_peak - f_start) * (u / 0.35) if u < 0.35 else f_peak + (f_end - f_peak) * ((u - 0.35) / 0.65)
    src, ph = [], 0.0
    R = Rand(seed)
    for i in range(n):
        u = i / n
        ph += pitch(u) * (1 + 0.01 * math.sin(TAU * 6 * i / RATE)) / RATE
        x = ph % 1.0
        src.append((2 * x - 1) * 0.7 + breath * R.noise())
    def formant(k):
        def fk(u):
            pos = u * (len(vowels) - 1)
            a = int(pos)
            b = min(a + 1, len(vowels) - 1)
            t = pos - a
            return vowels[a][k] + (vowels[b][k] - vowels[a][k]) * t
        return fk
    y = [a + 0.6 * b for a, b in zip(resonator(src, formant(0), 6), resonator(src, formant(1), 9))]
    return mul(y, env_adsr(n, 0.03, 0.1, 0.8, seconds * 0.35))


# ---- effects --------------------------------------------------------------

NOTE = {n: 440 * 2 ** ((i - 9) / 12) for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def hz(name):
    """'C5', 'F#4' ..."""
    return NOTE[name[:-1]] * 2 ** (int(name[-1]) - 4)


def click(f0):
    x = tone(f0, 0.07, "sine", decay=0.012)
    add(x, lowpass(noise(0.01, int(f0)), 3000), 0, 0.3)
    return x


def star_get():
    out = buf(0.7)
    for k, nm in enumerate(["C6", "E6", "G6", "C7"]):
        add(out, tone(hz(nm), 0.5, "bell", decay=0.15), int(k * 0.06 * RATE), 0.5)
    return out


def crate_break():
    out = buf(0.5)
    add(out, lowpass(mul(noise(0.35, 3), env_adsr(int(0.35 * RATE), 0.002, 0.05, 0.3, 0.3)), 1800), 0, 1.0)
    add(out, tone(110, 0.2, "sine", decay=0.05, sweep=60), 0, 0.9)
    for k, at in enumerate((0.02, 0.07, 0.13, 0.2)):
        add(out, tone(700 + 180 * k, 0.05, "tri", decay=0.01), int(at * RATE), 0.35)
    return out


def reward():
    out = buf(1.5)
    seq = [("C5", 0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36), ("E6", 0.36)]
    for nm, at in seq:
        add(out, tone(hz(nm), 1.0, "bell", decay=0.35), int(at * RATE), 0.35)
    for nm in ("C4", "G4"):
        add(out, tone(hz(nm), 1.1, "soft", decay=0.5), int(0.36 * RATE), 0.2)
    return out


def heart():
    out = buf(0.6)
    add(out, tone(hz("A5"), 0.4, "bell", decay=0.12), 0, 0.5)
    add(out, tone(hz("E6"), 0.45, "bell", decay=0.15), int(0.08 * RATE), 0.5)
    return out


def bolt():
    x = tone(900, 0.35, "tri", sweep=180, vib=0.06)
    x = mul(x, [0.6 + 0.4 * math.sin(TAU * 35 * i / RATE) for i in range(len(x))])
    x = mul(x, env_adsr(len(x), 0.005, 0.1, 0.6, 0.15))
    add(x, lowpass(noise(0.35, 5), 2500), 0, 0.15)
    return x


def fly():
    n = noise(0.6, 11)
    y = resonator(n, lambda u: 400 + 1400 * math.sin(math.pi * u), 3)
    return mul(y, env_adsr(len(y), 0.25, 0.1, 0.8, 0.3))


def meow(p0, p1, p2, length, seed):
    return voice(p0, p1, p2, length, [(350, 2300), (750, 1700), (800, 1200), (450, 900)], seed)


def racoon():
    out = buf(0.7)
    for k in range(6):
        add(out, voice(1300, 1700, 1100, 0.07, [(500, 2500), (700, 1800)], seed=k + 3, breath=0.1), int(k * 0.1 * RATE), 1.0)
    return out


def seagulls():
    out = buf(1.2)
    for k, (at, f) in enumerate(((0.0, 1.0), (0.35, 1.1), (0.62, 0.95))):
        add(out, voice(1000 * f, 1300 * f, 700 * f, 0.28, [(600, 2400), (800, 1800), (700, 1400)], seed=k + 9, breath=0.12), int(at * RATE))
    return out


def seal():
    out = buf(0.9)
    for k, at in enumerate((0.0, 0.38)):
        add(out, voice(260, 320, 200, 0.22, [(500, 1000), (750, 1200), (600, 900)], seed=k + 21, breath=0.15), int(at * RATE))
    return out


def monkey():
    out = buf(1.2)
    for k in range(4):
        f = 420 + 90 * k
        v = [(350, 800), (700, 1100)] if k >= 2 else [(320, 700), (380, 800)]
        add(out, voice(f, f * 1.4, f * 1.1, 0.18, v, seed=k + 31, breath=0.06), int(k * 0.24 * RATE))
    return out


def hamster():
    out = buf(0.5)
    for k, at in enumerate((0.0, 0.09, 0.2)):
        add(out, tone(2200 + 300 * k, 0.07, "sine", sweep=2900 + 300 * k, decay=0.04), int(at * RATE), 0.7)
    return out


def bear():
    n = int(0.9 * RATE)
    src = voice(95, 120, 80, 0.9, [(400, 800), (500, 900), (350, 700)], seed=41, breath=0.25)
    am = [0.75 + 0.25 * math.sin(TAU * 9 * i / RATE) for i in range(n)]
    return lowpass(mul(src, am), 1200)


def swan():
    out = buf(1.0)
    for k, at in enumerate((0.0, 0.42)):
        add(out, voice(420, 470, 380, 0.3, [(550, 1500), (650, 1300)], seed=k + 51, breath=0.05), int(at * RATE))
    return out


CLIPS = {
    "Click": lambda: click(1150), "Click_1": lambda: click(950), "Click_2": lambda: click(1400),
    "Star_Get": star_get, "Crate_Break": crate_break, "Reward": reward, "Heart": heart, "Bolt": bolt, "Fly": fly,
    "Meow": lambda: meow(520, 760, 430, 0.55, 1), "Meow_1": lambda: meow(620, 880, 520, 0.42, 2),
    "Meow_2": lambda: meow(460, 640, 380, 0.7, 3),
    "Racoon": racoon, "seagulls": seagulls, "seal": seal, "monkey": monkey, "hamster": hamster, "bear": bear, "swan": swan,
}

# ---- music ----------------------------------------------------------------

SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor_pent": [0, 3, 5, 7, 10], "major_pent": [0, 2, 4, 7, 9]}

# name: key (MIDI of the tonic), bpm, bars, chord degrees, lead voice, pad voice, groove, seed
TRACKS = {
    "bgs": (60, 84, 16, [0, 5, 3, 4], "bell", "soft", "home", 1),
    "music_main_bg": (65, 76, 16, [0, 3, 5, 4], "pluck", "soft", "home", 2),
    "bgMusic": (67, 92, 16, [0, 4, 5, 3], "pluck", "tri", "home", 3),
    "main_bg": (62, 72, 16, [0, 3, 0, 4], "bell", "soft", "calm", 4),
    "BGM_island_1": (64, 112, 16, [0, 3, 4, 0], "pluck", "tri", "play", 5),
    "BGM_island_2": (69, 118, 16, [0, 5, 3, 4], "tri", "soft", "play", 6),
    "BGM_island_8": (62, 108, 16, [0, 4, 3, 4], "bell", "tri", "play", 7),
    "BGM_World1": (67, 124, 16, [0, 3, 4, 4], "pluck", "soft", "bright", 8),
    "BGM_World2": (60, 120, 16, [5, 3, 0, 4], "tri", "soft", "bright", 9),
    "BGM_World3": (65, 128, 16, [0, 2, 3, 4], "bell", "tri", "bright", 10),
}


def midi(m):
    return 440 * 2 ** ((m - 69) / 12)


def chord(key, degree):
    sc = SCALES["major"]
    return [key + sc[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def render_track(key, bpm, bars, prog, lead, pad, groove, seed):
    beat = 60 / bpm
    total = bars * 4 * beat
    out = buf(total)
    R = Rand(seed * 7919)
    n_total = len(out)
    for bar in range(bars):
        deg = prog[bar % len(prog)]
        notes = chord(key, deg)
        t0 = bar * 4 * beat
        # pad: the chord, held for the bar
        for m in notes:
            add(out, mul(tone(midi(m - 12), 4 * beat, pad), env_adsr(int(4 * beat * RATE), 0.3, 0.5, 0.7, 0.6)),
                int(t0 * RATE), 0.05, wrap=True)
        # bass: root on beats 1 and 3 (and a walk on 4 when playing)
        for b, m in ((0, notes[0] - 24), (2, notes[0] - 24), (3, notes[2] - 24) if groove in ("play", "bright") else (2, notes[0] - 24)):
            add(out, tone(midi(m), beat * 0.9, "sine", decay=beat * 0.6), int((t0 + b * beat) * RATE), 0.16, wrap=True)
        # lead: a melody of chord and scale tones, eighths and quarters
        pos = 0.0
        step = 0.5 if groove in ("play", "bright") else 1.0
        sc = SCALES["major_pent"]
        last = 2
        while pos < 4 - 1e-6:
            if R.next() < (0.18 if groove != "calm" else 0.35):
                pos += step
                continue
            last = max(0, min(9, last + int(R.next() * 5) - 2))  # small steps up or down
            m = key + 12 + sc[last % 5] + 12 * (last // 5)
            if pos in (0.0, 2.0):
                m = notes[int(R.next() * 3)] + 12
            dur = step * (2 if R.next() < 0.25 else 1)
            add(out, tone(midi(m), dur * beat * 1.6, lead, decay=dur * beat * 0.7), int((t0 + pos * beat) * RATE), 0.2, wrap=True)
            pos += dur
        # percussion: soft shaker on off-beats, a gentle kick on 1
        if groove != "calm":
            hits = [b * 0.5 for b in range(8)] if groove != "home" else [0.5, 1.5, 2.5, 3.5]
            for b, off in enumerate(hits):
                at = t0 + off * beat
                sh = mul(lowpass(noise(0.06, seed + b + bar * 8), 6000), env_adsr(int(0.06 * RATE), 0.003, 0.02, 0.3, 0.04))
                add(out, [a - b_ for a, b_ in zip(sh, lowpass(sh, 1500))], int(at * RATE), 0.12, wrap=True)
            add(out, tone(90, 0.18, "sine", decay=0.06, sweep=50), int(t0 * RATE), 0.25, wrap=True)
    assert len(out) == n_total
    return out


# ---- output ---------------------------------------------------------------

def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in x))


def encode(x, dst, quality):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        write_wav(wav, x)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", dst, wav], check=True)


def main():
    for name, fn in CLIPS.items():
        encode(normalise(fn(), 0.4), os.path.join(ROOT, "clips", name + ".ogg"), 2)
        print("clips/%s.ogg" % name)
    for name, args in TRACKS.items():
        encode(normalise(render_track(*args), 0.3), os.path.join(ROOT, "music", name + ".ogg"), 1)
        print("music/%s.ogg" % name)


if __name__ == "__main__":
    main()
