/*
 * Chooses between the file store and a server store, and holds the open server store so that it
 * lives as long as this object. The config is read once at construction. It is rewritten through
 * remember only after the chosen store has opened. A new server store is opened fully before it
 * replaces the held one, and choosing the file drops the held server only once the file is open.
 */
#include "services/store_choice.h"

#include "data/app_database.h"
#include "data/backup_restore.h"
#include "data/server_store.h"

namespace rolvane {

StoreChoice::StoreChoice(AppDatabase& file, std::string configPath)
    : m_file(file), m_configPath(std::move(configPath)), m_config(readStoreConfig(m_configPath)) {}

StoreChoice::~StoreChoice() = default;

Store& StoreChoice::openConfigured(const std::optional<std::string>& password) {
    if (m_config.kind == StoreConfig::Kind::server) {
        return useServer(openServer(m_config.server, password));
    }
    return openFile();
}

Store& StoreChoice::openFile() {
    if (!m_file.isOpen()) {
        m_file.open();
        // Runs only when this call is the one that opens the file, so reopening an already open
        // file does not repeat it.
        removeInterruptedFiles(*m_file.path());
    }
    // Reset after the file is open, so a failed file opening keeps the server in use.
    m_server.reset();
    return m_file;
}

Store& StoreChoice::switchToServer(const ServerAddress& address, const std::optional<std::string>& password) {
    Store& server = useServer(openServer(address, password));
    // The config is written only after the open succeeded; a throwing open leaves both the held
    // store and the config unchanged.
    remember({StoreConfig::Kind::server, address});
    return server;
}

Store& StoreChoice::switchToFile() {
    Store& file = openFile();
    // Keeps the last server address in the config, so it is still at hand after switching back to
    // the file.
    remember({StoreConfig::Kind::file, m_config.server});
    return file;
}

Store& StoreChoice::moveFileToServer(const ServerAddress& address,
                                     const std::optional<std::string>& password) {
    if (!m_file.isOpen()) {
        m_file.open();
    }
    std::unique_ptr<ServerStore> server = openServer(address, password);
    // Runs before useServer, so a refused or failed move leaves the current store in use.
    server->moveInFrom(*m_file.path());
    Store& opened = useServer(std::move(server));
    remember({StoreConfig::Kind::server, address});
    return opened;
}

void StoreChoice::testConnection(const ServerAddress& address, const std::optional<std::string>& password) {
    // The constructor connects and the destructor at scope end disconnects; only a throw reaches
    // the caller.
    sql::PgConnection connection(address, password);
}

std::unique_ptr<ServerStore> StoreChoice::openServer(const ServerAddress& address,
                                                     const std::optional<std::string>& password) {
    auto server = std::make_unique<ServerStore>();
    server->open(address, password);
    return server;
}

Store& StoreChoice::useServer(std::unique_ptr<ServerStore> server) {
    m_server = std::move(server);
    return *m_server;
}

void StoreChoice::remember(const StoreConfig& config) {
    // m_config changes only if the write did not throw.
    writeStoreConfig(m_configPath, config);
    m_config = config;
}

} // namespace rolvane
