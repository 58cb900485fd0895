#pragma once

#include "screens/base_screen.h"

namespace zubble {

/// The entry values of the message popup.
struct PopupVars : StateVars {
    /// When empty, the previous message stays.
    std::string msg;
    /// The popup sizes it and takes it over.
    DisplayObjectPtr icon;
    bool hideBack = false;
};

/// The game's one modal message box. Its two buttons send the actions that its opener gave them, and close it.
///
/// It blocks touches from the start of its show to the end of its hide, but a showing gives only one answer.
class Popup final : public ABaseScreen {
public:
    explicit Popup(const ScreenContext& context);

    /// Null stands for the default: back to the shop.
    void setOKButtonTarget(ActionPtr action);
    void setBackAction(ActionPtr action) override;

    /// Takes `PopupVars`.
    void enter(VarsPtr vars = nullptr) override;

    bool isBackButtonVisible() const { return backButton->clickArea().visible; }
    const std::string& message() const { return _message->text; }

    std::unique_ptr<Gpu2dButton> okButton;
    std::unique_ptr<Gpu2dButton> backButton;

private:
    void setTouchableOnEnter() override { root().touchable = true; }
    void setTouchableOnExit() override {}
    void setTouchableFinalizeExit() override { root().touchable = false; }

    std::unique_ptr<Gpu2dButton> addAnswerButton(Sprite& box, std::string_view picture);
    void arrangeButtons(bool withBack);
    void showIcon(const DisplayObjectPtr& icon);
    void answer(ActionPtr action);

    const ActionPtr _defaultAction;
    TextFieldPtr _message;
    SpritePtr _iconSlot;
};

} // namespace zubble
