#pragma once

// Every row of the register copied from one store's connection to another's, table by table in an
// order that keeps every reference whole: moving a file's register onto a server, writing a server's
// register into a backup file, and restoring a checked backup onto a server.

#include "data/sql/connection.h"

#include <vector>

namespace rolvane {

struct RegisterTable {
    const char* name;
    std::vector<const char*> columns;
};

// The program's tables at the current version with their columns; referenced tables come first.
const std::vector<RegisterTable>& registerTables();

// Inside the caller's transactions: empties the target's tables, then copies the source's rows of the
// register's columns into them, ids included.
void copyRegister(sql::Connection& source, sql::Connection& target);

// Whether the register's tables hold no vehicle, tire, reading, installation, purchase, brand option,
// inspection or replacement (settings do not count).
bool isEmptyRegister(sql::Connection& connection);

} // namespace rolvane
