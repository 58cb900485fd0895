/*
 * Registers the game's sounds from one constant table. `load` walks the table in order, derives a
 * registry key and an mp3 path under the `sounds` folder from each entry, and hands both to the
 * registry with the entry's kind.
 */
#include "services/sound_bundle.h"

#include "platform/audio/audio_registry.h"
#include "services/sound_consts.h"

namespace zubble::SoundBundle {
namespace {

using namespace SoundConsts;
using enum SoundKind;

struct Entry {
    SoundKind kind;
    std::string_view stem;
    /// 0 for a single sound, whose key is its stem.
    int variants = 0;
};

// A constant in `SoundConsts` is not enough to make a sound available: without a row here `load`
// does not register it.
constexpr Entry SOUNDS[] = {
    {Music, MENU_MUSIC},
    {Music, BACKGROUND_MUSIC, BACKGROUND_MUSIC_NUM},
    {Effect, VIEW_ROTATION_LEFT},
    {Effect, VIEW_ROTATION_RIGHT},
    {Effect, GO_LEFT_BTN},
    {Effect, GO_RIGHT_BTN},
    {Effect, ENTER_POWERUP},
    {Effect, EXIT_POWERUP},
    {Effect, USE_POWERUP},
    {Effect, STAR},
    {Effect, BUTTON},
    {Effect, BUTTON_PROHIB},
    {Effect, WIN_SOUND},
    {Effect, LOSE_SOUND},
    {Effect, WIN_MUSIC},
    {Effect, POWERUP_JUMP},
    {Effect, POWERUP_SAVE},
    {Effect, POWERUP_TELEPORT_END},
    {Effect, POWERUP_TELEPORT},
    {Effect, ON_PROHIBITED},
    {Effect, DRINK_JUICE},
    {Effect, GO_FRENZY},
    {Effect, SHEEP, SHEEP_NUM},
    {Effect, SHEEP_BLACK, SHEEP_BLACK_NUM},
    {Effect, DOG_HAU, DOG_HAU_NUM},
    {Effect, SPRING_BOUNCE, SPRING_BOUNCE_NUM},
    {Effect, DOG_ON_PROHIBITED, DOG_ON_PROHIBITED_NUM},
    {Effect, DOG_FALLING_DOWN, DOG_FALLING_DOWN_NUM},
    {Effect, NORMAL_BOUNCE, NORMAL_BOUNCE_NUM},
    {Effect, LIFE_LIMIT_BOUNCE, LIFE_LIMIT_BOUNCE_NUM},
    {Effect, DOG_WIN, DOG_WIN_NUM},
    {Effect, WIN, WIN_NUM},
};

} // namespace

void load(AudioRegistry& registry, const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "sounds";
    for (const Entry& entry : SOUNDS) {
        const std::string stem(entry.stem);
        // An entry with variants skips this branch and one without them skips the loop below, so
        // each entry takes one path.
        if (entry.variants == 0) {
            registry.load(stem, entry.kind, folder / (stem + ".mp3"));
        }
        for (int number = 0; number < entry.variants; ++number) {
            // The key and the file name differ by an underscore: "SHEEP" with number 1 has the key
            // "SHEEP001" and the file "SHEEP_001.mp3".
            registry.load(variant(stem, number), entry.kind, folder / (variant(stem + "_", number) + ".mp3"));
        }
    }
}

} // namespace zubble::SoundBundle
