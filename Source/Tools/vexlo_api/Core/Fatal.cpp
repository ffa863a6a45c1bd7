/*
 * ZENTOR_FATAL hands its message to the stored callback when one is set, then aborts the process.
 */
#include "vexlo_api/Core/Fatal.hpp"

#include <cstdlib>

namespace {
void (*fnZentorFatalCb)(const char*) = nullptr;
}

void ZENTOR_FATAL(const char* message)
{
    if (fnZentorFatalCb) {
        fnZentorFatalCb(message);
    }
    std::abort();
}

namespace VexloAPI {
void SetZentorFatalCallBack(void (*callback)(const char*))
{
    fnZentorFatalCb = callback;
}
} // namespace VexloAPI
