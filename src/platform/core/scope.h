#pragma once

#include <memory>

namespace zubble {

/// Bounds the life of listeners, timers and tweens: each is started in a scope and never runs once that scope has
/// been reset or destroyed. Whoever owns what a callback touches owns its scope.
class Scope {
public:
    /// Tells whether the scope that it came from is still in the same life.
    class Token {
    public:
        bool alive() const { return _alive && *_alive; }

    private:
        friend class Scope;
        std::shared_ptr<const bool> _alive;
    };

    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { reset(); }

    /// Ends everything started so far, without completions. The scope can be used again at once.
    void reset() {
        if (_alive) {
            *_alive = false;
            _alive.reset();
        }
    }

    Token token() {
        if (!_alive) {
            _alive = std::make_shared<bool>(true);
        }
        Token token;
        token._alive = _alive;
        return token;
    }

private:
    std::shared_ptr<bool> _alive;
};

} // namespace zubble
