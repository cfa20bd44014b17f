/*
 * Picks the backend for each test from ROLVANE_TEST_STORE. The value "server" makes a fresh
 * PostgreSQL database and opens a store on it; anything else, or no value, makes a temporary
 * SQLite file. m_store points at whichever store was made.
 */
#include "support/test_store.h"

#include <cstdlib>
#include <string_view>

namespace rolvane::testing {

bool TestStore::onServer() {
    const char* kind = std::getenv("ROLVANE_TEST_STORE");
    return kind && std::string_view(kind) == "server";
}

std::optional<std::string> TestStore::filePath() const {
    return m_file ? std::optional(m_file->filePath()) : std::nullopt;
}

TestStore::TestStore() {
    if (onServer()) {
        m_server = std::make_unique<ServerDatabase>();
        m_serverStore = m_server->open();
        m_store = m_serverStore.get();
    } else {
        m_file = std::make_unique<TempDatabase>();
        m_store = &m_file->db();
    }
}

} // namespace rolvane::testing
