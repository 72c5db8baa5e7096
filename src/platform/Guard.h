#pragma once
#include <functional>

namespace plat {

// The last guard around every event: an error nothing trapped becomes a warning box and the window
// stays usable.
void guard(const std::function<void()>& handler);

}  // namespace plat
