#pragma once

#include <exception>

namespace rolvane {

// What a failure of the store's engine means for the user and what to do, as one Japanese sentence;
// null for a failure the user cannot act on (a refused constraint) or that is not the engine's.
const char* storeFailureExplanation(const std::exception& failure);

} // namespace rolvane
