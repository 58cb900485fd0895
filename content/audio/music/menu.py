"""Wagging Along: a whistled stroll in F major with a lazy swing. Form A A B A."""

from audio.score import Instrument, Section, Tune, on_first_beat, with_fill

BAND = {
    "whistle": Instrument(78, 0, reverb=0.25),
    "clarinet": Instrument(71, -1.5, pan=-0.25),
    "bells": Instrument(9, -9, pan=0.45, reverb=0.35),
    "ukulele": Instrument(24, -4, pan=0.3, lowest="C4", strum_seconds=0.009, gate=0.8),
    "piano": Instrument(0, -8, pan=-0.45, lowest="F3", gate=0.5),
    "bass": Instrument(32, -3.5, lowest="A1", gate=0.8, reverb=0.03),
    "brushes": Instrument(40, -8, reverb=0.1, is_kit=True),
}

HOOK = "C5 A4 C5 F5 - . A5! - | G5 E5 C#5 E5 - - . . | D5 A4 D5 F5 - . A5! - | G5 F5 Eb5 C5 - - . . |"
ASKING = HOOK + "D5 - F5 - Bb5! - A5 G5 | A5 - F5 C5 D5 F5 - . | B4 D5 F5 A5! - G5 - F5 | G5 - - - . E5 D5 B4"
ANSWERING = HOOK + "D5 - F5 - Bb5! - G5 F5 | A5 - F5 C5 D5 F#5 A5 . | G5 - D5 F5 E5 C5 D5 E5 | F5! - - - . . . ."
ASKING_CHORDS = "F | A7 | Dm | F7 | Bb | F Dm | G7 | C7"
ANSWERING_CHORDS = "F | A7 | Dm | F7 | Bb Bbm | F D7 | G7 C7 | F"

ECHOES = ". | . . . . . A5 C#6 E6 | . | . . . . . A5 C6 Eb6 | D6 . . . | . | . | . . . . C6 A5 F5 ."
COUNTER = """A3 - C4 - | C#4 - - . . E4 G4 E4 | F4 - D4 - | Eb4 - - . . A3 C4 Eb4 |
             D4 - Db4 - | C4 - A3 C4 | B3 - Bb3 - | A3 - C4 D4 F4 - . ."""

BRIDGE = """. D5 - D5 F5 - D5 Bb4 | D5 - - B4 - - Ab4 - | . C5 - C5 F5 - C5 A4 | C5 - - A4 - - F#4 - |
            G4 Bb4 D5 F5! - D5 Bb4 D5 | B4 D5 F5 G5! - F5 D5 B4 | C5 . C5 . D5 . D#5 . | E5! - . . . . . ."""
BRIDGE_BELLS = "F5 . . . | . . . . . . F5 Ab5 | A5 . . . | . . . . . . F#5 A5 | Bb5 . | B5 . | C6 . | . . C6 Bb5 G5 E5 D5 B4"

STRUM = "x - x! x? . x? x! x?"
GROOVE = "kick . snare+pedal snare? kick . snare+pedal snare?"
FILL = "kick . snare snare? snare,snare?,snare - midtom lotom"

TUNE = Tune(118, 4, BAND, swing=0.63, form=[
    Section(ASKING_CHORDS, whistle=ASKING, ukulele=STRUM, bass="1 . 5 . | 1 . 5 <", brushes=GROOVE),
    Section(ANSWERING_CHORDS, whistle=ANSWERING, bells=ECHOES, ukulele=STRUM, piano=". x . x",
            bass="1 . 5 . | 1 5 1 <", brushes=with_fill(GROOVE, FILL)),
    Section("Bb | Bdim | F | D7 | Gm7 | G7 | C7 | C7", clarinet=BRIDGE, bells=BRIDGE_BELLS,
            ukulele=with_fill("x? x x? x", "x! . . ."), piano=with_fill("x - . x . . . .", "x! . . ."),
            bass=with_fill("1 3 5 <", "1! . 1 3"),
            brushes=with_fill("ride+kick? . ride+pedal? ride? ride? . ride+pedal? ride?", "kick+slap! . block loblock")),
    Section(ANSWERING_CHORDS, whistle=ANSWERING, clarinet=COUNTER, bells=ECHOES, ukulele=STRUM, piano=". x . x",
            bass=with_fill("1 3 1 <", "1 5 1 v5"), brushes=(with_fill(GROOVE, FILL), on_first_beat("splash?"))),
])
