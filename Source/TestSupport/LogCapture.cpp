/*
 * Captures logged messages into one process-wide list through a dispatch callback. The constructor
 * installs the callback and the destructor removes it, and both clear the list, so a capture sees
 * only the messages logged while it lives.
 */
#include "TestSupport/LogCapture.hpp"

#include <easylogging++.h>

#include <algorithm>

namespace TestSupport {
namespace {

std::vector<std::string>& Captured()
{
    // This is a function-local static, shared by every LogCapture.
    static std::vector<std::string> messages;
    return messages;
}

std::string FromTag(const std::string& message)
{
    // The tags are tried in this order, and the message is cut at the first occurrence of the
    // first tag found; a message with none is kept whole.
    for (const char* tag : {" [I] ", " [W] ", " [E] "}) {
        if (const auto at = message.find(tag); at != std::string::npos) {
            return message.substr(at);
        }
    }
    return message;
}

class CaptureCallback : public el::LogDispatchCallback {
protected:
    void handle(const el::LogDispatchData* data) override
    {
        Captured().push_back(FromTag(data->logMessage()->message()));
    }
};

constexpr const char* kCallbackId = "TestSupportLogCapture";

} // namespace

LogCapture::LogCapture()
{
    Captured().clear();
    el::Helpers::installLogDispatchCallback<CaptureCallback>(kCallbackId);
}

LogCapture::~LogCapture()
{
    el::Helpers::uninstallLogDispatchCallback<CaptureCallback>(kCallbackId);
    Captured().clear();
}

std::vector<std::string> LogCapture::Messages() const
{
    return Captured();
}

bool LogCapture::Contains(const std::string& expected) const
{
    const auto& messages = Captured();
    return std::find(messages.begin(), messages.end(), expected) != messages.end();
}

} // namespace TestSupport
