"""Off the Lead: a bouncing ska in B flat major for horns, organ and xylophone. Form A A B C A."""

from audio.score import Instrument, Section, Tune, on_first_beat, with_fill

BAND = {
    "sax": Instrument(65, -1, pan=-0.15, gate=0.8),
    "trumpet": Instrument(56, -2, pan=0.2, gate=0.8),
    "trombone": Instrument(57, -5, pan=-0.35, gate=0.85),
    "xylophone": Instrument(13, -3, pan=0.3, gate=1),
    "organ": Instrument(17, -8, pan=-0.5, lowest="A3", gate=0.55),
    "guitar": Instrument(27, -7, pan=0.5, lowest="D4", strum_seconds=0.004, gate=0.45),
    "bass": Instrument(33, -3, lowest="G1", gate=0.8, reverb=0.03),
    "drums": Instrument(0, -6.5, reverb=0.08, is_kit=True),
}

HOOK = "F4 . Bb4 . D5! - C5 Bb4 | . D5 . Bb4 G4 - . . | G4 . C5 . Eb5! - D5 C5 | . Eb5 . C5 A4 - . . |"
ASKING = HOOK + "D5 D5 . F5! - D5 Bb4 . | B4 B4 . D5! - B4 G4 . | C5 - Eb5 - G4 A4 Bb4 C5 | - - A4 . F4 . . ."
ANSWERING = HOOK + "D5 D5 . F5! - D5 Bb4 Ab4 | G4 Bb4 . Eb5! - Db5 Bb4 . | D5 - F5 D5 C5 - A4 C5 | Bb4! . . Bb4! . . . ."
ASKING_CHORDS = "Bb | Gm | Cm | F7 | Bb | G7 | Cm | F7"
ANSWERING_CHORDS = "Bb | Gm | Cm | F7 | Bb Bb7 | Eb Edim | Bb F7 | Bb"
REPLIES = ". | . . . . . G5 Bb5 D6 | . | . . . . . F5 A5 C6 | D6 . . . | . | . | . . . . . F5,G5 Bb5 ."
COUNTER = """D4 - F4 D4 | Bb3 - - - . G3 A3 Bb3 | C4 - G3 C4 | A3 - - - . F3 G3 A3 |
             Bb3 - D4 - | Eb4 - E4 - | F4 - Eb4 - | D4! . . D4! . . . ."""

CHORUS = """G5! - - - - F5 Eb5 G5 | - F5 - - C5 - . . | F5! - - - - Eb5 D5 F5 | - D5 - - Bb4 - . . |
            Eb5 - G5 Eb5 - D5 C5 - | A4 - C5 F5 - Eb5 C5 - | D5 - - - F5 - - - | F#5! . F#5 . D5 . . ."""
CHORUS_HARMONY = """Bb4 - - - - Ab4 G4 Bb4 | - A4 - - F4 - . . | A4 - - - - G4 F4 A4 | - Bb4 - - G4 - . . |
                    G4 - C5 G4 - F4 Eb4 - | F4 - A4 C5 - A4 F4 - | F4 - - - Bb4 - - - | A4! . A4 . F#4 . . ."""

SOLO = """G5 D5 G5 A5 Bb5 . G5 . | A5 F#5 D5 F#5 A5,Bb5 A5 . . | G5 D5 G5 A5 Bb5 . D6 . | B5 G5 D5 G5 B5,C6 B5 . . |
          C6 G5 Eb5 G5 C6 . Eb6 . | C6 G5 E5 G5 Bb5,C6 Bb5 G5 E5 | F5 . A5 . C6 . Eb6 . | F6! . . . F6,Eb6 D6,C6 Bb5,A5 G5,F5"""

OFFBEATS = ". x . x . x . x"
WALK = "1 3 5 3 | 1 5 8 5"
GROOVE = "kick hat stick+kick hat kick hat stick+kick hat"
DRIVE = "kick hat snare hat kick hat snare open?"
FILL = "kick hat snare . snare,snare? snare hitom,midtom lotom"

TUNE = Tune(146, 4, BAND, swing=0.55, form=[
    Section(ASKING_CHORDS, sax=ASKING, guitar=OFFBEATS, bass=WALK, drums=GROOVE),
    Section(ANSWERING_CHORDS, sax=ANSWERING, xylophone=REPLIES, guitar=OFFBEATS, organ=OFFBEATS, bass=WALK,
            drums=with_fill(GROOVE, FILL)),
    Section("Eb | F | Dm | Gm | Cm | F7 | Bb | D7", trumpet=CHORUS, sax=CHORUS_HARMONY, guitar=OFFBEATS, organ="x -",
            bass="1 - 1 3 5 - 3 5", drums=(with_fill(DRIVE, FILL), on_first_beat("crash?"))),
    Section("Gm | D7 | Gm | G7 | Cm | C7 | F7 | F7", xylophone=SOLO, organ=with_fill(OFFBEATS, "x! . . ."),
            trombone="Bb3 - . . | A3 - . . | Bb3 - . . | B3 - . . | C4 - . . | E4 - . . | Eb4 - C4 - | A3! . . .",
            bass=with_fill("1 . 5 .", "1! . 1 3"), drums=with_fill(GROOVE, FILL)),
    Section(ANSWERING_CHORDS, sax=ANSWERING, trumpet=ANSWERING, trombone=COUNTER, xylophone=REPLIES, guitar=OFFBEATS,
            organ=OFFBEATS, bass=WALK, drums=(with_fill(DRIVE, FILL), on_first_beat("crash?"))),
])
