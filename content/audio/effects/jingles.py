"""The two endings of a level, played by the band."""

from audio import studio
from audio.score import Instrument, Section, Tune

# In C major at 0.6 seconds a beat, like the stars that land while it plays.
FANFARE = Tune(100, 4, form=[Section(
    "C C F G | C",
    trumpet="G4,C5,E5 G5!,.,E5 F5,A5,F5 G5,A5,B5 | C6! - . .",
    horns="E4,G4,C5 E5!,.,C5 C5,F5,C5 D5,F5,D5 | E5+G4! - . .",
    brass="x x,.,x x x,x,x | x! - . .",
    tuba="1 5 1 1 | 1! - . .",
    bells=". | C5,E5,G5,C6 E6,G6,C7,- - .",
    drums="kick+snare,snare?,snare? snare,.,snare? kick+snare,snare?,snare? snare,snare?,snare,snare,snare,snare! | kick+crash! . . .",
)], band={
    "trumpet": Instrument(56, 0, pan=0.15),
    "horns": Instrument(60, -4, pan=-0.3),
    "brass": Instrument(61, -5, pan=0.35, lowest="E3"),
    "tuba": Instrument(58, -5, lowest="C2", reverb=0.05),
    "bells": Instrument(9, -7, pan=-0.4, reverb=0.35),
    "drums": Instrument(0, -7, is_kit=True),
})

# A sigh down C minor, and a shrug from the bass.
NO_WIN = Tune(104, 4, form=[Section(
    "Cm Cm Fm G7 | Cm",
    trumpet="G4,Eb5 D5,C5 Ab4,F4 G4,D4 | Eb4 - . .",
    clarinet="Eb4 G4,Eb4 C4 B3 | G3 - . .",
    bassoon="C3 Bb2 Ab2 G2 | C3 -,G2 C2,. .",
    pizzicato="x . x x | x .,G3 C3 .",
)], band={
    "trumpet": Instrument(59, 0, pan=0.15, gate=0.95),
    "clarinet": Instrument(71, -4, pan=-0.3),
    "bassoon": Instrument(70, -3),
    "pizzicato": Instrument(45, -7, pan=0.35),
})


def fanfare(rng):
    return studio.record(rng, FANFARE)


def no_win(rng):
    return studio.record(rng, NO_WIN)
