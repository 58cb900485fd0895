#pragma once

#include "platform/core/scope.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace zubble {

/// A list of listeners that run synchronously, in the order in which they were added.
///
/// A listener may change the signal in any way, or destroy it: one that is removed does not run any more, and one
/// that is added first runs on the next dispatch. A listener given as an object and a method has that pair as its
/// identity, so adding it twice changes nothing. Any other listener is ended through its scope.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    void add(Scope& scope, Listener listener) { append(scope, std::move(listener), false); }

    /// The listener is removed just before it runs.
    void addOnce(Scope& scope, Listener listener) { append(scope, std::move(listener), true); }

    template <typename Object, typename Method>
    void add(Scope& scope, Object* object, Method method) {
        if (!has(object, method)) {
            add(scope, Bound<Object, Method>{object, method});
        }
    }

    template <typename Object, typename Method>
    void addOnce(Scope& scope, Object* object, Method method) {
        if (!has(object, method)) {
            addOnce(scope, Bound<Object, Method>{object, method});
        }
    }

    template <typename Object, typename Method>
    void remove(Object* object, Method method) {
        if (Slot* slot = find(Bound<Object, Method>{object, method})) {
            slot->removed = true;
        }
    }

    template <typename Object, typename Method>
    bool has(Object* object, Method method) const {
        return find(Bound<Object, Method>{object, method}) != nullptr;
    }

    void removeAll() {
        for (const auto& slot : slots()) {
            slot->removed = true;
        }
        _slots.reset();
    }

    std::size_t listenerCount() const {
        return std::count_if(slots().begin(), slots().end(), [](const auto& slot) { return slot->active(); });
    }

    void dispatch(Args... args) {
        // The list is replaced, never changed, so this copy stays whole whatever the listeners do to the signal.
        const auto snapshot = _slots;
        if (!snapshot) {
            return;
        }
        for (const auto& slot : *snapshot) {
            if (slot->active()) {
                slot->removed = slot->once;
                slot->listener(args...);
            }
        }
    }

private:
    struct Slot {
        Listener listener;
        Scope::Token token;
        bool once = false;
        bool removed = false;

        bool active() const { return !removed && token.alive(); }
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    template <typename Object, typename Method>
    struct Bound {
        Object* object;
        Method method;

        void operator()(Args... args) const { (object->*method)(args...); }
        bool operator==(const Bound&) const = default;
    };

    const Slots& slots() const {
        static const Slots none;
        return _slots ? *_slots : none;
    }

    template <typename Identity>
    Slot* find(const Identity& identity) const {
        for (const auto& slot : slots()) {
            const auto* held = slot->listener.template target<Identity>();
            if (slot->active() && held && *held == identity) {
                return slot.get();
            }
        }
        return nullptr;
    }

    void append(Scope& scope, Listener listener, bool once) {
        auto next = std::make_shared<Slots>();
        std::copy_if(slots().begin(), slots().end(), std::back_inserter(*next),
                     [](const auto& slot) { return slot->active(); });
        next->push_back(std::make_shared<Slot>(Slot{std::move(listener), scope.token(), once}));
        _slots = std::move(next);
    }

    std::shared_ptr<const Slots> _slots;
};

} // namespace zubble
