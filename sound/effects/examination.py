"""The instruments that look, listen and measure, and the lamp."""

from audio.effects import effect
from audio.soundfont import Instrument, phrase
from audio.synth import air, bubble, click, echo, fade, glide, loop, mix, ring, room, scatter, strike, swell, tone
from audio.synth import until, wobble


# Lub-dub, in time with the pulsing heart. The overtones carry it on a tablet's small speaker.
@effect("heart beat.mp3", loops=True)
def heartbeat():
    def thump(seconds, pitch):
        beat = tone(glide(seconds, 1.5 * pitch, pitch, 0.8 * pitch), (1, 0.9, 0.7, 0.45, 0.2))
        return strike(beat + 0.4 * air(glide(seconds, 260), width=200), attack=0.012)

    return loop(0.8, mix((0, thump(0.26, 72)), (0.27, 0.8 * thump(0.19, 92))))


# The x-ray hums and shimmers in slow waves.
@effect("x-ray.mp3", loops=True)
def x_ray():
    def wave(pitch):
        hum = tone(glide(0.9, 131), (0.6, 1, 0.6, 0.4, 0.2, 0.15))
        shimmer = tone(wobble(glide(0.9, pitch, 1.5 * pitch), rate=14, depth=0.02), (1, 0, 0.15))
        return swell(hum + 0.35 * shimmer + 0.15 * air(glide(0.9, 1500, 4000), width=700))

    return loop(1.0, mix((0, wave(523)), (0.5, wave(659))))


# The monitor's soft pip, while its pen scratches along.
@effect("ECG.mp3", loops=True)
def ecg():
    pip = fade(tone(glide(0.13, 880), (1, 0.15, 0.1)), attack=0.008, release=0.09)
    pen = swell(wobble(air(glide(0.3, 2600, 3400, 2400), width=1200), rate=17, depth=0.7))
    return loop(0.75, room(mix((0, pip), (0.1, 0.1 * pen)), seconds=0.4, wetness=0.25))


# One squeeze of the rubber bulb: a puff, the valve, and air drawn back in.
@effect("blood pressure check.mp3", within=1.0)
def pump():
    puff = swell(air(glide(0.22, 700, 1500, 1100), width=900), peak_at=0.3)
    rubber = swell(tone(glide(0.14, 260, 420), (1, 0.5, 0.3)))
    refill = swell(air(glide(0.24, 1900, 2700), width=700, seed=1))
    return mix((0, puff), (0.01, 0.2 * rubber), (0.22, 0.2 * click(900)), (0.25, 0.3 * refill))


# The soft camera tube slides down and arrives with a gulp.
@effect("suction put.mp3", within=1.0)
def camera_tube():
    slide = swell(wobble(air(glide(0.45, 1600, 500), width=260), rate=16, depth=0.5), peak_at=0.6)
    return room(mix((0, 0.6 * slide), (0.4, bubble(190, 0.16)), (0.55, 0.8 * bubble(290, 0.18))))


# The endoscope whirs out, focuses, and chimes that it is ready.
@effect("endoscopy machine put.mp3", within=1.5)
def endoscope():
    def servo(seconds, *pitches):
        return fade(wobble(tone(glide(seconds, *pitches), (1, 0.6, 0.7, 0.3, 0.3, 0.1)), 55, 0.4), 0.03, 0.05)

    whir = mix((0, servo(0.34, 240, 400, 430)), (0.38, servo(0.14, 420, 330)))
    ready = until(0.5, phrase(Instrument.VIBRAPHONE, "e' g'4", step=0.1))
    return mix((0, click(800)), (0.04, 0.45 * whir), (0.6, ready))


# The ultrasound wakes up: a watery whoosh with rising, echoing pulses.
@effect("sonography machine.mp3", within=1.2)
def ultrasound():
    pulse = swell(tone(glide(0.16, 392, 784), (1, 0.3)), peak_at=0.3)
    whoosh = swell(wobble(air(glide(1.0, 350, 900, 400), width=300), rate=4.5, depth=0.8), peak_at=0.35)
    return room(mix((0, 0.7 * whoosh), (0.03, echo(pulse, delay=0.22, strength=0.6))), seconds=0.15)


# One calm breath through the mask, in and out.
@effect("oxygen mask.mp3", within=4.0, softer=4)
def breath():
    def flow(seconds, seed, *pitches):
        throat = glide(seconds, *pitches)
        return air(throat, width=400, seed=seed) + 0.4 * air(2.6 * throat, width=1100, seed=seed + 1)

    breath_in, breath_out = swell(flow(1.1, 0, 800, 1250), peak_at=0.65), swell(flow(1.4, 2, 850, 480), peak_at=0.2)
    return mix((0, 0.8 * breath_in), (1.1, 0.15 * click(700)), (1.2, breath_out))


# The switch goes up and the lamp glows.
@effect("light on.mp3")
def light_on():
    glow = swell(tone(glide(0.3, 660, 988, 1047), (1, 0.3, 0.1)), peak_at=0.25)
    return room(mix((0, 0.6 * click(1300)), (0.045, click(1900)), (0.06, 0.22 * glow)))


# The switch goes down and the glow sinks.
@effect("light off.mp3")
def light_off():
    dusk = strike(tone(glide(0.4, 620, 330, 260), (1, 0.3, 0.1)), attack=0.02)
    return room(mix((0, 0.7 * click(1200)), (0.055, click(750, 0.04)), (0.07, 0.35 * dusk)))


# The lamp's arm swings over, ratchets, and settles.
@effect("light put.mp3", within=1.0)
def light_put():
    swing = swell(air(glide(0.3, 500, 1300), width=700), peak_at=0.6)
    ratchet = scatter(0.22, 6, click, (1500, 1700))
    return room(mix((0, 0.3 * swing), (0.03, 0.3 * ratchet), (0.28, ring(0.4, 262, 610, 1130, 1790))))
