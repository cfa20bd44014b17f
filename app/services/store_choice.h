#pragma once

// Which register the program has open: the file in the user's data folder, or a shared register on
// a PostgreSQL server, as the user's store config names it. Opening another one keeps the open one
// until the other is open, so a failed switch leaves the program where it was.

#include "data/store_config.h"

#include <memory>
#include <optional>
#include <string>

namespace rolvane {

class AppDatabase;
class ServerStore;
class Store;

class StoreChoice {
public:
    // `file` is the program's file store (opened here when chosen); `configPath` is the store config
    // in the user's config folder.
    StoreChoice(AppDatabase& file, std::string configPath);
    ~StoreChoice();
    StoreChoice(const StoreChoice&) = delete;
    StoreChoice& operator=(const StoreChoice&) = delete;

    // What the config names.
    const StoreConfig& config() const { return m_config; }
    // Opens what the config names; throws as that store's opening does (sql::ServerError for a server).
    Store& openConfigured(const std::optional<std::string>& password);
    // Opens the file store, without changing the config.
    Store& openFile();
    // Opens the register on the server, then makes it the configured one. Throws sql::ServerError.
    Store& switchToServer(const ServerAddress& address, const std::optional<std::string>& password);
    // Opens the file store and makes it the configured one.
    Store& switchToFile();
    // Copies the file store's register onto the empty register of the server (checked as a restore
    // checks a file), then switches to the server. A server holding a register is refused.
    Store& moveFileToServer(const ServerAddress& address, const std::optional<std::string>& password);

    // Connects to the server and disconnects; throws sql::ServerError naming the cause.
    static void testConnection(const ServerAddress& address, const std::optional<std::string>& password);

private:
    std::unique_ptr<ServerStore> openServer(const ServerAddress& address,
                                            const std::optional<std::string>& password);
    Store& useServer(std::unique_ptr<ServerStore> server);
    void remember(const StoreConfig& config);

    AppDatabase& m_file;
    std::string m_configPath;
    StoreConfig m_config;
    std::unique_ptr<ServerStore> m_server;
};

} // namespace rolvane
