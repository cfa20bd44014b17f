#pragma once

#include <filesystem>

namespace rolvane::durable {

// Forces a newly written file and its name in the folder to the disk. Throws std::system_error.
void flushNewFile(const std::filesystem::path& file);
// Creates an empty file (or empties an existing one) to be written by a library that reports no cause
// of its own when it cannot. Throws std::system_error with the file system's error.
void createEmpty(const std::filesystem::path& file);
// Flushes a completely written temporary file, renames it over the target and flushes the folder, so
// that the target is either the old or the new file, never a part of one.
void replaceWith(const std::filesystem::path& temporary, const std::filesystem::path& target);
// The same for a target that must not exist yet: fails with EEXIST instead of replacing one.
void publishNew(const std::filesystem::path& temporary, const std::filesystem::path& target);
// A write that would take a file past the process's size limit fails (EFBIG) instead of killing the
// process with SIGXFSZ.
void failOversizedWrites();

} // namespace rolvane::durable
