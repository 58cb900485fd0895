"""Every file of data/sounds: what it is made from, and how loud it should be in the game."""

from collections.abc import Callable
from dataclasses import dataclass
from functools import partial

from audio.effects import dog, interface, jingles, platforms, power_ups, sheep
from audio.music import calypso, hoedown, jig, menu, ska

# Loudness at the speakers, in LUFS. The music plays at full volume and no effect at more than half,
# so the music is mastered well under them.
MUSIC_LUFS = -28
EVENT = -20
DETAIL = -22
GENTLE = -26  # For what is heard all the time.
FAINT = -31.5  # As loud as a sound can be that is played at a twentieth of full volume.

MUSIC = {
    "MENU_MUSIC_000": menu.TUNE,
    "Background_000": hoedown.TUNE,
    "Background_001": calypso.TUNE,
    "Background_002": jig.TUNE,
    "Background_003": ska.TUNE,
}


@dataclass(frozen=True)
class Effect:
    recipe: Callable  # Makes the samples from a random generator.
    volume: float  # At which the game plays it, after the mixer's cap of 0.5.
    heard_lufs: float
    loops: bool = False


def _variants(stem, count, recipe, volume, heard_lufs):
    return {f"{stem}_{i:03}": Effect(partial(recipe, variant=i), volume, heard_lufs) for i in range(count)}


EFFECTS = {
    "BUTTON_000": Effect(interface.button, 0.5, GENTLE),
    "BUTTON_PROHIB_000": Effect(interface.refusal, 0.5, DETAIL),
    "GoLeftBtn": Effect(partial(interface.steer, note="E4"), 0.5, GENTLE),
    "GoRightBtn": Effect(partial(interface.steer, note="G4"), 0.5, GENTLE),
    "VIEW_ROTATION_LEFT_000": Effect(interface.turn_left, 0.05, FAINT),
    "VIEW_ROTATION_RIGHT_000": Effect(interface.turn_right, 0.05, FAINT),
    "ENTER_POWERUP": Effect(interface.panel_opens, 0.5, DETAIL),
    "EXIT_POWERUP": Effect(interface.panel_closes, 0.5, DETAIL),
    "Star": Effect(interface.stars_set_off, 0.2, DETAIL),
    **_variants("Star", 3, interface.star_lands, 0.2, EVENT),
    "TopMenu_ABC_SFX": Effect(interface.stamp, 0.5, EVENT),
    "TopMenu_ABC_Music": Effect(jingles.fanfare, 0.5, EVENT),
    "NoWin": Effect(jingles.no_win, 0.5, EVENT),
    "Use_powerup": Effect(power_ups.use, 0.5, EVENT),
    "PowerupJump": Effect(power_ups.jump, 0.5, EVENT),
    "PowerupSave": Effect(power_ups.save, 0.5, EVENT),
    "Teleport-1": Effect(power_ups.teleport_shimmer, 0.5, DETAIL, loops=True),
    "Save-1": Effect(power_ups.teleport_landing, 0.5, EVENT),
    "DrinkJuice": Effect(power_ups.drink, 0.5, EVENT),
    "GoFrenzy": Effect(power_ups.frenzy_run, 0.5, DETAIL),
    "NORMAL_BOUNCE_000": Effect(platforms.bounce, 0.5, GENTLE),
    **_variants("SPRING_BOUNCE", 3, platforms.spring, 0.3, DETAIL),
    **_variants("STONE", 3, platforms.stone, 0.5, DETAIL),
    "OnProhibited": Effect(platforms.deadly, 0.5, DETAIL),
    **_variants("SHEEP", 3, sheep.white, 0.5, EVENT),
    "SHEEP_BLACK_000": Effect(sheep.black, 0.5, EVENT),
    **_variants("Dog_Hau", 6, dog.greeting, 0.3, DETAIL),
    **_variants("Dog_Prohibited", 6, dog.whimper, 0.5, EVENT),
    **_variants("Dog_FlyDown", 2, dog.fall, 0.5, EVENT),
    **_variants("Dog_Win", 3, dog.cheer, 0.5, EVENT),
}
