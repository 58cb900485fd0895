#pragma once

#include "screens/base_screen.h"
#include "toolkit/button/container_button.h"

namespace zubble {

struct GameDataVO;

/// The switches for music and for sound effects, in the top right corner. The main menu and the pause screen each
/// move the one visual into themselves. Make it after the store has loaded, and enter it once.
class SoundsButtons final : public ABaseScreen {
public:
    explicit SoundsButtons(const ScreenContext& context);

private:
    void addSwitch(std::string_view actionId, std::string_view onPicture, std::string_view offPicture,
                   const GameDataVO& muted);

    std::vector<std::unique_ptr<ContainerGpu2dButton>> _switches;
};

} // namespace zubble
