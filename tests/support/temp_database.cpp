/*
 * Creates a uniquely named folder under the system temporary directory and removes it on
 * destruction; TempDatabase opens its store on a file inside that folder.
 */
#include "support/temp_database.h"

#include <random>

namespace rolvane::testing {

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    do {
        m_path = base / ("rolvane-test-" + std::to_string(random()));
    } while (std::filesystem::exists(m_path));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

TempDatabase::TempDatabase() {
    m_database.open(filePath());
}

} // namespace rolvane::testing
