"""The tools that cut, grip and mend. All are toys: nothing may sound sharp or sore."""

from audio.effects import effect
from audio.soundfont import Instrument, phrase
from audio.synth import air, bubble, click, every, fade, glide, loop, mix, ring, room, scatter, strike, swell, tone
from audio.synth import until, wobble


# The blade draws its line like a small zip. It is restarted all along the cut, so it begins at once.
@effect("cutter.mp3")
def scalpel():
    zip_teeth = wobble(air(glide(0.3, 1900, 3300), width=1300), rate=70, depth=0.8)
    return fade(zip_teeth + 0.12 * tone(glide(0.3, 700, 1250), (1, 0.3)), attack=0.012, release=0.22)


# Snip, snip: the blades slide and meet.
@effect("Scissor cut.mp3")
def scissors():
    def snip(pitch):
        blades = swell(air(glide(0.1, 1.2 * pitch, 2.2 * pitch), width=1600), peak_at=0.8)
        return mix((0, 0.5 * blades), (0.09, click(0.6 * pitch)), (0.09, 0.3 * ring(0.12, pitch, 1.62 * pitch)))

    return room(mix((0, snip(2300)), (0.2, snip(2600))), wetness=0.1)


# The tongs lock with three clicks and a ring of steel.
@effect("scissor pick.mp3")
def tongs():
    ratchet = every(0.05, 0.6 * click(1100), 0.8 * click(1300), click(1550))
    return room(mix((0, ratchet), (0.1, 0.45 * ring(0.35, 1568, 2710, 4230))))


# The tweezers pinch, tug, and pluck it free.
@effect("plucker.mp3")
def tweezers():
    tug = swell(tone(glide(0.16, 300, 620), (1, 0.4, 0.2)), peak_at=0.8)
    pluck = until(0.35, phrase(Instrument.PIZZICATO, "c'2", step=0.15))
    return mix((0, 0.5 * click(2600, 0.02)), (0.03, 0.25 * tug), (0.18, 0.6 * bubble(700, 0.06)), (0.18, pluck))


# Metal drops into a steel dish and bounces to rest.
@effect("key put in plate.mp3")
def key_in_dish():
    def clink(pitch):
        return mix((0, ring(0.3, pitch, 1.48 * pitch, 2.31 * pitch)), (0, 0.5 * click(1800, 0.012)))

    bounces = [(0, 2350), (0.16, 2520), (0.27, 2350), (0.35, 2610), (0.4, 2400), (0.435, 2520)]
    key = mix(*((time, 0.72**n * clink(pitch)) for n, (time, pitch) in enumerate(bounces)))
    return room(mix((0, key), (0, 0.45 * ring(0.8, 784, 1290, 1930))))


# A germ plops into the dish and gives a silly squeak.
@effect("germs put in plate.mp3")
def germ_in_dish():
    plop = strike(tone(glide(0.14, 620, 170), (1, 0.4)), attack=0.003)
    squeak = swell(tone(wobble(glide(0.26, 900, 1450, 1250, 700), rate=22, depth=0.05), (1, 0.4, 0.2)), peak_at=0.25)
    return room(mix((0, plop), (0.01, 0.25 * ring(0.3, 700, 1170, 1810)), (0.13, 0.4 * squeak)))


# The new tube squeaks into place with a hollow "thoop".
@effect("pipe put.mp3")
def pipe():
    rubber = swell(wobble(tone(glide(0.16, 380, 560), (1, 0.6, 0.5, 0.2)), rate=48, depth=0.6))
    hollow = strike(tone(glide(0.3, 230, 349, 349, 349), (1, 0, 0.35, 0, 0.12)), attack=0.004)
    return room(mix((0, 0.25 * rubber), (0.15, hollow), (0.15, 0.4 * strike(air(glide(0.1, 700), width=500)))))


# The needle pops through, the thread is drawn after it, and twangs tight.
@effect("stitches.mp3", within=0.75)
def stitch():
    thread = swell(wobble(air(glide(0.4, 1200, 3200), width=500), rate=52, depth=0.6), peak_at=0.7)
    twang = until(0.22, phrase(Instrument.HARP, "a2", step=0.1))
    return mix((0, 0.7 * bubble(1100, 0.04)), (0.08, 0.5 * thread), (0.48, twang))


# The bandage rasps off its roll and is patted down.
@effect("bandage.mp3", within=1.2)
def bandage():
    rasp = scatter(0.7, 75, lambda pitch: click(pitch, 0.012), (900, 1900))
    cloth = air(glide(0.72, 1100, 2400), width=1400)
    pat = strike(air(glide(0.12, 420, 250), width=400) + tone(glide(0.12, 230, 150)), attack=0.004)
    return mix((0, fade(mix((0, 0.5 * rasp), (0, 0.4 * cloth)), 0.05, 0.15)), (0.76, 0.6 * pat), (0.92, 0.5 * pat))


# The clippers spin up, labour twice in the hair, and run down.
@effect("hair trimmer.mp3", within=2.2)
def clippers():
    speed = glide(2.15, 80, 150, 152, 150, 140, 142, 152, 151, 139, 143, 152, 150, 70)
    buzz = tone(speed, (0.7, 1, 0.8, 0.7, 0.5, 0.5, 0.3, 0.3, 0.2, 0.2, 0.12, 0.1))
    blades = air(glide(2.15, 3600), width=2400) * (1 + tone(speed))
    hair = swell(scatter(0.4, 30, lambda pitch: click(pitch, 0.008), (2200, 3600)))
    return mix((0, click(1000)), (0, fade(buzz + 0.12 * blades, 0.08, 0.25)), (0.55, 0.5 * hair), (1.2, 0.5 * hair))


# Pew-pew-pew. The liver's laser starts this a dozen times at once, so one alone has to be soft.
@effect("laser (2).mp3", loops=True, softer=4)
def laser():
    def pew(pitch):
        return swell(tone(glide(0.15, 2 * pitch, 1.2 * pitch, pitch), (1, 0.2, 0.1)), peak_at=0.15)

    return loop(0.45, every(0.15, pew(880), pew(1047), pew(784)))
