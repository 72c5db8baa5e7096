#pragma once
#include "Date.h"

namespace plat::Clock {

// Today's date: the system's unless a test or the driver pinned it. Nothing else reads the system clock.
Date today();
void setToday(const Date& date);

}  // namespace plat::Clock
