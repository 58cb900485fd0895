/*
 * Keeps one backdrop behind changing menus. A request for another world puts its gradient on top
 * of the older ones and slides it over them, and they are dropped once it has arrived. Two bursts
 * of rays share one tick handler, which is registered while they show and removed after they have
 * faded. The fade has a scope of its own, so that a restart can cancel it alone.
 */
#include "screens/menu_background.h"

#include "world/assets_const.h"
#include "world/game_object_factory.h"

namespace zubble {

namespace {

constexpr int RAYS_IN_BURST = 24;
constexpr std::array BURST_RADIANS_PER_FRAME{0.004, 0.0025};
constexpr double BURST_FADE_SECONDS = 0.1;
constexpr double GRADIENT_SLIDE_SECONDS = 0.5;

QuadBatchPtr makeBurst(const Settings& settings) {
    const ImagePtr ray =
        Layout::pictureOfHeight(settings, AssetsConst::S_STAR_BEAM, settings.w(0.7), {.v = VAlign::Bottom});
    auto burst = std::make_shared<QuadBatch>();
    for (int step = 1; step <= RAYS_IN_BURST; ++step) {
        // One picture serves as a stamp: it is turned by a further 360 / 24 = 15 degrees and added
        // to the batch again. Its pivot is at its lower edge, so the rays spread from a common
        // point.
        ray->rotation = 2 * std::numbers::pi * step / RAYS_IN_BURST;
        burst->add(*ray);
    }
    burst->setPosition(settings.w(0.5), settings.h(0.75));
    return burst;
}

} // namespace

MenuBackground::MenuBackground(const ScreenContext& context)
    : ABaseScreen(context), _factory(context.factory), _gradients(root().add<Sprite>()) {
    // The gradients' sprite was added before the bursts, so a gradient that arrives later still
    // lies beneath the rays.
    for (QuadBatchPtr& burst : _bursts) {
        burst = makeBurst(_settings);
        root().addChild(burst);
    }
}

void MenuBackground::enter(VarsPtr vars) {
    enterWorld(FIRST_WORLD, false, std::move(vars));
}

void MenuBackground::enterWorld(int worldId, bool hideStar, VarsPtr vars) {
    // An empty `_worldShown` differs from every number, so the first call always slides a gradient
    // in.
    if (_worldShown != worldId) {
        _worldShown = worldId;
        slideInGradient(worldId);
    }
    if (hideStar) {
        stopStar();
    } else {
        startStar();
    }
    ABaseScreen::enter(std::move(vars));
}

bool MenuBackground::coversStage() const {
    // Child 0 is the oldest gradient. The very first one has y above 0 until it has arrived; later
    // the old one stays at the bottom until the new one covers it. Entering adds a gradient before
    // the base class is entered, so the child exists when isEntered() holds.
    return isEntered() && _gradients->getChildAt(0)->y <= 0;
}

void MenuBackground::slideInGradient(int worldId) {
    const QuadBatchPtr gradient = _factory.getBackgroundByWorldId(worldId);
    gradient->y = gradient->height();
    _gradients->addChild(gradient);

    // Removes what lies beneath the arrived gradient and leaves newer ones above it, which may
    // still be sliding.
    const auto dropCovered = [this, cover = gradient.get()] {
        while (_gradients->getChildIndex(*cover) > 0) {
            _gradients->removeChildAt(0);
        }
    };
    _tweens.to(gradient->scope, {{&gradient->y, 0}},
               {.seconds = GRADIENT_SLIDE_SECONDS, .ease = Ease::ExpoOut, .onComplete = dropCovered});
}

void MenuBackground::startStar() {
    // A fade that is still running must go first, or its completion would remove the turning that
    // is started below.
    _burstFade.reset();
    for (const QuadBatchPtr& burst : _bursts) {
        burst->alpha = 1;
    }
    _settings.runtime.ticks.add(_scope, this, &MenuBackground::turnBursts);
}

void MenuBackground::stopStar() {
    // The bursts go on turning until they have faded, and only then is the tick handler removed.
    _tweens.to(_burstFade, {{&_bursts[0]->alpha, 0}, {&_bursts[1]->alpha, 0}},
               {.seconds = BURST_FADE_SECONDS,
                .onComplete = [this] { _settings.runtime.ticks.remove(this, &MenuBackground::turnBursts); }});
}

void MenuBackground::turnBursts(double /*seconds*/) {
    for (std::size_t index = 0; index < _bursts.size(); ++index) {
        _bursts[index]->rotation += BURST_RADIANS_PER_FRAME[index];
    }
}

} // namespace zubble
