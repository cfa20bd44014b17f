#pragma once

// The register's tables on a PostgreSQL server, with the server's own record of their version.

#include "data/sql/connection.h"

namespace rolvane::server_schema {

// The version the server's tables are at; 0 for a database without the register.
int version(sql::Connection& connection);
// Inside the caller's write transaction: the tables of the current version, and the version record.
void create(sql::Connection& connection);
// Inside the caller's write transaction: brings tables of an older version to the current one.
void upgrade(sql::Connection& connection, int fromVersion);

} // namespace rolvane::server_schema
