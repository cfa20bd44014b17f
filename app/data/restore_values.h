#pragma once

// Values that the program's columns store and its reads accept, but that the program itself never
// writes: dates that roll over or carry more than the day, years far away, endless tread depths,
// flags other than 0 and 1, and ids and amounts with no room left for the next row or the totals.

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rolvane::restore_values {

// The largest id a restored row may hold: fifteen digits, far beyond the ids the program hands out,
// and leaving the rest of the 64-bit range for the rows still to come.
inline constexpr std::int64_t kLargestRestoredId = 999'999'999'999'999;

// The rows of a restore candidate as its copy stores them, table by table. Each check throws
// FormatError naming the table and row, except for a date text that is no date at all, which throws
// FormatError(kRestoreRejectedMessage).
class ValueCheck {
public:
    // The rows of `table` of the copy, in the order of its `key` column, with the program's `columns`
    // of that table: dates exactly YYYY-MM-DD, a real day of the years 1900 to 2200; tread depths
    // finite; flags 0 or 1; ids from 1 to kLargestRestoredId.
    void requireOwnValues(SQLite::Database& copy, const std::string& table,
                          const std::vector<std::string>& columns, const std::string& key);
    // After the last table: the amounts, distances and odometer values are small enough that no
    // total the program forms of them overflows. The row holding the largest is named.
    void requireRoomForTotals() const;

private:
    std::int64_t m_rows = 0;
    std::uint64_t m_largest = 0;
    std::string m_largestTable;
    std::int64_t m_largestRow = 0;
    std::string m_largestColumn;
};

} // namespace rolvane::restore_values
