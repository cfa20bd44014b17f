/*
 * Reads and writes the key=value file that chooses between a file store and a server and holds the
 * server's connection settings. Reading is lenient: absent keys, lines without '=' and an unusable
 * port leave StoreConfig's own values. Writing refuses line breaks in values, writes a temporary
 * file beside the target, then replaces the target through durable::replaceWith.
 */
#include "data/store_config.h"

#include "data/durable_files.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace rolvane {

namespace {

const char* const kKindKey = "store";
const char* const kServerKind = "server";

std::map<std::string, std::string> readLines(const std::string& path) {
    std::map<std::string, std::string> values;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            // The text after the first '=' is kept whole, and a repeated key keeps its last value.
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

const std::string& requireOneLine(const std::string& text) {
    // A line break in a value would split it into extra lines when the file is read back.
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("a setting of the store holds a line break");
    }
    return text;
}

} // namespace

StoreConfig readStoreConfig(const std::string& path) {
    const auto values = readLines(path);
    const auto value = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    StoreConfig config;
    // Any value but "server", or none at all, selects the file store.
    config.kind = value(kKindKey) == kServerKind ? StoreConfig::Kind::server : StoreConfig::Kind::file;
    config.server.host = value("host");
    config.server.database = value("database");
    config.server.user = value("user");
    if (const std::string tls = value("tls"); !tls.empty()) {
        config.server.tlsMode = tls;
    }
    const std::string port = value("port");
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The port is accepted only when the whole text is a number from 1 to 65535; otherwise it is
    // left as it was.
    if (error == std::errc() && end == port.data() + port.size() && number > 0 && number < 65536) {
        config.server.port = number;
    }
    return config;
}

void writeStoreConfig(const std::string& path, const StoreConfig& config) {
    const std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::path temporary = target;
    temporary += ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << kKindKey << '=' << (config.kind == StoreConfig::Kind::server ? kServerKind : "file") << '\n'
             << "host=" << requireOneLine(config.server.host) << '\n'
             << "port=" << config.server.port << '\n'
             << "database=" << requireOneLine(config.server.database) << '\n'
             << "user=" << requireOneLine(config.server.user) << '\n'
             << "tls=" << requireOneLine(config.server.tlsMode) << '\n';
        // A failed flush throws with errno before the target is touched.
        if (!file.flush()) {
            throw std::system_error(errno, std::generic_category(), "write " + temporary.string());
        }
    }
    durable::replaceWith(temporary, target);
}

} // namespace rolvane
