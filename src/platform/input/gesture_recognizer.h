#pragma once

#include "platform/display/display_object.h"

#include <vector>

namespace zubble {

/// Follows the fingers that come down on a display object or its children, apart from those on something that
/// `blocksGestures`. It forgets them when the object stops taking touches.
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

protected:
    struct Finger {
        int id;
        Point position;
    };

    explicit GestureRecognizer(DisplayObject& area);

    /// A finger has come or gone.
    virtual void restart(const std::vector<Finger>& fingers) = 0;
    /// A finger has moved. Distances are judged against the stage's width, so that they feel alike on every screen.
    virtual void follow(const std::vector<Finger>& fingers, double stageWidth) = 0;

private:
    void onTouch(DisplayObject& area, const Touch& touch);

    std::vector<Finger> _fingers;
    Scope _scope;
};

} // namespace zubble
