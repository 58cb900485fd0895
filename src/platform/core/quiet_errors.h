#pragma once

namespace zubble {

/// Discards what is written to standard error for as long as it lives. The system's sound and display libraries
/// complain there about every device that they try in vain.
class QuietErrors {
public:
    QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors();

private:
    int _saved;
};

} // namespace zubble
