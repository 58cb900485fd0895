#pragma once

namespace zubble {

class DisplayObject;

/// What a logger offers: a display object to show its output on, and four levels that take any values.
template <typename Logger>
concept ILog = requires(Logger logger, DisplayObject& output) {
    logger.initialize(output);
    logger.debug("message %s", 1);
    logger.info("message %s", 1);
    logger.error("message %s", 1);
    logger.warn("message %s", 1);
};

/// The logging facade. Logging is off: it writes nothing. Failures go to `reportFailure`, not here.
struct Logg {
    static void initialize(DisplayObject&) {}
    static void debug(const auto&...) {}
    static void info(const auto&...) {}
    static void error(const auto&...) {}
    static void warn(const auto&...) {}
};

static_assert(ILog<Logg>);

} // namespace zubble
