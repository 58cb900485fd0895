"""Woolly Calypso: steel pans and marimba in C major. Form A A B A."""

from audio.score import Instrument, Section, Tune, on_first_beat, with_fill

BAND = {
    "pans": Instrument(114, 0, pan=0.1, gate=1),
    "flute": Instrument(73, -2.5, pan=-0.25, reverb=0.3),
    "marimba": Instrument(12, -5, pan=-0.45, lowest="F3", gate=1),
    "guitar": Instrument(27, -9, pan=0.5, lowest="B3", strum_seconds=0.005, gate=0.5),
    "bass": Instrument(33, -3.5, lowest="A1", gate=0.85, reverb=0.03),
    "drums": Instrument(0, -9, reverb=0.08, is_kit=True),
    "congas": Instrument(0, -10, pan=0.35, reverb=0.15, is_kit=True),
}

HOOK = "G5! - - E5 - - C5 D5 | E5 E5 . G5 - E5 C5 . | A5! - - F5 - - C5 D5 | F5 F5 . A5 - F5 D5 . |"
ASKING = HOOK + "G5! - - E5 - - C6 B5 | A5 - E5 G5 - E5 C#5 . | D5 F5 . A5 - F5 E5 F5 | D5 D5?,D5? D5?,D5? D5 . G4 B4 D5"
ANSWERING = HOOK + "G5! - - E5 - - G5 Bb5 | A5 - C6 Ab5 - F5 D5 . | E5 G5 . E5 D5 F5 . B4 | C5! . G4 C5! . . . ."
ASKING_CHORDS = "C | C | F | Dm | C | A7 | Dm | G7"
ANSWERING_CHORDS = "C | C | F | Dm | C C7 | F Fm | C G7 | C"
COUNTER = """. . C6 - B5 - G5 - | C6 - - - . . . . | . . C6 - D6 - C6 - | A5 - - - . . . . |
             . . C6 - E6 - - - | F6 - - - - - C6 - | C6 - - - B5 - D6 - | C6 - . . . G5 A5 B5"""

BRIDGE = """. C5 F5 G5 A5 - - C6 | - B5 - G5 D5 - - . | . B4 E5 F5 G5 - - B5 | - A5 - E5 C5 - - . |
            . D5 F5 A5 D6! - C6 A5 | C6 - A5 F#5 - D5 F#5 A5 | G5 - - - B5 - - - | D6! - . . . . . ."""
BRIDGE_REPLIES = """A4 . . . | . . . . . B4 D5 B4 | G4 . . . | . . . . . A4 C5 E5 |
                    F4+A4 . . . | F#4+A4 . . . | B4 B4 . B4 D5 D5 . D5 | F5! . . G4 A4 B4 D5 F5"""

RIPPLE = "1 . 5+8 1? . 3+5 . 5+8?"
SKANK = ". x . x,x? . x . x"
BASS = "1 - . 3 5 - . 3? | 1 - . 1 5 . 1 ."
GROOVE = ("kick . . stick kick . stick .", "shake shake?,shake? shake shake?,shake? shake shake?,shake? shake shake?")
TUMBAO = "mute? mute? conga . mute? bongo? tumba tumba | mute? bongo conga . lobongo bongo?,bongo? tumba ."
FILL = "timbale . timbale,timbale? timbale . timbale,timbale lotimbale lotimbale!"

TUNE = Tune(122, 4, BAND, form=[
    Section(ASKING_CHORDS, pans=ASKING, marimba=RIPPLE, bass=BASS, drums=GROOVE,
            congas="clave? . . clave? . . clave? . | . clave? clave? ."),
    Section(ANSWERING_CHORDS, pans=ANSWERING, marimba=RIPPLE, guitar=SKANK, bass=BASS, drums=GROOVE,
            congas=with_fill(TUMBAO, FILL)),
    Section("F | G | Em | Am | Dm | D7 | G | G7", flute=BRIDGE, pans=BRIDGE_REPLIES, guitar=SKANK,
            marimba="1 5 8 10 8? 5 8 5?", bass="1 - - 5 - - 8 5",
            drums=(*GROOVE, on_first_beat("splash?")), congas=with_fill(TUMBAO, FILL)),
    Section(ANSWERING_CHORDS, pans=ANSWERING, flute=COUNTER, marimba=RIPPLE, guitar=SKANK, bass=BASS,
            drums=(*GROOVE, on_first_beat("crash?")), congas=with_fill(TUMBAO, FILL)),
])
