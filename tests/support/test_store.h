#pragma once

#include "data/sql_store.h"
#include "support/server_database.h"
#include "support/temp_database.h"

#include <memory>

namespace rolvane::testing {

// The register a store test runs on: a new SQLite file, or, in the run on a PostgreSQL server
// (ROLVANE_TEST_STORE=server, set by the test run that starts the server), a new database there.
// The store's behaviour is the same on both, so the same tests hold on both.
class TestStore {
public:
    TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    static bool onServer();
    SqlStore& db() { return *m_store; }
    SqlStore* operator->() { return m_store; }
    // The SQLite file's path; nothing on a server.
    std::optional<std::string> filePath() const;

private:
    std::unique_ptr<TempDatabase> m_file;
    std::unique_ptr<ServerDatabase> m_server;
    // Closed before its database is dropped.
    std::unique_ptr<ServerStore> m_serverStore;
    SqlStore* m_store = nullptr;
};

} // namespace rolvane::testing
