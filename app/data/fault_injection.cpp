/*
 * Keeps one process-wide hook, made on first use, empty until set.
 */
#include "data/fault_injection.h"

namespace rolvane::fault_injection {

std::function<void(std::string_view step)>& hook() {
    static std::function<void(std::string_view)> current;
    return current;
}

} // namespace rolvane::fault_injection
