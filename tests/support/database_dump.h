#pragma once

#include <map>
#include <string>
#include <vector>

namespace rolvane::testing {

// Everything a database file holds, for comparing two files: its user version and every row of
// every table, each row as the text of its values.
struct DatabaseDump {
    int userVersion = 0;
    std::map<std::string, std::vector<std::string>> tables;

    bool operator==(const DatabaseDump&) const = default;
};

DatabaseDump dumpDatabase(const std::string& path);

} // namespace rolvane::testing
