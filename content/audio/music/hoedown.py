"""Haystack Hoedown: banjo, harmonica and fiddle in G major. Form A A B C A, with a stop-time break."""

from audio.score import Instrument, Section, Tune, on_first_beat, with_fill

BAND = {
    "harmonica": Instrument(22, -1, pan=-0.15),
    "fiddle": Instrument(110, -2.5, pan=0.25),
    "lead_banjo": Instrument(105, -1, pan=0.1, gate=1),
    "banjo": Instrument(105, -8, pan=0.5, lowest="D3", gate=1),
    "guitar": Instrument(25, -6.5, pan=-0.5, lowest="G3", strum_seconds=0.007, gate=0.7),
    "bass": Instrument(32, -3, lowest="C2", gate=0.8, reverb=0.03),
    "drums": Instrument(40, -7.5, reverb=0.1, is_kit=True),
}

HOOK = "G4 B4 D5 D5 E5 D5 B4 D5 | G5! - D5 - B4 - . . | C5 E5 G5 G5 A5 G5 E5 C5 | D5! - B4 - G4 - . . |"
ASKING = HOOK + "G4 B4 D5 D5 E5 D5 B4 D5 | E5 G5 - E5 B4 - G4 - | A4 - C#5 E5 - C#5 A4 B4,C#5 | D5! - - - . . . ."
ANSWERING = HOOK + "E5 - G5 - A5! - G5 E5 | D5 - B4 D5 E5 - B4 G4 | A4 B4 C#5 E5 D5 C5 B4 A4 | G4! - - - . . . ."
ASKING_CHORDS = "G | G | C | G | G | Em | A7 | D7"
ANSWERING_CHORDS = "G | G | C | G | C | G Em | A7 D7 | G"
COUNTER = """B3 - D4 - | B3 - - - . D4 E4 F4 | E4 - G4 - | B3 - - - . B3 D4 B3 |
             C4 - E4 G4 | G4 - E4 - | E4 - F#4 - | B3 - . D5 E5 D5 B4 A4"""

CHORUS = """E5 - - G5 - - E5 D5 | C5 - E5 - G5 - A5 - | B5! - - G5 - - D5 E5 | D5 - - - . B4 C5 D5 |
            E5 - - G5 - - E5 D5 | C#5 - E5 - G5 - A5 G5 | F#5 - A5 - F#5 - E5 - | D5 - - - . . . ."""
CHORUS_HARMONY = """C5 - - E5 - - C5 B4 | G4 - C5 - E5 - E5 - | G5 - - D5 - - B4 C5 | B4 - - - . G4 A4 B4 |
                    C5 - - E5 - - C5 B4 | A4 - C#5 - E5 - E5 E5 | D5 - F#5 - D5 - C5 - | A4 - - - . . . ."""

BREAK = """. E4,G4 B4 G4,B4 E5 B4 G4 E4 | . | . E4,G4 C5 G4,C5 E5 C5 G4 E4 | . |
           . D4,G4 B4 G4,B4 D5 B4 G4 B4 | . C#4,E4 A4 E4,A4 C#5 A4 E5 C#5 | D5 A4,D5 F#5 D5 E5 D5,C5 A4 F#4 | D4! . D4 . E4 . F#4 ."""
BREAK_REPLIES = ". | . G5 - E5 D5 B4 D5 E5 | . | . G5 - E5 D5 C5 D5 E5 | . | . | . | ."

ROLL = "1 5?,8 10 1?,5 8? 10,5? 8 5?"
CHOP = ". x . x"
BASS = "1 . v5 . | 1 . v5 <"
TRAIN = "kick snare? slap snare? kick snare?,snare? slap snare?"
FILL = "kick snare? slap snare?,snare snare,snare slap midtom lotom"
HOOVES = "kick+block . loblock block,block? kick+block . loblock ."

TUNE = Tune(132, 4, BAND, form=[
    Section(ASKING_CHORDS, harmonica=ASKING, guitar=CHOP, bass=BASS, drums=(HOOVES, ". tamb? . tamb?")),
    Section(ANSWERING_CHORDS, harmonica=ANSWERING, banjo=ROLL, guitar=CHOP, bass=BASS, drums=with_fill(TRAIN, FILL)),
    Section("C | C | G | G7 | C | A7 | D | D7", fiddle=CHORUS, harmonica=CHORUS_HARMONY, banjo=ROLL,
            guitar="x? - x! x? x? - x! x?", bass="1 . 5 . | 1 3 5 3",
            drums=(with_fill(TRAIN, FILL), on_first_beat("crash?"))),
    Section("Em | Em | C | C | G | A7 | D7 | D7", lead_banjo=BREAK, harmonica=BREAK_REPLIES,
            guitar="x! . . . | . x . x", bass="1! . . v5 | 1 . v5 .", drums=with_fill(HOOVES, FILL)),
    Section(ANSWERING_CHORDS, harmonica=ANSWERING, fiddle=COUNTER, banjo=ROLL, guitar=CHOP, bass=BASS,
            drums=(with_fill(TRAIN, FILL), on_first_beat("crash?"))),
])
