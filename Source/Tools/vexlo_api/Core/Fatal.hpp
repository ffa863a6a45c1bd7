#pragma once

// The last-resort hook for conditions our own code treats as impossible (an animation id missing
// from the engine tables, a layer constant the layer writer does not know, a value or name given
// twice in one enumeration's registration). Bad input never comes here: it throws a library
// exception instead.

// Passes the message to the callback set with VexloAPI::SetZentorFatalCallBack, if any, then ends
// the process. A callback may leave by throwing, so this is deliberately not noexcept.
[[noreturn]] void ZENTOR_FATAL(const char* message);

namespace VexloAPI {
// Stores the fatal-error callback, replacing any earlier one; null removes it.
void SetZentorFatalCallBack(void (*callback)(const char*));
} // namespace VexloAPI
