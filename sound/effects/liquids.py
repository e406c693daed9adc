"""Whatever drips, squirts, sprays or is rubbed in."""

from audio.effects import effect
from audio.synth import air, bubble, click, every, fade, glide, loop, mix, ring, room, scatter, strike, swell, tone
from audio.synth import wobble


# The plunger slides in with a squirt and a small slide whistle, and stops with a plip.
@effect("injection.mp3", within=0.8)
def injection():
    squirt = swell(air(glide(0.55, 2200, 4200), width=900), peak_at=0.6)
    whistle = fade(tone(wobble(glide(0.5, 520, 1150), rate=9, depth=0.015), (1, 0.12)), 0.08, 0.12)
    return mix((0, 0.5 * click(1500)), (0.03, 0.4 * squirt), (0.05, 0.3 * whistle), (0.58, 0.8 * bubble(900, 0.1)))


# The bag glugs, and drops patter down the line.
@effect("saline.mp3", within=3.0)
def drip():
    glugs = scatter(0.5, 4, lambda pitch: bubble(pitch, 0.15), (230, 380))
    drops = scatter(2.0, 7, lambda pitch: bubble(pitch, 0.09), (750, 1150), seed=3)
    trickle = swell(scatter(2.5, 90, lambda pitch: bubble(pitch, 0.03), (1200, 2800), seed=1), peak_at=0.3)
    return room(mix((0, glugs), (0.55, drops), (0, 0.12 * trickle)), wetness=0.3)


# One clear drop, landing when the picture's drop does.
@effect("liquid drop.mp3", within=1.0)
def ear_drop():
    squeeze = swell(air(glide(0.12, 900, 1400), width=500))
    return room(mix((0, 0.08 * squeeze), (0.19, 0.2 * click(2200, 0.01)), (0.2, bubble(820, 0.14))), 0.45, 0.3)


# A thick blob lands.
@effect("gel drop.mp3", within=0.29)
def gel_drop():
    blob = strike(tone(wobble(glide(0.24, 480, 210, 300, 420), rate=26, depth=0.1), (1, 0.45, 0.15)), attack=0.005)
    return mix((0, blob), (0, 0.3 * strike(air(glide(0.1, 1700, 600), width=900))))


# Three squelches from the tube. Each ends within 0.4 s, which is where the liver's tube is cut off.
@effect("cream.mp3", loops=True)
def cream():
    def squelch(seed, *pitches):
        paste = wobble(air(glide(0.38, *pitches), width=260, seed=seed), rate=31, depth=0.6)
        pockets = scatter(0.33, 16, lambda pitch: bubble(pitch, 0.03), (500, 1700), seed)
        return swell(mix((0, paste), (0, 0.7 * pockets)), peak_at=0.35)

    return loop(1.2, every(0.4, squelch(1, 450, 1200, 700), squelch(2, 1000, 500, 800), squelch(3, 550, 1300)))


# The last of a drink through a straw.
@effect("water suck.mp3", within=1.5)
def suction():
    straw = wobble(air(glide(1.25, 700, 1000, 2100), width=350), rate=23, depth=0.7)
    gurgle = scatter(1.15, 60, lambda pitch: bubble(pitch, 0.05), (300, 1100))
    return mix((0, fade(mix((0, 0.6 * straw), (0, gurgle)), 0.06, 0.25)), (1.22, bubble(620, 0.12)))


# Pss, pssssh.
@effect("spray.mp3", within=1.0)
def spray():
    def mist(seconds, seed):
        return fade(air(glide(seconds, 4000, 5200, 4600), width=3600, seed=seed), 0.015, 0.7 * seconds)

    return mix((0, 0.5 * ring(0.03, 900, 1500)), (0.01, 0.8 * mist(0.16, 0)), (0.22, mist(0.5, 1)))


# Soft cotton, to and fro.
@effect("cotton rub.mp3", loops=True, softer=2)
def cotton():
    def stroke(seed, *pitches):
        return swell(wobble(air(glide(0.4, *pitches), width=1100, seed=seed), rate=43, depth=0.2))

    strokes = every(0.375, stroke(0, 900, 1700), stroke(1, 1400, 700), stroke(2, 1000, 1800), stroke(3, 1300, 750))
    return loop(1.5, strokes)


# Crinkling paper wipes until the skin squeaks.
@effect("tissue.mp3")
def tissue():
    def wipe(seed, *pitches):
        crinkle = scatter(0.28, 26, lambda pitch: click(pitch, 0.008), (1800, 3600), seed)
        return swell(mix((0, air(glide(0.3, *pitches), width=2200, seed=seed)), (0, 0.7 * crinkle)), peak_at=0.3)

    squeak = swell(tone(wobble(glide(0.13, 1150, 1650), rate=60, depth=0.02), (1, 0.25)))
    wipes = every(0.3, wipe(0, 2200, 3400), wipe(1, 3000, 2000), wipe(2, 2300, 3600), wipe(3, 3100, 2100))
    return mix((0, wipes), (0.72, 0.2 * squeak), (1.05, 0.3 * squeak))
