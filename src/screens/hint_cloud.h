#pragma once

#include "platform/display/sprite.h"
#include "platform/display/text_field.h"

namespace zubble {

class GameObjectFactory;
class Settings;

/// The tutorial's cloud over the right half of the stage, with one hint's picture and text.
class HintCloud final : public Sprite {
public:
    static constexpr double SHOW_SECONDS = 0.3;

    /// `room` is the part of the stage that the cloud may take. The cloud is as wide as room when room is high enough,
    /// and smaller and centred across it otherwise.
    HintCloud(Settings& settings, GameObjectFactory& factory, const Rect& room);

    /// Replaces whatever is shown and grows from nothing. An unknown id gives a picture without a text.
    void show(int hintId);
    void hide(double seconds);

private:
    void clear();

    Settings& _settings;
    GameObjectFactory& _factory;
    /// Of the cloud's picture, unscaled.
    Point _size;
    double _targetScale;
    TextFieldPtr _hintDescription;
    DisplayObjectPtr _picture;
};

} // namespace zubble
