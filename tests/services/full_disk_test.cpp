// A disk that fills up in the middle of writing a backup or an export: the operation fails, no
// partial file is left behind as if it were whole, the database stays sound and the program goes on.
#include "data/backup_restore.h"
#include "services/excel_export.h"

#include "support/register_sample.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace rolvane {
namespace {

const LocalDateTime kDiskFullNow{Date(2024, 5, 15), 13, 45, 30};

// Files of this process cannot grow past `bytes` while it lives: writes beyond fail with EFBIG, as
// on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST(FullDisk, BackupAndExportFailCleanlyAndTheStoreGoesOn) {
    testing::TempDatabase live;
    testing::fillRegisterSample(live.db());
    testing::TempDir target;
    const struct {
        const char* what;
        std::function<std::string()> write;
    } operations[] = {
        {"backup", [&] { return backupDatabase(live.db(), target.path().string(), kDiskFullNow); }},
        {"export", [&] { return exportExcel(live.db(), target.path().string(), Date(2024, 5, 15)); }},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.what);
        {
            const FileSizeLimit limit(2048);
            EXPECT_ANY_THROW(operation.write());
        }
        EXPECT_TRUE(std::filesystem::is_empty(target.path()));
        EXPECT_EQ(live->db().execAndGet("PRAGMA quick_check").getString(), "ok");
        EXPECT_NO_THROW(live->saveVehicle({std::nullopt, "88", "", "", true}));
        EXPECT_TRUE(std::filesystem::exists(operation.write()));
        std::filesystem::remove_all(target.path());
        std::filesystem::create_directory(target.path());
    }
}

} // namespace
} // namespace rolvane
