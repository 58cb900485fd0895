#pragma once

#include "platform/storage/temp_folder.h"
#include "window/rehearsal.h"
#include "window/virtual_desktop.h"

#include <functional>

namespace zubble {

/// The real program in a window that fills a virtual desktop, with fresh storage, and a player who goes by what is on
/// the screen and so does not mind a slow machine. Whatever waits throws `std::runtime_error` when it does so in vain.
class WindowedGame {
public:
    /// The desktop must have the window's size, by default the rehearsal's; the rehearsal's stage is looked for in the
    /// middle of the window. Both must outlive the game.
    WindowedGame(VirtualDesktop& desktop, const Rehearsal& sights, const std::filesystem::path& dataFolder,
                 std::vector<std::string> environment, std::optional<glm::ivec2> windowSize = {});

    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    bool shows(const Sight& sight) const;

    /// With the mouse, from any menu.
    void enterFirstLevel();
    /// With the Escape key wherever that will do, from the level or any menu. Gives the exit code.
    int quit();

    const ChildProcess& process() const { return _process; }

private:
    enum class Input { ClickButton, Escape };

    struct Habit {
        const Sight& on;
        Input input;
    };

    /// Acts on whichever screen it sees, and again if that stays: a screen that is still entering takes no input.
    void follow(const std::vector<Habit>& habits, const std::string& goal, const std::function<bool()>& reached);

    VirtualDesktop& _desktop;
    const Rehearsal& _sights;
    /// Of the stage in the window.
    glm::ivec2 _corner;
    TempFolder _storage;
    ChildProcess _process;
};

} // namespace zubble
