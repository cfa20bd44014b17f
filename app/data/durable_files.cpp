/*
 * Forces written files and their folder entries to the disk with fsync, so that they outlast a
 * crash or a power loss. Both renaming functions flush the temporary file before the rename and
 * the folder after it: the new name never points at content still in memory, and the rename itself
 * is on the disk before they return.
 */
#include "data/durable_files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace rolvane::durable {

namespace {

// The errno of a failed open or fsync, 0 on success.
int syncPath(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    // errno is read before close, which could otherwise overwrite it.
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

void syncFile(const std::filesystem::path& file) {
    if (const int error = syncPath(file, O_RDONLY)) {
        throw std::system_error(error, std::generic_category(), file.string());
    }
}

void syncFolderOf(const std::filesystem::path& file) {
    // Made absolute first: for a bare name such as "a.db" parent_path would be empty and the open
    // would fail.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    const int error = syncPath(folder, O_RDONLY | O_DIRECTORY);
    // Some network and FUSE file systems cannot flush a folder; their entries are as safe as they get.
    if (error != 0 && error != EINVAL && error != ENOTSUP) {
        throw std::system_error(error, std::generic_category(), folder.string());
    }
}

} // namespace

void createEmpty(const std::filesystem::path& file) {
    // O_TRUNC empties an existing file; 0644 is the mode of a new one, before the umask.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    ::close(descriptor);
}

void flushNewFile(const std::filesystem::path& file) {
    syncFile(file);
    syncFolderOf(file);
}

void replaceWith(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    syncFile(temporary);
    std::filesystem::rename(temporary, target);
    syncFolderOf(target);
}

void publishNew(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    syncFile(temporary);
    // With RENAME_NOREPLACE the test for an existing target and the rename are one step.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        // Some network file systems cannot rename without replacing: check first there.
        if (error != EINVAL && error != ENOSYS) {
            throw std::system_error(error, std::generic_category(), target.string());
        }
        // Only reached where the file system refused the flag itself.
        if (std::filesystem::exists(target)) {
            throw std::system_error(EEXIST, std::generic_category(), target.string());
        }
        std::filesystem::rename(temporary, target);
    }
    syncFolderOf(target);
}

void failOversizedWrites() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace rolvane::durable
