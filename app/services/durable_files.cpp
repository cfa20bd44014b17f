/*
 * Makes file changes survive a crash by forcing them to disk. A new file is flushed together with
 * its folder entry. A replacement flushes the temporary file, renames it over the target, and then
 * flushes the folder.
 */
#include "services/durable_files.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace rolvane::durable {

namespace {

void syncPath(const std::filesystem::path& path, int flags) {
    // O_CLOEXEC keeps the descriptor from leaking into processes started by exec.
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
    const int result = ::fsync(descriptor);
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    ::close(descriptor);
    if (result != 0) {
        throw std::system_error(error, std::generic_category(), path.string());
    }
}

void syncFile(const std::filesystem::path& file) {
    syncPath(file, O_RDONLY);
}

void syncFolderOf(const std::filesystem::path& file) {
    syncPath(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
}

} // namespace

void flushNewFile(const std::filesystem::path& file) {
    syncFile(file);
    syncFolderOf(file);
}

void replaceWith(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    // The contents must be on disk before the rename makes them visible under the target's name.
    syncFile(temporary);
    std::filesystem::rename(temporary, target);
    // The rename lasts only once the folder's entry is flushed.
    syncFolderOf(target);
}

} // namespace rolvane::durable
