/*
 * Turns a RegisterChange into the short text other programs receive, reads such a text back, and
 * merges changes. encode writes one "letter:items" part for each non-empty set, after an L part
 * that is always present. changeOf splits the text on ';' and ',' and hands each part to readPart,
 * which adds to a fresh change and refuses the whole text on any bad item. announcementOf names
 * whole lists instead when the text would exceed kMaxAnnouncementBytes.
 */
#include "domain/register_change.h"

#include <charconv>
#include <vector>

namespace rolvane {

namespace {

// One part per kind of row, "<letter>:<item>,<item>...", the parts separated by ";":
// L lists, T tires, D reading days (vehicle@date), I installations of tires, X inspections (tire@date),
// R replacements, Y days of inspections.
std::string encode(const RegisterChange& change) {
    // The L part is written even when lists is 0, so an encoded text is never empty and always
    // parses back; for example lists 0 with tires {3, 5} gives "L:0;T:3,5".
    std::string text = "L:" + std::to_string(change.lists);
    const auto part = [&](char letter, const auto& items, auto itemText) {
        // An empty set writes no part, because readPart refuses one with no items: "T:" splits
        // into one empty item, which is not a number.
        if (items.empty()) {
            return;
        }
        text += ';';
        text += letter;
        text += ':';
        bool first = true;
        for (const auto& item : items) {
            text += (first ? "" : ",") + itemText(item);
            first = false;
        }
    };
    const auto number = [](std::int64_t id) { return std::to_string(id); };
    part('T', change.tires, number);
    part('D', change.readingDays,
         [](const VehicleDay& day) { return std::to_string(day.vehicleId) + "@" + day.date.text(); });
    part('I', change.tireInstallations, number);
    part('X', change.inspections, [](const std::pair<std::int64_t, Date>& inspection) {
        return std::to_string(inspection.first) + "@" + inspection.second.text();
    });
    part('R', change.replacements, number);
    part('Y', change.inspectionDays, [](const Date& date) { return date.text(); });
    return text;
}

std::optional<std::int64_t> numberOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty text, a value out of range, or trailing characters such as "12x" all give nothing
    // rather than a partial number.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<std::int64_t, Date>> numberAtDate(std::string_view text) {
    // The id is the text before the first '@' and the date is everything after it; an exception
    // from Date::parse is caught, so a bad date only refuses the item.
    const auto at = text.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = numberOf(text.substr(0, at));
    if (!number) {
        return std::nullopt;
    }
    try {
        return std::make_pair(*number, Date::parse(std::string(text.substr(at + 1))));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty fields are kept: "a,,b" gives three parts, "a," gives "a" and "", and an empty text
    // gives one empty part.
    while (start <= text.size()) {
        const auto end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

bool readPart(RegisterChange& change, char letter, std::string_view items) {
    for (const std::string_view item : split(items, ',')) {
        // Y items are bare dates, D and X items are id@date, and every other letter takes plain
        // numbers; an unknown letter fails in the switch below.
        if (letter == 'Y') {
            try {
                change.inspectionDays.insert(Date::parse(std::string(item)));
            } catch (const std::exception&) {
                return false;
            }
            continue;
        }
        if (letter == 'D' || letter == 'X') {
            const auto pair = numberAtDate(item);
            if (!pair) {
                return false;
            }
            if (letter == 'D') {
                change.readingDays.insert({pair->first, pair->second});
            } else {
                change.inspections.insert(*pair);
            }
            continue;
        }
        const auto number = numberOf(item);
        if (!number) {
            return false;
        }
        switch (letter) {
        case 'L':
            // Bits outside everyList are dropped, so an announcement cannot name a list outside
            // RegisterList.
            change.lists |= unsigned(*number) & everyList;
            break;
        case 'T':
            change.tires.insert(*number);
            break;
        case 'I':
            change.tireInstallations.insert(*number);
            break;
        case 'R':
            change.replacements.insert(*number);
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::string announcementOf(const RegisterChange& change) {
    std::string text = encode(change);
    if (text.size() <= kMaxAnnouncementBytes) {
        return text;
    }
    // Too long: each non-empty row set is replaced by the list its rows belong to, and encode then
    // writes only the L part. Installations set both the mounted and installation bits, and
    // inspections and inspection days share inspectionList.
    RegisterChange whole;
    whole.lists = change.lists;
    whole.lists |= change.tires.empty() ? 0 : tireList;
    whole.lists |= change.readingDays.empty() ? 0 : readingList;
    whole.lists |= change.tireInstallations.empty() ? 0 : unsigned(installationLists);
    whole.lists |= change.inspections.empty() && change.inspectionDays.empty() ? 0 : inspectionList;
    whole.lists |= change.replacements.empty() ? 0 : replacementList;
    return encode(whole);
}

std::optional<RegisterChange> changeOf(std::string_view announcement) {
    RegisterChange change;
    for (const std::string_view part : split(announcement, ';')) {
        // Each part needs a letter and a colon, and one bad part refuses the whole text. A letter
        // may repeat and parts may come in any order, because readPart only adds to the sets.
        if (part.size() < 2 || part[1] != ':' || !readPart(change, part[0], part.substr(2))) {
            return std::nullopt;
        }
    }
    return change;
}

// The sets keep one copy of a row that both changes name.
void RegisterChange::include(const RegisterChange& other) {
    lists |= other.lists;
    tires.insert(other.tires.begin(), other.tires.end());
    readingDays.insert(other.readingDays.begin(), other.readingDays.end());
    tireInstallations.insert(other.tireInstallations.begin(), other.tireInstallations.end());
    inspections.insert(other.inspections.begin(), other.inspections.end());
    replacements.insert(other.replacements.begin(), other.replacements.end());
    inspectionDays.insert(other.inspectionDays.begin(), other.inspectionDays.end());
}

} // namespace rolvane
