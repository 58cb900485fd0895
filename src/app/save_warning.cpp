/*
 * Holds back a failed save's message until the player can read it undisturbed. The store's first
 * failure is remembered in `_pending` and starts a check on every tick; the first tick that finds
 * the game free ends the checks and opens the popup.
 */
#include "app/save_warning.h"

#include "app/level_life_cycle.h"
#include "model/data_manager.h"
#include "model/settings.h"
#include "screens/popup.h"

#include <array>

namespace zubble {

namespace {

struct FaultMessage {
    DatabaseFault fault;
    std::string_view text;
};

// Each fault needs a row here, because `messageFor` uses the search result without checking that
// one was found.
constexpr std::array<FaultMessage, 3> MESSAGES{{
    {DatabaseFault::NoRoom, "PROGRESS CANNOT\nBE SAVED:\nTHE DISK IS FULL"},
    {DatabaseFault::ReadOnly, "PROGRESS CANNOT\nBE SAVED:\nITS FILE IS READ-ONLY"},
    {DatabaseFault::Other, "PROGRESS CANNOT\nBE SAVED:\nITS FILE CANNOT BE WRITTEN"},
}};

} // namespace

SaveWarning::SaveWarning(Settings& settings, ScreenConsts& screens, Navigator& navigator,
                         const LevelLifeCycle& lifeCycle, IDataManager& store)
    : _settings(settings), _screens(screens), _navigator(navigator), _lifeCycle(lifeCycle) {
    // Heard once, so later failures neither replace the message nor repeat it.
    store.savingFailed.addOnce(_scope, this, &SaveWarning::saveFailed);
}

std::string_view SaveWarning::messageFor(DatabaseFault fault) {
    return std::ranges::find(MESSAGES, fault, &FaultMessage::fault)->text;
}

void SaveWarning::saveFailed(DatabaseFault fault) {
    _pending = fault;
    // A save fails in the middle of something, a purchase or a win, that must first come to its end.
    _settings.runtime.ticks.add(_waiting, [this](double) { showWhenFree(); });
}

void SaveWarning::showWhenFree() {
    if (!isFree()) {
        return;
    }
    _waiting.reset();
    // Taken as the OK button's target, so confirming returns to this same screen.
    AScreen& beneath = _navigator.currentScreen();
    _navigator.showMessage(
        {.text = std::string(messageFor(*_pending)), .ok = {.id = Actions::BACK, .target = &beneath}});
    _pending.reset();
}

bool SaveWarning::isFree() const {
    const bool inLevel = _navigator.isAt(_screens.GAME_SCREEN) || _navigator.isAt(_screens.LOADING_SCREEN);
    // The navigator's current screen is already the target during a transition, hence the separate
    // test that it has entered.
    return _screens.POPUP->isExited() && _navigator.currentScreen().isEntered() && !inLevel &&
           !_lifeCycle.showsAdvert();
}

} // namespace zubble
