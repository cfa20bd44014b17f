#include "data/app_database.h"

#include "data/list_queries.h"
#include "data/reading_uses.h"
#include "data/schema.h"
#include "domain/errors.h"

#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <iostream>

namespace rolvane {

using namespace list_queries;

namespace {

std::function<std::string()>& supportFolderProvider() {
    static std::function<std::string()> provider;
    return provider;
}

int userVersion(SQLite::Database& db) {
    return db.execAndGet("PRAGMA user_version").getInt();
}

// Brings the file to the current version inside one exclusive transaction; a file already at the
// current version is not touched.
void prepareSchema(SQLite::Database& db) {
    if (userVersion(db) == AppDatabase::kSchemaVersion) {
        return;
    }
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::EXCLUSIVE);
    // Read again under the lock: another program starting at the same time may have brought the file
    // up while this one waited for it.
    const int version = userVersion(db);
    if (version == AppDatabase::kSchemaVersion) {
        return;
    }
    if (version == 0) {
        schema::create(db);
    } else if (version < AppDatabase::kSchemaVersion) {
        schema::upgrade(db, version);
    }
    db.exec("PRAGMA user_version = " + std::to_string(AppDatabase::kSchemaVersion));
    transaction.commit();
}

// The number of rows counted by `countSql`, the most that a read of those rows can return.
std::size_t rowCount(SQLite::Database& db, const char* countSql) {
    SQLite::Statement count(db, countSql);
    return std::size_t(AppDatabase::firstIntValue(count).value_or(0));
}

const char* const kDashboardSql =
    "SELECT t.*, i.vehicle_id, i.position, i.start_date, i.start_odometer,\n"
    "      v.unit_name,\n"
    "      (SELECT MAX(record_date) FROM meter_records WHERE vehicle_id=i.vehicle_id) latest_date,\n"
    "      (SELECT MAX(odometer) FROM meter_records WHERE vehicle_id=i.vehicle_id) latest_odometer\n"
    "      FROM tires t LEFT JOIN installations i ON i.tire_id=t.id AND i.end_date IS NULL\n"
    "      LEFT JOIN vehicles v ON v.id=i.vehicle_id ORDER BY t.number";

// A dashboard row carries the averaging period next to its columns.
class WithAverageMonths : public RowMap {
public:
    WithAverageMonths(const RowMap& row, std::int64_t averageMonths)
        : m_row(row), m_averageMonths(averageMonths) {}
    Value get(std::string_view column) const override {
        return column == "average_months" ? Value{m_averageMonths} : m_row.get(column);
    }

private:
    const RowMap& m_row;
    std::int64_t m_averageMonths;
};

} // namespace

AppDatabase::AppDatabase() = default;
AppDatabase::~AppDatabase() = default;

AppDatabase& AppDatabase::instance() {
    static AppDatabase shared;
    return shared;
}

void AppDatabase::setSupportFolderProvider(std::function<std::string()> provider) {
    supportFolderProvider() = std::move(provider);
}

std::string AppDatabase::defaultPath() {
    const auto& provider = supportFolderProvider();
    const std::filesystem::path folder = provider ? provider() : std::filesystem::current_path().string();
    return (folder / "Rolvane" / "rolvane.db").string();
}

void AppDatabase::open(const std::optional<std::string>& overridePath) {
    // Relative names and names starting with "file:" would be taken differently by SQLite.
    const std::filesystem::path path = std::filesystem::absolute(overridePath.value_or(defaultPath()));
    try {
        std::filesystem::create_directories(path.parent_path());
    } catch (const std::exception& error) {
        std::cerr << "rolvane: cannot create the database folder: " << error.what() << '\n';
        throw;
    }
    close();
    m_path = path.string();
    try {
        // The store is used from one thread only: no per-call locking of the connection.
        auto db = std::make_unique<SQLite::Database>(*m_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE |
                                                                  SQLite::OPEN_NOMUTEX);
        db->exec("PRAGMA foreign_keys = ON");
        db->setBusyTimeout(kBusyTimeoutMs);
        // Every reload reads the whole file: keep a large fleet's pages in memory between reloads
        // (SQLite's default is 2 MiB).
        db->exec("PRAGMA cache_size = -32768");
        prepareSchema(*db);
        schema::createLookupIndexes(*db);
        m_db = std::move(db);
    } catch (const std::exception& error) {
        std::cerr << "rolvane: cannot open the database " << *m_path << ": " << error.what() << '\n';
        throw;
    }
}

void AppDatabase::close() {
    m_db.reset();
}

std::string AppDatabase::location() const {
    return m_path.value_or(std::string());
}

SQLite::Database& AppDatabase::db() {
    if (!m_db) {
        throw StateError(kDatabaseClosedMessage);
    }
    return *m_db;
}

std::optional<std::int64_t> AppDatabase::firstIntValue(SQLite::Statement& query) {
    if (!query.executeStep() || query.getColumnCount() == 0) {
        return std::nullopt;
    }
    const SQLite::Column value = query.getColumn(0);
    if (!value.isInteger()) {
        return std::nullopt;
    }
    return value.getInt64();
}

std::optional<std::string> AppDatabase::storedSetting(const SettingDefinition& definition) {
    SQLite::Statement query(db(), "SELECT * FROM settings WHERE key=?");
    query.bind(1, definition.key);
    if (!query.executeStep()) {
        return std::nullopt;
    }
    return query.getColumn("value").getString();
}

int AppDatabase::setting(Setting setting) {
    const SettingDefinition& definition = definitionOf(setting);
    return settingValue(definition, storedSetting(definition));
}

std::vector<Vehicle> AppDatabase::vehicles() {
    return readRows<Vehicle>(db(), "SELECT * FROM vehicles ORDER BY active DESC, unit_name", 0);
}

std::vector<Tire> AppDatabase::tires() {
    return readRows<Tire>(db(), kTires + kTireOrder, rowCount(db(), "SELECT COUNT(*) FROM tires"));
}

std::vector<std::string> AppDatabase::tireBrandOptions() {
    SQLite::Statement query(db(), "SELECT name FROM tire_brand_options ORDER BY name COLLATE NOCASE");
    return collectRows<std::string>(query,
                                    [](const RowMap& row) { return column::requireText(row, "name"); });
}

std::vector<MeterRow> AppDatabase::meterRows() {
    // One snapshot for both reads, so that another program's write cannot fall between them.
    SQLite::Transaction snapshot(db(), SQLite::TransactionBehavior::DEFERRED);
    std::vector<MeterRow> rows = readRows<MeterRow>(db(), kMeterRows + kMeterRowOrder,
                                                    rowCount(db(), "SELECT COUNT(*) FROM meter_records"));
    const ReadingUses uses(readRows<InstallationEnds>(db(), kInstallationEnds + kInstallationEndOrder,
                                                      rowCount(db(), "SELECT COUNT(*) FROM installations")));
    snapshot.commit();
    for (MeterRow& row : rows) {
        uses.fill(row);
    }
    return rows;
}

std::vector<InstallationRow> AppDatabase::activeInstallations() {
    return readRows<InstallationRow>(
        db(), kInstallationRows + " WHERE i.end_date IS NULL" + kActiveInstallationOrder,
        rowCount(db(), "SELECT COUNT(*) FROM installations WHERE end_date IS NULL"));
}

std::vector<InstallationRow> AppDatabase::installationRows() {
    return readRows<InstallationRow>(db(), kInstallationRows + kInstallationRowOrder,
                                     rowCount(db(), "SELECT COUNT(*) FROM installations"));
}

std::vector<InspectionRow> AppDatabase::treadInspections() {
    return readRows<InspectionRow>(db(), kTreadInspections + kTreadInspectionOrder,
                                   rowCount(db(), "SELECT COUNT(*) FROM tread_inspections"));
}

std::vector<ReplacementRow> AppDatabase::replacementRecords() {
    return readRows<ReplacementRow>(db(), kReplacementRecords + kReplacementRecordOrder,
                                    rowCount(db(), "SELECT COUNT(*) FROM replacement_records"));
}

std::vector<DashboardRow> AppDatabase::dashboardRows() {
    const std::int64_t averageMonths = setting(Setting::averageMonths);
    SQLite::Statement query(db(), kDashboardSql);
    return collectRows<DashboardRow>(query, [&](const RowMap& row) {
        return recordFromRow<DashboardRow>(WithAverageMonths(row, averageMonths));
    });
}

} // namespace rolvane
