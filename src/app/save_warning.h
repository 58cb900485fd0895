#pragma once

#include "app/navigator.h"
#include "platform/core/scope.h"
#include "platform/storage/database.h"

#include <optional>

namespace zubble {

class IDataManager;
class LevelLifeCycle;
class Settings;

/// Tells the player, in the message popup and once a run, that progress cannot be saved, and why. The store goes on
/// trying with every save; this only makes sure that nobody plays on believing that it is kept.
///
/// The message waits until it interrupts nothing: no level in play or starting, no advert, no other message, and a
/// screen that has finished entering. Its OK button leaves the player where they were.
class SaveWarning {
public:
    /// All five outlive the warning.
    SaveWarning(Settings& settings, ScreenConsts& screens, Navigator& navigator, const LevelLifeCycle& lifeCycle,
                IDataManager& store);

    /// What the popup says for each fault.
    static std::string_view messageFor(DatabaseFault fault);

private:
    void saveFailed(DatabaseFault fault);
    void showWhenFree();
    bool isFree() const;

    Settings& _settings;
    ScreenConsts& _screens;
    Navigator& _navigator;
    const LevelLifeCycle& _lifeCycle;
    std::optional<DatabaseFault> _pending;
    Scope _scope;
    Scope _waiting;
};

} // namespace zubble
