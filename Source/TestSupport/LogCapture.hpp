#pragma once

#include <string>
#include <vector>

namespace TestSupport {

// Records the messages written to the logging library while it is alive. Messages are kept from
// their level tag (" [I] ", " [W] ", " [E] ") onward, since the function signature before the tag
// is the compiler's text.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every message captured so far, each from its level tag onward.
    std::vector<std::string> Messages() const;
    // True when some captured message, from its tag onward, equals expected.
    bool Contains(const std::string& expected) const;
};

} // namespace TestSupport
