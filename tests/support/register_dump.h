#pragma once

#include "data/sql/connection.h"

#include <string>

namespace rolvane::testing {

// Every row of the register's tables in id order, each value with its kind, read the same way from
// either engine: two stores hold the same register exactly when their dumps are equal.
std::string dumpRegister(sql::Connection& connection);

} // namespace rolvane::testing
