#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace rolvane {

// Puts `fresh` in place of the rows of `rows` that `stale` selects, keeping the list in the strict
// total order `before`. Fresh rows that come back with a stale row's id are written where that row
// stands when they are still in order there, so that only rows that come or go shift the list,
// which on a large fleet holds tens of thousands of rows.
template <class Row, class Stale, class Before>
void replaceSortedRows(std::vector<Row>& rows, Stale stale, std::vector<Row> fresh, Before before) {
    std::vector<char> leaves(rows.size(), 0);
    std::vector<std::size_t> staleAt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (stale(rows[i])) {
            leaves[i] = 1;
            staleAt.push_back(i);
        }
    }
    std::vector<Row> arriving;
    std::vector<std::size_t> rewritten;
    for (Row& row : fresh) {
        const auto same = std::find_if(staleAt.begin(), staleAt.end(),
                                       [&](std::size_t i) { return leaves[i] && rows[i].id == row.id; });
        if (same == staleAt.end()) {
            arriving.push_back(std::move(row));
            continue;
        }
        rows[*same] = std::move(row);
        leaves[*same] = 0;
        rewritten.push_back(*same);
    }
    // The rows that stay were in order among themselves; the list is in order when each rewritten
    // row is in order with its staying neighbours. Otherwise the rewritten rows are placed anew.
    const auto inOrder = [&](std::size_t at) {
        for (std::size_t i = at; i-- > 0;) {
            if (!leaves[i]) {
                if (!before(rows[i], rows[at])) {
                    return false;
                }
                break;
            }
        }
        for (std::size_t i = at + 1; i < rows.size(); ++i) {
            if (!leaves[i]) {
                return before(rows[at], rows[i]);
            }
        }
        return true;
    };
    if (!std::all_of(rewritten.begin(), rewritten.end(), inOrder)) {
        for (const std::size_t i : rewritten) {
            leaves[i] = 1;
            arriving.push_back(std::move(rows[i]));
        }
    }
    if (std::find(leaves.begin(), leaves.end(), 1) != leaves.end()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!leaves[i]) {
                if (kept != i) {
                    rows[kept] = std::move(rows[i]);
                }
                ++kept;
            }
        }
        rows.erase(rows.begin() + std::ptrdiff_t(kept), rows.end());
    }
    // Merged in one pass: a batch brings hundreds of rows to a list of tens of thousands.
    std::sort(arriving.begin(), arriving.end(), before);
    const auto staying = std::ptrdiff_t(rows.size());
    rows.insert(rows.end(), std::make_move_iterator(arriving.begin()),
                std::make_move_iterator(arriving.end()));
    std::inplace_merge(rows.begin(), rows.begin() + staying, rows.end(), before);
}

} // namespace rolvane
