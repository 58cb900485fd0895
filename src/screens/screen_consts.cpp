/*
 * Finds the slot of a state by comparing addresses against a handwritten list of slots; a slot
 * added to `ScreenConsts` has to be added to that list too, or its screen stays nameless.
 */
#include "screens/screen_consts.h"

namespace zubble {

std::string_view ScreenConsts::nameOf(const IState* state) const {
    const ScreenSlot* const slots[] = {&MENU_BACKGROUND,
                                       &INFO,
                                       &TELEPORT_INFO,
                                       &MAIN_MENU_SCREEN,
                                       &WORLD_SELECTION_SCREEN,
                                       &LEVEL_SELECTION_SCREEN,
                                       &GAME_SCREEN,
                                       &PAUSE_SCREEN,
                                       &LEVEL_COMPLETE_SCREEN,
                                       &LOADING_SCREEN,
                                       &SHOP_SCREEN,
                                       &POPUP};
    for (const ScreenSlot* slot : slots) {
        // An unfilled slot yields null, so without the check a null state would take that slot's
        // name.
        if (state && slot->get() == state) {
            return slot->name;
        }
    }
    return {};
}

} // namespace zubble
