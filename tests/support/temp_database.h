#pragma once

#include "data/app_database.h"

#include <filesystem>
#include <string>

namespace rolvane::testing {

// A folder under the system's temporary directory, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// A fresh store opened on a new file in its own temporary folder.
class TempDatabase {
public:
    TempDatabase();
    AppDatabase& db() { return m_database; }
    AppDatabase* operator->() { return &m_database; }
    const TempDir& dir() const { return m_dir; }
    std::string filePath() const { return m_dir.file("rolvane.db"); }

private:
    TempDir m_dir;
    AppDatabase m_database;
};

} // namespace rolvane::testing
