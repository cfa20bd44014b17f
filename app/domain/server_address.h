#pragma once

#include <string>

namespace rolvane {

// Where a shared register lies on a PostgreSQL server. The password is never part of it: libpq reads
// it from the user's password file (~/.pgpass), or the program asks for it and keeps it in memory.
struct ServerAddress {
    std::string host;
    int port = 5432;
    std::string database;
    std::string user;
    // libpq's sslmode: disable, prefer, require or verify-full.
    std::string tlsMode = "prefer";

    // "rolvane@db.example", as the program shows which register is open.
    std::string label() const { return user + "@" + host; }
    bool operator==(const ServerAddress&) const = default;
};

// Which register the program opens: the file in the user's data folder, or a shared one on a server.
struct StoreConfig {
    enum class Kind { file, server };
    Kind kind = Kind::file;
    ServerAddress server;

    bool operator==(const StoreConfig&) const = default;
};

} // namespace rolvane
