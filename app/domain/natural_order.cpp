#include "domain/natural_order.h"

#include "domain/text_rules.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace rolvane {

namespace {

// A digit's value and length in bytes; `bytes` is 0 where there is no digit.
struct Digit {
    int value;
    std::size_t bytes;
};

// The digit at `at`, ASCII or full-width. ASCII bytes are taken as they are: the vehicle lists are
// sorted with this on every load.
Digit digitAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return {0, 0};
    }
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        return byte >= '0' && byte <= '9' ? Digit{byte - '0', 1} : Digit{0, 0};
    }
    const Utf8Character c = characterAt(text, at);
    const auto value = c.wellFormed ? digitValue(c.codePoint) : std::nullopt;
    return value ? Digit{*value, c.bytes} : Digit{0, 0};
}

// A run of digits from its first digit that is not a leading zero to its end.
struct Number {
    std::size_t firstSignificant;
    std::size_t end;
    std::size_t significantDigits;
};

Number numberAt(std::string_view text, std::size_t at) {
    Number number{at, at, 0};
    for (Digit digit = digitAt(text, at); digit.bytes > 0; digit = digitAt(text, number.end)) {
        if (number.significantDigits == 0 && digit.value == 0) {
            number.firstSignificant += digit.bytes;
        } else {
            ++number.significantDigits;
        }
        number.end += digit.bytes;
    }
    return number;
}

// Negative, zero or positive as the number `a` of `left` is below, equal to or above `b` of `right`.
int compareNumbers(std::string_view left, const Number& a, std::string_view right, const Number& b) {
    if (a.significantDigits != b.significantDigits) {
        return a.significantDigits < b.significantDigits ? -1 : 1;
    }
    for (std::size_t l = a.firstSignificant, r = b.firstSignificant; l < a.end;) {
        const Digit x = digitAt(left, l);
        const Digit y = digitAt(right, r);
        if (x.value != y.value) {
            return x.value < y.value ? -1 : 1;
        }
        l += x.bytes;
        r += y.bytes;
    }
    return 0;
}

// Negative, zero or positive as `left` comes before, with or after `right`, numbers by value.
int compareNaturally(std::string_view left, std::string_view right) {
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() && r < right.size()) {
        const Digit leftDigit = digitAt(left, l);
        const Digit rightDigit = digitAt(right, r);
        if (leftDigit.bytes > 0 && rightDigit.bytes > 0) {
            const Number a = numberAt(left, l);
            const Number b = numberAt(right, r);
            if (const int byValue = compareNumbers(left, a, right, b); byValue != 0) {
                return byValue;
            }
            l = a.end;
            r = b.end;
            continue;
        }
        // A digit against another character counts as its ASCII form, full-width or not: otherwise
        // "２号車" < "10号車" < "A1" < "２号車" and no sort could order them.
        const int a = leftDigit.bytes > 0 ? '0' + leftDigit.value : static_cast<unsigned char>(left[l]);
        const int b = rightDigit.bytes > 0 ? '0' + rightDigit.value : static_cast<unsigned char>(right[r]);
        if (a != b) {
            return a < b ? -1 : 1;
        }
        ++l;
        ++r;
    }
    return (l < left.size()) - (r < right.size());
}

// The place of each vehicle name of some rows in natural order. The sorts of whole lists compare
// these instead of the names: a large register holds 25,000 readings of a few hundred vehicles.
class NamePlaces {
public:
    template <typename Row> explicit NamePlaces(const std::vector<Row>& rows) {
        std::unordered_set<std::string_view> distinct;
        for (const Row& row : rows) {
            distinct.insert(row.unitName);
        }
        std::vector<std::string_view> names(distinct.begin(), distinct.end());
        std::sort(names.begin(), names.end(), naturalLess);
        for (std::size_t place = 0; place < names.size(); ++place) {
            m_places.emplace(names[place], place);
        }
    }
    std::size_t of(const std::string& name) const { return m_places.at(name); }

private:
    std::unordered_map<std::string, std::size_t> m_places;
};

// Sorts rows by a key made once for each row: the comparisons look at small keys, and each row
// moves once, straight to its place.
template <typename Row, typename KeyOf, typename Before>
void sortByKeys(std::vector<Row>& rows, KeyOf keyOf, Before before) {
    struct Keyed {
        decltype(keyOf(rows.front())) key;
        std::size_t row;
    };
    std::vector<Keyed> order;
    order.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        order.push_back({keyOf(rows[row]), row});
    }
    std::sort(order.begin(), order.end(),
              [&](const Keyed& a, const Keyed& b) { return before(a.key, b.key); });
    // Place p takes the row order[p].row: follow each cycle of that permutation once, marking each
    // place filled by pointing it at itself.
    for (std::size_t start = 0; start < rows.size(); ++start) {
        if (order[start].row == start) {
            continue;
        }
        Row first = std::move(rows[start]);
        std::size_t place = start;
        while (order[place].row != start) {
            const std::size_t from = order[place].row;
            rows[place] = std::move(rows[from]);
            order[place].row = place;
            place = from;
        }
        rows[place] = std::move(first);
        order[place].row = place;
    }
}

} // namespace

bool naturalLess(std::string_view left, std::string_view right) {
    const int natural = compareNaturally(left, right);
    return natural != 0 ? natural < 0 : left < right;
}

void putInVehicleOrder(std::vector<Vehicle>& vehicles) {
    std::stable_sort(vehicles.begin(), vehicles.end(), [](const Vehicle& a, const Vehicle& b) {
        if (a.active != b.active) {
            return a.active;
        }
        return naturalLess(a.unitName, b.unitName);
    });
}

bool shownBefore(const MeterRow& left, const MeterRow& right) {
    if (left.recordDate != right.recordDate) {
        return left.recordDate > right.recordDate;
    }
    if (left.unitName != right.unitName) {
        return naturalLess(left.unitName, right.unitName);
    }
    return left.vehicleId < right.vehicleId;
}

bool shownBefore(const InstallationRow& left, const InstallationRow& right) {
    if (left.unitName != right.unitName) {
        return naturalLess(left.unitName, right.unitName);
    }
    return std::tie(left.vehicleId, left.position) < std::tie(right.vehicleId, right.position);
}

void putInVehicleOrder(std::vector<MeterRow>& newestFirst) {
    struct Key {
        std::string_view date;
        std::size_t place;
        std::int64_t vehicleId;
    };
    const NamePlaces places(newestFirst);
    sortByKeys(
        newestFirst,
        [&](const MeterRow& row) {
            return Key{row.recordDate, places.of(row.unitName), row.vehicleId};
        },
        [](const Key& a, const Key& b) {
            if (a.date != b.date) {
                return a.date > b.date;
            }
            return std::tie(a.place, a.vehicleId) < std::tie(b.place, b.vehicleId);
        });
}

void putInVehicleOrder(std::vector<InstallationRow>& byVehicleAndPosition) {
    const NamePlaces places(byVehicleAndPosition);
    using Key = std::tuple<std::size_t, std::int64_t, std::string_view>;
    sortByKeys(
        byVehicleAndPosition,
        [&](const InstallationRow& row) { return Key(places.of(row.unitName), row.vehicleId, row.position); },
        std::less<Key>());
}

} // namespace rolvane
