#pragma once

#include "platform/display/display_object.h"

namespace zubble {

class GameObjectFactory;
class Settings;

/// The picture of a hint, already moving if it is one that moves. Its motion ends with it.
DisplayObjectPtr createHintPicture(Settings& settings, GameObjectFactory& factory, int hintId);

} // namespace zubble
