#include "main/module_entry.h"

#include "main/rolvane_app.h"

#include <cstring>
#include <exception>
#include <string>

extern "C" __attribute__((visibility("default"))) void* rolvane_main(int argc, const char* const* argv,
                                                                     char* errorText, int errorCapacity) {
    try {
        return rolvane::startApplication(argc, argv);
    } catch (const std::exception& error) {
        if (errorText && errorCapacity > 0) {
            std::strncpy(errorText, error.what(), std::size_t(errorCapacity - 1));
            errorText[errorCapacity - 1] = '\0';
        }
        return nullptr;
    }
}
