/*
 * Turns finger events into `touched` signals. The hit test for a touch runs when the finger comes
 * down and fixes its receivers, from the object hit up to the stage; later phases go to that list
 * wherever the finger moves. Listeners may begin, capture or cancel touches in the middle of a
 * round, so a finger is held by shared pointer and its state changes before a signal goes out.
 */
#include "platform/display/stage.h"

namespace zubble {

void Stage::Finger::tell(Receiver& receiver, TouchPhase phase) const {
    if (phase != TouchPhase::Began && !receiver.following) {
        return;
    }
    const Touch touch{id, phase, position, receivers.front().object.lock(), blocksGestures};
    // Set before the dispatch, so that a capture or cancel made by the listener does not lift the
    // finger for this receiver twice.
    receiver.following = !touch.lifted();
    if (const auto object = receiver.object.lock()) {
        object->touched.dispatch(touch);
    }
}

void Stage::beginTouch(int id, Point position) {
    lift(id, TouchPhase::Cancelled);

    const auto finger = std::make_shared<Finger>(Finger{id, position});
    const DisplayObjectPtr hit = hitTest(position);
    for (DisplayObject* object = hit ? hit.get() : this; object; object = object->parent()) {
        finger->receivers.push_back({object->weak_from_this()});
        finger->blocksGestures |= object->blocksGestures;
    }
    _fingers[id] = finger;
    for (Receiver& receiver : finger->receivers) {
        // A listener may have lifted the finger already. The remaining receivers must not hear it
        // come down, as no lift would follow.
        if (finger->down) {
            finger->tell(receiver, TouchPhase::Began);
        }
    }
}

void Stage::moveTouch(int id, Point position) {
    if (const auto finger = find(id)) {
        finger->position = position;
        for (Receiver& receiver : finger->receivers) {
            finger->tell(receiver, TouchPhase::Moved);
        }
    }
}

void Stage::endTouch(int id, Point position) {
    if (const auto finger = find(id)) {
        finger->position = position;
        lift(id, TouchPhase::Ended);
    }
}

void Stage::cancelTouches() {
    while (!_fingers.empty()) {
        lift(_fingers.begin()->first, TouchPhase::Cancelled);
    }
}

void Stage::captureTouch(int id, const Sprite& owner) {
    if (const auto finger = find(id)) {
        for (Receiver& receiver : finger->receivers) {
            const auto object = receiver.object.lock();
            // `contains` is true for `owner` itself, hence the extra test: a button inside it
            // hears the cancel, while `owner` and its parents go on following.
            if (object && object.get() != &owner && owner.contains(*object)) {
                finger->tell(receiver, TouchPhase::Cancelled);
            }
        }
    }
}

bool Stage::showsHandCursorAt(Point position) {
    for (const DisplayObject* object = hitTest(position).get(); object; object = object->parent()) {
        if (object->useHandCursor) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Stage::Finger> Stage::find(int id) const {
    const auto entry = _fingers.find(id);
    return entry == _fingers.end() ? nullptr : entry->second;
}

void Stage::lift(int id, TouchPhase phase) {
    const auto finger = find(id);
    if (!finger) {
        return;
    }
    // Out of the map before anyone is told, so a touch that a listener begins with the same id is
    // not erased here.
    _fingers.erase(id);
    finger->down = false;

    // Settled before anyone hears it: a button that closes its screen must not turn the tap into a cancelled one.
    std::vector<TouchPhase> phases;
    for (const Receiver& receiver : finger->receivers) {
        phases.push_back(takesTouches(receiver.object.lock().get()) ? phase : TouchPhase::Cancelled);
    }
    for (std::size_t index = 0; index < phases.size(); ++index) {
        finger->tell(finger->receivers[index], phases[index]);
    }
}

// Climbs to this stage. An object that has been taken off it runs out of parents first, and the
// null gives false.
bool Stage::takesTouches(const DisplayObject* object) const {
    return object && object->visible && object->touchable && (object == this || takesTouches(object->parent()));
}

} // namespace zubble
