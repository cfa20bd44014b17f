#pragma once

#include "data/server_store.h"

#include <memory>
#include <string>

namespace rolvane::testing {

// A new, empty database on the throw-away PostgreSQL server that the test run started
// (pg_virtualenv sets PGHOST, PGPORT, PGUSER and PGPASSWORD), dropped on destruction.
class ServerDatabase {
public:
    ServerDatabase();
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    const ServerAddress& address() const { return m_address; }
    // A store opened on the database; each call opens another, as another desk would.
    std::unique_ptr<ServerStore> open() const;

private:
    ServerAddress m_address;
};

// The address of the server's maintenance database, where databases are made and dropped.
ServerAddress maintenanceAddress();

} // namespace rolvane::testing
