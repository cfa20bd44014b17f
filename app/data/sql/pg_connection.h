#pragma once

#include "data/sql/connection.h"
#include "domain/server_address.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pg_conn;

namespace rolvane::sql {

// SQLSTATE of a connection that could not be made.
inline const char* const kCannotConnectState = "08001";

// A failure of the server or of the connection to it. what() is the server's primary message or
// libpq's, never the statement or the connection's parameters; `sqlState` is the SQLSTATE code
// (kCannotConnectState when no connection could be made, empty when one broke).
class ServerError : public std::runtime_error {
public:
    ServerError(const std::string& message, std::string sqlState, bool needsPassword = false)
        : std::runtime_error(message), m_sqlState(std::move(sqlState)), m_needsPassword(needsPassword) {}
    const std::string& sqlState() const { return m_sqlState; }
    // The server asks for a password and none was given or found in the user's password file.
    bool needsPassword() const { return m_needsPassword; }
    // The connection is gone (the server stopped, the network failed).
    bool connectionLost() const {
        return m_sqlState.empty() || m_sqlState.starts_with("08") || m_sqlState.starts_with("57P");
    }

private:
    std::string m_sqlState;
    bool m_needsPassword;
};

// The register's statements on a PostgreSQL server through libpq. Writers are serialised as SQLite's
// BEGIN IMMEDIATE serialises them: a write transaction first takes one transaction-level advisory
// lock, so every read-then-write check still holds when it writes.
class PgConnection : public Connection {
public:
    // Connects; throws ServerError naming the cause.
    PgConnection(const ServerAddress& address, const std::optional<std::string>& password);
    ~PgConnection() override;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    std::unique_ptr<Statement> prepare(std::string_view sql, std::vector<Value> values) override;
    void begin(TransactionKind kind) override;
    void commit() override;
    void rollback() override;

    bool isConnected() const;
    // Runs statements without parameters (schema, LISTEN).
    void run(const std::string& sql);
    // The socket to watch for notifications, -1 without a connection.
    int socket() const;
    // The payloads of notifications that arrived on `channel` from other sessions.
    std::vector<std::string> takeNotifications();

private:
    pg_conn* m_connection = nullptr;
};

} // namespace rolvane::sql
