"""Buttons, joysticks and rewards. Whatever has a pitch keeps to C major, which suits both tunes."""

from audio.effects import effect
from audio.sound import RATE
from audio.soundfont import Instrument, phrase
from audio.synth import bubble, click, echo, glide, loop, mix, ring, room, scatter, strike, swell, tone, until, wobble

AAC_FRAME = 1024 / RATE


# Picking up a tool: a round pop with a marimba note inside.
@effect("tap button.mp3")
def pick_up():
    return mix((0, bubble(420, 0.07)), (0.012, 0.7 * until(0.22, phrase(Instrument.MARIMBA, "g2", step=0.1))))


# A menu button: two quick wooden notes, the second higher.
@effect("Setting_Panel_Tap_Sound.mp3")
def menu_button():
    return mix((0, 0.3 * click(1400)), (0, until(0.3, phrase(Instrument.KALIMBA, "g c'3", step=0.06))))


# The play button hops twice on a spring.
@effect("play button.mp3", within=0.8)
def play_button():
    def boing(seconds, pitch):
        spring = wobble(glide(seconds, pitch, 1.9 * pitch, 2 * pitch, 2 * pitch), rate=19, depth=0.07)
        return strike(tone(spring, (1, 0.5, 0.25, 0.1)), attack=0.006)

    return room(mix((0, boing(0.35, 196)), (0.25, boing(0.45, 262))), seconds=0.1)


# A step is done: a celesta runs up a chord, and glitter falls.
@effect("tool_comlete_Particle_sound.mp3")
def step_done():
    glitter = scatter(0.5, 12, lambda pitch: ring(0.2, pitch), (4000, 7000))
    return mix((0, until(1.1, phrase(Instrument.CELESTA, "c' e' g' c''8", step=0.065))), (0.18, 0.07 * glitter))


# The scan has found everything: a little "ta-da" on xylophone and harp.
@effect("tool.mp3", within=1.2)
def scan_done():
    call = phrase(Instrument.XYLOPHONE, "g g g [c'e']2 g [c'e'g']5", step=0.09)
    return until(1.15, mix((0, call), (0.36, 0.6 * phrase(Instrument.HARP, "C E G c e [gc']9", step=0.045))))


# The lens glides on a small purring motor. It is silent at the join and whole frames long, since AAC cannot skip.
@effect("Joystick.m4a", loops=True, softer=4)
def joystick():
    def purr(*pitches):
        motor = tone(glide(23 * AAC_FRAME, *pitches), (1, 0.7, 0.5, 0.2, 0.1))
        return swell(wobble(motor, rate=28, depth=0.4))

    turns = mix((0, purr(180, 220, 196)), (12 * AAC_FRAME, purr(196, 247, 220)), (25 * AAC_FRAME, purr(220, 196, 175)))
    return loop(48 * AAC_FRAME, turns)


# Taking hold of the joystick: a rubber click and a rising chirp.
@effect("navigator button tap.mp3")
def joystick_grab():
    chirp = strike(tone(glide(0.16, 523, 784, 784, 784), (1, 0.2, 0.15)), attack=0.008)
    return room(mix((0, 0.7 * click(650, 0.04)), (0.03, chirp)))


# Searching the stomach: a sonar's ping and its echoes.
@effect("stomach_navigator button tap.mp3", loops=True, softer=4)
def sonar():
    ping = strike(tone(glide(0.4, 1060, 1047, 1040), (1, 0.1, 0.06)), attack=0.006)
    return loop(0.9, room(echo(ping, delay=0.225, strength=0.3), seconds=0.6, wetness=0.3))
