#pragma once

#include <functional>
#include <string_view>

namespace rolvane::fault_injection {

// Test seam: called with the name of each step of a file operation just before it runs ("backup",
// "safety-backup", "replace", "reopen", "put-back"); a hook that throws makes that step fail. Unset in
// the program.
std::function<void(std::string_view step)>& hook();

inline void reach(std::string_view step) {
    if (const auto& h = hook()) {
        h(step);
    }
}

} // namespace rolvane::fault_injection
