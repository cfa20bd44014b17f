#pragma once

// Which register the program opens: the file in the user's data folder, or a shared register on a
// server. Kept in the user's own config folder, never in a register, and never with a password.

#include "domain/server_address.h"

#include <string>

namespace rolvane {

// The config at `path`; the file store when there is none or it cannot be read.
StoreConfig readStoreConfig(const std::string& path);
// Writes the config whole under a temporary name and renames it over `path`. Throws the file
// system's error; a text with a line break is refused (std::invalid_argument).
void writeStoreConfig(const std::string& path, const StoreConfig& config);

} // namespace rolvane
