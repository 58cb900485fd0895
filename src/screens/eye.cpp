/*
 * Plays the blink clip in a loop: its completion pauses it and starts a random timer, which plays
 * it again, until `sleep()` cancels the timer and takes the clip off the frame clock.
 */
#include "screens/eye.h"

#include "model/settings.h"
#include "platform/display/stage.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

namespace zubble {

namespace {

constexpr double MAX_WAIT_MILLISECONDS = 10000;

} // namespace

Eye::Eye(Settings& settings, const Spot& spot, Point areaSize)
    : FrameClip(settings.creator->getTextures(AssetsConst::S_SHEEP_EYE)), _settings(settings) {
    scaleToWidth(spot.width * areaSize.x);
    Layout::place(*this, {.at = Point{spot.x, spot.y} * areaSize, .v = VAlign::Bottom});
    rotation = spot.degrees * Settings::radFactor;
    completed.add(scope, this, &Eye::waitForNextBlink);
}

void Eye::wake() {
    _wait.reset();
    play();
    _settings.stage->frameClock.add(self());
}

void Eye::sleep() {
    // A pending wait would otherwise call `play()` on the sleeping clip.
    _wait.reset();
    stop();
    _settings.stage->frameClock.remove(self());
}

void Eye::waitForNextBlink() {
    pause();
    Runtime& runtime = _settings.runtime;
    // A draw of 0.25 waits 2500 milliseconds.
    runtime.timers.after(_wait, runtime.random.next() * MAX_WAIT_MILLISECONDS, [this] { play(); });
}

// Needs a `shared_ptr` that already owns the eye, so it cannot be called from the constructor.
FrameClipPtr Eye::self() {
    return std::static_pointer_cast<FrameClip>(shared_from_this());
}

} // namespace zubble
