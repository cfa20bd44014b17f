// libFuzzer target: arbitrary bytes offered as a backup. Whatever the file holds, restore either
// refuses it or takes it, and the live store is afterwards open and readable.
#include "data/app_database.h"
#include "data/backup_restore.h"
#include "domain/errors.h"

#include <SQLiteCpp/Exception.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("rolvane-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rolvane;
    static AppDatabase live;
    if (!live.isOpen()) {
        live.open((workFolder() / "live.db").string());
    }
    const auto candidate = workFolder() / "candidate.db";
    std::ofstream(candidate, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        restoreDatabase(live, candidate.string(), {Date(2024, 1, 1), 0, 0, 0});
    } catch (const FormatError&) {
    } catch (const SQLite::Exception&) {
    }
    // Safety backups of accepted files would collide by name: clear them.
    for (const auto& entry : std::filesystem::directory_iterator(workFolder())) {
        if (entry.path().filename().string().starts_with("Rolvane_backup_")) {
            std::filesystem::remove(entry.path());
        }
    }
    if (!live.isOpen()) {
        std::abort();
    }
    live.vehicles();
    live.installationRows();
    return 0;
}
