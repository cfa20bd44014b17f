#include "data/sql_helpers.h"

namespace rolvane::sql {

void bindOptional(SQLite::Statement& statement, int index, const std::optional<std::int64_t>& value) {
    if (value) {
        statement.bind(index, *value);
    } else {
        statement.bind(index);
    }
}

void bindOptional(SQLite::Statement& statement, int index, const std::optional<double>& value) {
    if (value) {
        statement.bind(index, *value);
    } else {
        statement.bind(index);
    }
}

void bindOptional(SQLite::Statement& statement, int index, const std::optional<std::string>& value) {
    if (value) {
        statement.bind(index, *value);
    } else {
        statement.bind(index);
    }
}

std::string trim(const std::string& text) {
    static const std::string kIdeographicSpace = "\u3000";
    const auto isSpaceAt = [&](std::size_t at, std::size_t& width) {
        const unsigned char c = text[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            width = 1;
            return true;
        }
        if (text.compare(at, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
            width = kIdeographicSpace.size();
            return true;
        }
        return false;
    };
    std::size_t begin = 0;
    std::size_t width = 0;
    while (begin < text.size() && isSpaceAt(begin, width)) {
        begin += width;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back over one ASCII space or one ideographic space.
        if (isSpaceAt(end - 1, width) && width == 1) {
            --end;
        } else if (end - begin >= kIdeographicSpace.size() &&
                   text.compare(end - kIdeographicSpace.size(), kIdeographicSpace.size(),
                                kIdeographicSpace) == 0) {
            end -= kIdeographicSpace.size();
        } else {
            break;
        }
    }
    return text.substr(begin, end - begin);
}

} // namespace rolvane::sql
