#!/usr/bin/env python3
"""Writes the game's sound effects and music loops to Resources/Audio/.

Everything is synthesised here (16-bit PCM, mono, 22050 Hz), so the output is the same on
every run. Effects are named by their id; the engine loop and the two music pieces are
rendered with their tails wrapped round to the start, so they loop without a click.

Headroom: the mixer adds what sounds without a limiter, and each effect has a source of its
own, so all twelve may sound at once over the music. Each clip is scaled to the peak PEAKS
gives it, small enough that every effect's peak (at the sound manager's soundVolume 1) plus
the music's (at its musicVolume 0.2) stays below full scale; a test mixes that worst case.
Clips with sharp transients (a high peak-to-average ratio) get a little more, so that the
effects sound about as loud as one another and as the music.

    python3 tools/make_sounds.py
"""

import math
import os
import struct
import wave

RATE = 22050
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Audio")


# ---------------------------------------------------------------- building blocks

class Noise:
    """White noise from a fixed-seed xorshift generator: no dependence on Python's random."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p


def saw(phase):
    return 2.0 * (phase % 1.0) - 1.0


def sine(phase):
    return math.sin(2.0 * math.pi * phase)


def note_hz(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


def envelope(t, length, attack=0.005, release=0.05):
    """Linear attack, hold, linear release over a note of the given length (seconds)."""
    if t < 0 or t >= length:
        return 0.0
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def sweep(duration, f0, f1, wave_fn, curve=1.0):
    """A tone gliding from f0 to f1 (phase integrated, so the glide has no jumps)."""
    n = int(duration * RATE)
    out, phase = [], 0.0
    for i in range(n):
        x = (i / n) ** curve
        phase += (f0 + (f1 - f0) * x) / RATE
        out.append(wave_fn(phase))
    return out


def lowpass(samples, cutoff_hz, wrap=False):
    """One-pole low-pass; with wrap the filter is run twice so a loop starts in steady state."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff_hz / RATE)
    y = 0.0
    if wrap:
        for s in samples:
            y += a * (s - y)
    out = []
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff_hz):
    low = lowpass(samples, cutoff_hz)
    return [s - l for s, l in zip(samples, low)]


def decay(samples, seconds):
    """Exponential fade: the level falls to about 1/e every `seconds`."""
    return [s * math.exp(-i / (seconds * RATE)) for i, s in enumerate(samples)]


def fade_edges(samples, attack=0.003, release=0.02):
    n = len(samples)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    return [s * min(1.0, i / a, (n - 1 - i) / r) for i, s in enumerate(samples)]


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, s in enumerate(p):
            out[i] += s
    return out


def gain(samples, g):
    return [s * g for s in samples]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def noise(duration, seed):
    gen = Noise(seed)
    return [gen.next() for _ in range(int(duration * RATE))]


def tone(duration, hz, wave_fn, attack=0.005, release=0.05):
    n = int(duration * RATE)
    return [wave_fn(hz * i / RATE) * envelope(i / RATE, duration, attack, release) for i in range(n)]


# ---------------------------------------------------------------- loops

class Loop:
    """A buffer of exactly `seconds`; what is added past its end wraps round to the start."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n

    def add(self, start_seconds, samples, level=1.0):
        base = int(round(start_seconds * RATE))
        for i, s in enumerate(samples):
            self.buf[(base + i) % self.n] += s * level


def kick():
    return decay(sweep(0.18, 150, 40, sine, curve=0.4), 0.06)


def snare(seed):
    body = decay(tone(0.16, 190, triangle, release=0.1), 0.05)
    return mix(gain(decay(highpass(noise(0.16, seed), 1500), 0.05), 0.8), gain(body, 0.5))


def hat(seed):
    return gain(decay(highpass(noise(0.05, seed), 6000), 0.012), 0.5)


def chiptune(bpm, bars, progression, melody, bass_pattern, drums, lead_duty, levels):
    """Renders a 4/4 piece: one chord per bar, melody in sixteenth-note steps.

    melody: one string per bar of 16 tokens: a note name, '-' to hold, '.' for rest.
    bass_pattern: 16 tokens per bar: 'R' root, 'F' fifth, 'O' octave, '.' rest.
    drums: 16 tokens per bar: 'k' kick, 's' snare, 'h' hat, '.' nothing.
    """
    step = 60.0 / bpm / 4.0
    loop = Loop(step * 16 * bars)
    lead_level, bass_level, drum_level = levels
    for bar in range(bars):
        root = note_hz(progression[bar % len(progression)])
        tokens = melody[bar % len(melody)].split()
        i = 0
        while i < 16:
            tok = tokens[i]
            if tok in ("-", "."):
                i += 1
                continue
            length = 1
            while i + length < 16 and tokens[i + length] == "-":
                length += 1
            dur = step * length
            hz = note_hz(tok)
            lead = tone(dur, hz, lambda p: square(p, lead_duty), release=min(0.06, dur / 3))
            loop.add((bar * 16 + i) * step, lead, lead_level)
            i += length
        for i, tok in enumerate(bass_pattern.split()):
            if tok == ".":
                continue
            hz = root / 2 * {"R": 1.0, "F": 1.5, "O": 2.0}[tok]
            loop.add((bar * 16 + i) * step, tone(step * 0.9, hz, triangle, release=0.03), bass_level)
        for i, tok in enumerate(drums.split()):
            t = (bar * 16 + i) * step
            seed = bar * 16 + i + 1
            if tok == "k":
                loop.add(t, kick(), drum_level)
            elif tok == "s":
                loop.add(t, snare(seed), drum_level)
            elif tok == "h":
                loop.add(t, hat(seed), drum_level)
    return loop.buf


def music_menu():
    melody = [
        "E5 - G5 - C6 - - - B5 - G5 - A5 - - -",
        "F5 - A5 - C6 - - - A5 - F5 - G5 - - -",
        "E5 - G5 - C6 - D6 - E6 - D6 - C6 - - -",
        "B4 - D5 - G5 - - - F5 - D5 - C5 - - -",
    ]
    return chiptune(
        bpm=100, bars=4, progression=["C4", "F4", "A3", "G3"], melody=melody,
        bass_pattern="R . . . F . . . O . . . F . . .",
        drums="k . h . . . h . s . h . . . h .",
        lead_duty=0.25, levels=(0.22, 0.35, 0.5))


def music_battle():
    melody = [
        "A4 . A4 C5 E5 - A5 - G5 - E5 - D5 - E5 -",
        "F4 . F4 A4 C5 - F5 - E5 - C5 - B4 - C5 -",
        "G4 . G4 B4 D5 - G5 - F5 - D5 - C5 - D5 -",
        "E5 - - - G#5 - - - B5 - - - E5 - D5 -",
        "A4 . A4 C5 E5 - A5 - G5 - E5 - D5 - E5 -",
        "F4 . F4 A4 C5 - F5 - E5 - C5 - B4 - C5 -",
        "D5 - F5 - A5 - F5 - E5 - C5 - B4 - G#4 -",
        "A4 - - - E5 - - - A5 - - - . . . .",
    ]
    return chiptune(
        bpm=150, bars=8, progression=["A3", "F3", "G3", "E3", "A3", "F3", "D3", "A3"], melody=melody,
        bass_pattern="R . R O R . R O R . R O F . O .",
        drums="k . h . s . h . k . k . s . h h",
        lead_duty=0.5, levels=(0.16, 0.4, 0.55))


def train_engine_loop():
    # A diesel rumble with four chugs a second; every frequency is a whole number of hertz
    # and the buffer is one second long, so the loop joins cleanly.
    seconds, chugs = 1.0, 4
    n = int(seconds * RATE)
    rumble = [0.6 * saw(55 * i / RATE) + 0.4 * square(110 * i / RATE, 0.3) for i in range(n)]
    rumble = lowpass(rumble, 400, wrap=True)
    hiss = lowpass(noise(seconds, 77), 900, wrap=True)
    out = []
    for i in range(n):
        beat = (i * chugs / n) % 1.0
        chug = 0.35 + 0.65 * min(1.0, beat / 0.04) * math.exp(-beat * 6.0)  # soft attack: no click
        out.append(rumble[i] * (0.7 + 0.3 * chug) + hiss[i] * 0.5 * chug)
    return out


# ---------------------------------------------------------------- effects

def effect_hurt():
    body = sweep(0.22, 420, 140, lambda p: square(p, 0.4))
    grit = gain(lowpass(noise(0.22, 3), 2500), 0.4)
    return fade_edges(decay(mix(body, grit), 0.1))


def effect_button():
    return fade_edges(concat(tone(0.035, 880, lambda p: square(p, 0.25), release=0.01),
                             tone(0.05, 1320, lambda p: square(p, 0.25), release=0.03)))


def effect_shard_delivered():
    notes = ["C6", "E6", "G6", "C7"]
    parts = [decay(tone(0.07, note_hz(n), triangle, release=0.02), 0.06) for n in notes]
    return fade_edges(concat(*parts, decay(tone(0.2, note_hz("C7"), sine, release=0.15), 0.08)))


def effect_tree_monster_death():
    growl = sweep(0.7, 160, 45, saw, curve=0.7)
    wobble = [s * (0.6 + 0.4 * math.sin(2 * math.pi * 11 * i / RATE)) for i, s in enumerate(growl)]
    crack = gain(decay(lowpass(noise(0.7, 11), 1200), 0.15), 0.6)
    return fade_edges(lowpass(mix(wobble, crack), 1800), release=0.1)


def effect_upgrade_page_opens():
    chord = ["C5", "E5", "G5", "C6"]
    parts = []
    for k, n in enumerate(chord):
        parts.append(concat(silence(0.06 * k), tone(0.5 - 0.06 * k, note_hz(n), lambda p: square(p, 0.5), release=0.2)))
    shimmer = gain(sweep(0.5, 600, 2400, triangle), 0.3)
    return fade_edges(gain(mix(*parts, shimmer), 0.5), release=0.15)


def effect_turret_shot():
    bang = decay(lowpass(noise(0.16, 23), 3000), 0.035)
    thump = decay(sweep(0.16, 300, 80, square), 0.04)
    return fade_edges(mix(bang, gain(thump, 0.5)))


def effect_player_death():
    notes = [("E5", 0.18), ("C5", 0.18), ("A4", 0.18), ("E4", 0.55)]
    parts = [tone(d, note_hz(n), lambda p: square(p, 0.5), release=0.08) for n, d in notes]
    tail = concat(*parts)
    vibrato = [s * (0.8 + 0.2 * math.sin(2 * math.pi * 6 * i / RATE)) for i, s in enumerate(tail)]
    return fade_edges(lowpass(vibrato, 3000), release=0.2)


def effect_win():
    line = [("C5", 0.12), ("E5", 0.12), ("G5", 0.12), ("C6", 0.24), ("G5", 0.12), ("C6", 0.7)]
    lead = concat(*[tone(d, note_hz(n), lambda p: square(p, 0.25), release=0.05) for n, d in line])
    bass = concat(tone(0.72, note_hz("C3"), triangle, release=0.05), tone(0.7, note_hz("G3"), triangle, release=0.3))
    return fade_edges(mix(gain(lead, 0.6), gain(bass, 0.6)), release=0.25)


def effect_auto_attack():
    # A swish: noise whose brightness rises and falls.
    n = int(0.2 * RATE)
    src = noise(0.2, 31)
    out, y = [], 0.0
    for i in range(n):
        x = i / n
        cutoff = 500 + 4000 * math.sin(math.pi * x)
        a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
        y += a * (src[i] - y)
        out.append(y * math.sin(math.pi * x))
    return fade_edges(out)


def effect_hit_lands():
    thud = decay(sweep(0.12, 220, 60, sine, curve=0.5), 0.04)
    click = gain(decay(highpass(noise(0.12, 41), 2000), 0.008), 0.7)
    return fade_edges(mix(thud, click))


def effect_stick_button_b():
    return fade_edges(decay(sweep(0.15, 300, 1200, lambda p: square(p, 0.35), curve=0.6), 0.09))


# Effect ids as the sound manager numbers them, then the music ids.
EFFECTS = [
    ("Effect00_Hurt", effect_hurt),
    ("Effect01_TrainEngine", train_engine_loop),
    ("Effect02_Button", effect_button),
    ("Effect03_ShardDelivered", effect_shard_delivered),
    ("Effect04_TreeMonsterDeath", effect_tree_monster_death),
    ("Effect05_UpgradePage", effect_upgrade_page_opens),
    ("Effect06_TurretShot", effect_turret_shot),
    ("Effect07_PlayerDeath", effect_player_death),
    ("Effect08_Win", effect_win),
    ("Effect09_AutoAttack", effect_auto_attack),
    ("Effect10_HitLands", effect_hit_lands),
    ("Effect11_ButtonB", effect_stick_button_b),
]
MUSIC = [
    ("Music00_Menu", music_menu),
    ("Music01_Battle", music_battle),
]
LOOPS = {"Effect01_TrainEngine", "Music00_Menu", "Music01_Battle"}
# Peak of each clip, of full scale (see Headroom above): together 0.79 for the effects and
# 0.09 for the music at volume 0.2.
PEAKS = {
    "Effect00_Hurt": 0.07,
    "Effect01_TrainEngine": 0.035,  # the loop under the whole battle
    "Effect02_Button": 0.05,
    "Effect03_ShardDelivered": 0.07,
    "Effect04_TreeMonsterDeath": 0.07,
    "Effect05_UpgradePage": 0.07,
    "Effect06_TurretShot": 0.085,
    "Effect07_PlayerDeath": 0.06,
    "Effect08_Win": 0.065,
    "Effect09_AutoAttack": 0.075,
    "Effect10_HitLands": 0.08,
    "Effect11_ButtonB": 0.06,
    "Music00_Menu": 0.45,
    "Music01_Battle": 0.45,
}


# ---------------------------------------------------------------- output

def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def check_seamless(name, samples):
    # The step across the join must look like any other step of the piece.
    join = abs(samples[0] - samples[-1])
    typical = max(abs(b - a) for a, b in zip(samples, samples[1:]))
    assert join <= typical, f"{name}: the loop jumps by {join:.3f} at its join"


def write_wav(name, samples):
    path = os.path.join(OUT_DIR, name + ".wav")
    pcm = struct.pack("<%dh" % len(samples), *(max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)
    return os.path.getsize(path)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    total = 0
    for name, make in EFFECTS + MUSIC:
        samples = normalise(make(), PEAKS[name])
        if name in LOOPS:
            check_seamless(name, samples)
        size = write_wav(name, samples)
        total += size
        print(f"{name}.wav  {len(samples) / RATE:6.2f} s  {size // 1024:5d} KiB")
    print(f"total {total / 1024 / 1024:.2f} MiB")


if __name__ == "__main__":
    main()
