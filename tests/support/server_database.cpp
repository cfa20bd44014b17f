/*
 * Gives each test its own empty PostgreSQL database. The server address comes from PGHOST, PGPORT
 * and PGUSER, with local defaults. The constructor creates a randomly named database through the
 * maintenance database, and open() connects stores to it. The destructor drops the database WITH
 * (FORCE), so stores still connected to it do not block the drop.
 */
#include "support/server_database.h"

#include <cstdlib>
#include <random>

namespace rolvane::testing {

namespace {

std::string environment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so an empty PGPORT still gives 5432.
    return value && *value ? value : fallback;
}

std::string newDatabaseName() {
    std::random_device seed;
    // A random 32-bit number makes a clash between databases made at the same time unlikely, and
    // the name is only letters, digits and underscores, so CREATE DATABASE takes it unquoted.
    return "rolvane_test_" + std::to_string(std::uniform_int_distribution<std::uint32_t>()(seed));
}

} // namespace

ServerAddress maintenanceAddress() {
    ServerAddress address;
    address.host = environment("PGHOST", "localhost");
    address.port = std::stoi(environment("PGPORT", "5432"));
    address.user = environment("PGUSER", "postgres");
    address.database = "postgres";
    address.tlsMode = "disable";
    return address;
}

ServerDatabase::ServerDatabase() : m_address(maintenanceAddress()) {
    m_address.database = newDatabaseName();
    sql::PgConnection maintenance(maintenanceAddress(), std::nullopt);
    maintenance.run("CREATE DATABASE " + m_address.database);
}

ServerDatabase::~ServerDatabase() {
    try {
        sql::PgConnection maintenance(maintenanceAddress(), std::nullopt);
        maintenance.run("DROP DATABASE " + m_address.database + " WITH (FORCE)");
    } catch (...) {
        // The cluster goes away with the test run.
    }
}

std::unique_ptr<ServerStore> ServerDatabase::open() const {
    auto store = std::make_unique<ServerStore>();
    store->open(m_address, std::nullopt);
    return store;
}

} // namespace rolvane::testing
