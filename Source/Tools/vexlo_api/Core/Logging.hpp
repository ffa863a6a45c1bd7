#pragma once

#include <easylogging++.h>

// Every library log line goes to easylogging++'s "default" logger and starts with the writing
// function's full signature and a level tag; the message pieces follow with nothing between them.
#define VEXLO_LOG_INFO LOG(INFO) << __PRETTY_FUNCTION__ << " [I] "
#define VEXLO_LOG_WARNING LOG(WARNING) << __PRETTY_FUNCTION__ << " [W] "
#define VEXLO_LOG_ERROR LOG(ERROR) << __PRETTY_FUNCTION__ << " [E] "
