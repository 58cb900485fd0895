#pragma once

#include "model/actions.h"
#include "model/settings.h"

namespace zubble {

/// The device's back key, as the game hears it: a request for "goback", which the game controller resolves for what
/// is shown at that moment.
class NativeButtonController {
public:
    explicit NativeButtonController(Settings& settings) : _settings(settings) {}

    void backKeyPressed() const { _settings.requestAction({.id = Actions::GO_BACK}); }

private:
    Settings& _settings;
};

} // namespace zubble
