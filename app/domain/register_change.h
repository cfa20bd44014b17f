#pragma once

// What one committed write changed, as the lists read from the register must learn it: lists to read
// again whole, or just the rows the write touched. A program applies the change of its own write at
// once; on a register shared by several programs it also announces it, and the others apply it too.

#include "domain/date.h"
#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace rolvane {

// The lists a program reads from the register, as bits of RegisterChange::lists.
enum RegisterList : unsigned {
    vehicleList = 1u << 0,
    tireList = 1u << 1,
    brandList = 1u << 2,
    readingList = 1u << 3,
    mountedList = 1u << 4,
    installationList = 1u << 5,
    inspectionList = 1u << 6,
    replacementList = 1u << 7,
    settingValues = 1u << 8,
    everyList = (1u << 9) - 1,
    installationLists = mountedList | installationList,
};

struct RegisterChange {
    // Lists to read again whole.
    unsigned lists = 0;
    // Tires whose row changed.
    std::set<std::int64_t> tires;
    // The readings kept on these days.
    std::set<VehicleDay> readingDays;
    // Every installation, past and present, of these tires.
    std::set<std::int64_t> tireInstallations;
    // The inspection of a tire on a day.
    std::set<std::pair<std::int64_t, Date>> inspections;
    // Every inspection of these days (an inspection round).
    std::set<Date> inspectionDays;
    // New replacement records.
    std::set<std::int64_t> replacements;

    // Adds what `other` changed.
    void include(const RegisterChange& other);
    bool operator==(const RegisterChange&) const = default;
};

// The longest announcement a server carries.
inline constexpr std::size_t kMaxAnnouncementBytes = 7900;

// The change as a short text for the other programs. One that would be longer than
// kMaxAnnouncementBytes names the whole lists its rows belong to instead.
std::string announcementOf(const RegisterChange& change);
// The change an announcement names; nothing for a text that is not one.
std::optional<RegisterChange> changeOf(std::string_view announcement);

} // namespace rolvane
