// Writes a generated fleet into a new database file for measuring the program at scale:
//   rolvane_fleet_generator --vehicles N --years Y --out FILE
//   rolvane_fleet_generator --scale small|typical|large|xlarge --out FILE
#include "data/app_database.h"
#include "fleet/generated_fleet.h"
#include "fleet/local_today.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

using namespace rolvane;

namespace {

int usage() {
    std::cerr
        << "usage: rolvane_fleet_generator (--vehicles N --years Y | --scale small|typical|large|xlarge)"
           " --out FILE [--today YYYY-MM-DD]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fleet::FleetScale scale;
    bool scaleGiven = false;
    std::string out;
    Date today = fleet::localToday();
    try {
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string_view option = argv[i];
            const std::string value = argv[i + 1];
            if (option == "--vehicles") {
                scale.vehicles = std::stoi(value);
                scaleGiven = true;
            } else if (option == "--years") {
                scale.years = std::stoi(value);
                scaleGiven = true;
            } else if (option == "--scale") {
                const auto named = fleet::namedScale(value);
                if (!named) {
                    return usage();
                }
                scale = *named;
                scaleGiven = true;
            } else if (option == "--out") {
                out = value;
            } else if (option == "--today") {
                today = Date::parse(value);
            } else {
                return usage();
            }
        }
    } catch (const std::exception&) {
        return usage();
    }
    if (argc % 2 == 0 || !scaleGiven || out.empty() || scale.vehicles < 1 || scale.years < 1) {
        return usage();
    }
    std::filesystem::remove(out);
    AppDatabase database;
    database.open(out);
    // Every public write is its own transaction; without waiting for the disk after each, a large
    // fleet takes seconds instead of minutes. The file is only trusted once the program has ended.
    database.db().exec("PRAGMA synchronous = OFF");
    database.db().exec("PRAGMA journal_mode = MEMORY");
    fleet::buildFleet(database, scale, today);
    database.close();
    std::cout << "wrote " << scale.vehicles << " vehicles over " << scale.years << " years to " << out
              << '\n';
    return 0;
}
