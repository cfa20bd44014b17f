/*
 * Exports the C entry point the host resolves. It starts the application and returns its frame;
 * any exception becomes a NUL-terminated message in the caller's buffer and a null result.
 */
#include "main/module_entry.h"

#include "main/rolvane_app.h"

#include <cstring>
#include <exception>
#include <string>

namespace {

void writeFailure(const char* text, char* errorText, int errorCapacity) {
    if (errorText && errorCapacity > 0) {
        // Copies at most capacity − 1 bytes and then terminates by hand, because strncpy adds no
        // NUL when the text is longer. A capacity of 1 gives an empty string.
        std::strncpy(errorText, text, std::size_t(errorCapacity - 1));
        errorText[errorCapacity - 1] = '\0';
    }
}

} // namespace

// Nothing may escape into the host, which is not C++-aware at this boundary.
extern "C" __attribute__((visibility("default"))) void* rolvane_main(int argc, const char* const* argv,
                                                                     char* errorText, int errorCapacity) {
    try {
        return rolvane::startApplication(argc, argv);
    } catch (const std::exception& error) {
        writeFailure(error.what(), errorText, errorCapacity);
    } catch (...) {
        writeFailure("Unknown failure at start-up", errorText, errorCapacity);
    }
    return nullptr;
}
