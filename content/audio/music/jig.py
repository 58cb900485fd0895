"""Counting Sheep Jig: a skipping six-eight in D major, with a tiptoe part in B minor. Form A A B B C A A."""

from audio.score import Instrument, Section, Tune, on_first_beat, with_fill

BAND = {
    "ocarina": Instrument(79, 0, reverb=0.3, gate=0.8),
    "accordion": Instrument(21, 0, pan=-0.15, gate=0.85),
    "clarinet": Instrument(71, -5, pan=-0.3),
    "flute": Instrument(73, -4, pan=0.3, reverb=0.3),
    "bassoon": Instrument(70, 0.5, pan=-0.15, gate=0.65),
    "celesta": Instrument(8, -6, pan=0.4, reverb=0.35, gate=1),
    "pizzicato": Instrument(45, -5.5, pan=0.35, lowest="A3", reverb=0.25),
    "harp": Instrument(46, -7.5, pan=-0.5, lowest="E3", gate=1),
    "tuba": Instrument(58, -4.5, lowest="B1", gate=0.6, reverb=0.06),
    "drums": Instrument(0, -10, reverb=0.15, is_kit=True),
}

HOOK = "D5 - F#5 A5! - F#5 | B5 A5 G5 A5 - . | F#5 - D5 F#5 G5 A5 | E5 - C#5 A4 - . | D5 - F#5 A5! - F#5 |"
ASKING = HOOK + "B5 A5 B5 D6! - B5 | A5 F#5 D5 E5 G#5 B5 | A5 - - . . ."
ANSWERING = HOOK + "B5 A5 B5 D6! - B5 | A5 F#5 A5 G5 E5 C#5 | D5! - - . . ."
ASKING_CHORDS = "D | G D | D | A | D | G | D E7 | A7"
ANSWERING_CHORDS = "D | G D | D | A | D | G | D A7 | D"
COUNTER_START = "F#4 - - D4 - - | G4 - - F#4 - E4 | D4 - - A4 - - | A4 - - . E4 G4 | F#4 - - D4 - - | G4 - - B4 - G4 |"
ASKING_COUNTER = COUNTER_START + "F#4 - - G#4 - - | A4 - G4 F#4 - E4"
ANSWERING_COUNTER = COUNTER_START + "F#4 - - E4 - G4 | F#4 - A4 D5 - ."

DANCE_START = "B4 - B4 D5 - B4 | G5! - - D5 - B4 | A4 - A4 D5 - A4 | F#5! - - D5 - A4 | G4 B4 E5 G5 F#5 E5 |"
DANCE_ASKING = DANCE_START + "C#5 - E5 A5 - G5 | F#5 E5 D5 A4 - D5 | F#5 - - C5 - A4"
DANCE_ANSWERING = DANCE_START + "C#5 - E5 A5 - G5 | F#5 E5 D5 E5 D5 C#5 | D5! - - . . ."
DESCANT = "G5 - | B5 - - . A5 G5 | F#5 - | A5 - - . G5 F#5 | G5 B5 | A5 C#6 | D6 A5 | F#5 - - . . ."

TIPTOE = """B2 . D3 F#3 . B3 | A#3 . F#3 C#3 . . | B2 . D3 F#3 . B3 | D4! . B3 G3 . . |
            E3 . G3 B3 . G3 | D3 . F#3 B3 . F#3 | E3 G#3 B3 D4 . B3 | C#4! . A3 G3 F#3 E3"""
TWINKLES = ". | . . . . C#6 F#6 | . | . . . . D6 G6 | E6 . | D6 . | B5 G#5 | A5 C#6 E6 G6 E6 C#6"

SKIP = ". x? x . x? x"
BASS = "1 - . v5 - . | 1 - . 1 - ."
ARPEGGIO = "1 5 8 10 8 5"
GROOVE = "kick . tamb? tamb . tamb? | kick . tamb? tamb tamb? tamb?"
FILL = "kick snare? snare? snare midtom lotom"
MARCH = "kick+tamb? . snare? snare . snare? | kick+tamb? snare? snare? snare . kick?"

TUNE = Tune(112, 2, BAND, form=[
    Section(ASKING_CHORDS, ocarina=ASKING, pizzicato=SKIP, tuba=BASS, drums=GROOVE),
    Section(ANSWERING_CHORDS, ocarina=ANSWERING, celesta=ANSWERING, pizzicato=SKIP, tuba=BASS,
            drums=with_fill(GROOVE, FILL)),
    Section("G | G | D | D | Em | A7 | D | D7", accordion=DANCE_ASKING, harp=ARPEGGIO, tuba=BASS,
            drums=(MARCH, on_first_beat("triangle"))),
    Section("G | G | D | D | Em | A7 | D A7 | D", accordion=DANCE_ANSWERING, flute=DESCANT, harp=ARPEGGIO,
            tuba=BASS, drums=with_fill(MARCH, FILL)),
    Section("Bm | F#7 | Bm | G | Em | Bm | E7 | A7", bassoon=TIPTOE, celesta=TWINKLES, pizzicato="1 x",
            tuba="1? . . .", drums=with_fill("block . . loblock . block?", FILL)),
    Section(ASKING_CHORDS, ocarina=ASKING, clarinet=ASKING_COUNTER, pizzicato=SKIP, tuba=BASS,
            drums=(GROOVE, on_first_beat("splash?"))),
    Section(ANSWERING_CHORDS, ocarina=ANSWERING, celesta=ANSWERING, clarinet=ANSWERING_COUNTER, pizzicato=SKIP,
            harp=ARPEGGIO, tuba=BASS, drums=with_fill(MARCH, FILL)),
])
