#pragma once

#include "platform/core/signal.h"
#include "toolkit/util/identifiable.h"

#include <memory>
#include <string_view>

namespace zubble {

class DisplayObject;

namespace StateStatusConsts {

/// Reserved: nothing sets it.
inline constexpr std::string_view INITIAL = "initial";
/// Neither entered nor exited yet.
inline constexpr std::string_view PENDING = "pending";
inline constexpr std::string_view START_ENTER = "start_enter";
inline constexpr std::string_view IMMEDIATE_START_ENTER = "immediate_start_enter";
inline constexpr std::string_view ENTERED = "entered";
inline constexpr std::string_view IMMEDIATE_START_EXIT = "immediate_start_exit";
inline constexpr std::string_view START_EXIT = "start_exit";
inline constexpr std::string_view EXITED = "exited";

} // namespace StateStatusConsts

/// The parameters of an `enter` or `exit`. A screen that takes entry values of its own derives them from this and
/// reads them with `varsAs`.
struct StateVars {
    virtual ~StateVars() = default;

    /// Finish at once, without the animation.
    bool immediateResult = false;
    /// What a screen's transitions animate; the screen fills it in.
    DisplayObject* visual = nullptr;
};

/// Null stands for no parameters.
using VarsPtr = std::shared_ptr<StateVars>;

/// The parameters as `Vars`, or null when there are none or they are of another kind.
template <typename Vars>
Vars* varsAs(const VarsPtr& vars) {
    return dynamic_cast<Vars*>(vars.get());
}

/// Parameters that only ask to finish at once.
inline VarsPtr immediateVars() {
    auto vars = std::make_shared<StateVars>();
    vars->immediateResult = true;
    return vars;
}

/// Something that is entered and exited. Either may take time; its end is reported by a signal.
class IState : public IIdentifiable {
public:
    /// One of `StateStatusConsts`.
    virtual std::string_view status() const = 0;
    virtual void enter(VarsPtr vars = nullptr) = 0;
    virtual void exit(VarsPtr vars = nullptr) = 0;

    bool isEntered() const { return status() == StateStatusConsts::ENTERED; }
    bool isExited() const { return status() == StateStatusConsts::EXITED; }

    Signal<IState&> entered;
    Signal<IState&> exited;
};

/// A request to change to a state. The state is entered with `vars` and later exited with them.
struct ChangeStateData {
    IState* state = nullptr;
    VarsPtr vars;
};

} // namespace zubble
