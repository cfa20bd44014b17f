#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rolvane {

// Puts `fresh` in place of the rows of `rows` that `stale` selects, keeping the list in the strict
// total order `before`. A fresh row that takes the place of the stale row with its id (between the
// same neighbours) is written where that row stands; only rows that come or go shift the list, which
// on a large fleet holds tens of thousands of rows.
template <class Row, class Stale, class Before>
void replaceSortedRows(std::vector<Row>& rows, Stale stale, std::vector<Row> fresh, Before before) {
    std::vector<std::size_t> staleAt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (stale(rows[i])) {
            staleAt.push_back(i);
        }
    }
    const auto isStale = [&](std::size_t i) { return std::binary_search(staleAt.begin(), staleAt.end(), i); };
    const auto fitsAt = [&](std::size_t i, const Row& row) {
        const bool afterPrevious = i == 0 || (!isStale(i - 1) && before(rows[i - 1], row));
        const bool beforeNext = i + 1 == rows.size() || (!isStale(i + 1) && before(row, rows[i + 1]));
        return afterPrevious && beforeNext;
    };
    std::vector<Row> arriving;
    for (Row& row : fresh) {
        const auto same =
            std::find_if(staleAt.begin(), staleAt.end(), [&](std::size_t i) { return rows[i].id == row.id; });
        if (same != staleAt.end() && fitsAt(*same, row)) {
            rows[*same] = std::move(row);
            staleAt.erase(same);
        } else {
            arriving.push_back(std::move(row));
        }
    }
    if (!staleAt.empty()) {
        std::size_t kept = staleAt.front();
        auto next = staleAt.begin();
        for (std::size_t i = staleAt.front(); i < rows.size(); ++i) {
            if (next != staleAt.end() && *next == i) {
                ++next;
                continue;
            }
            rows[kept++] = std::move(rows[i]);
        }
        rows.erase(rows.begin() + std::ptrdiff_t(kept), rows.end());
    }
    for (Row& row : arriving) {
        rows.insert(std::upper_bound(rows.begin(), rows.end(), row, before), std::move(row));
    }
}

} // namespace rolvane
