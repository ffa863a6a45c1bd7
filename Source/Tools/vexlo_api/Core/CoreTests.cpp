#include "vexlo_api/Core/Context.hpp"
