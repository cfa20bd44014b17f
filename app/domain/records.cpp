/*
 * Turns the tire enumerations into their stored names and their Japanese labels, and turns stored
 * names back into values. Each switch handles its last enumerator by breaking out to a single
 * return after the switch, so a value that matches no case gets that same text. The reverse
 * lookups all use byName, which walks the kAll arrays.
 */
#include "domain/records.h"

#include "domain/errors.h"

namespace rolvane {

namespace {

// Compares the whole name of each value in array order, so "Summer" or "summer " does not match;
// the names are distinct, which makes tireKindByName(name(k)) give back k for every value.
template <typename Enum, std::size_t N>
Enum byName(std::string_view wanted, const std::array<Enum, N>& values) {
    for (Enum value : values) {
        if (name(value) == wanted) {
            return value;
        }
    }
    // The thrown message quotes the text that was looked for, whatever it is.
    throw ArgumentError("Invalid argument (name): No enum value with that name: \"" + std::string(wanted) +
                        "\"");
}

} // namespace

std::string_view name(TireKind kind) {
    switch (kind) {
    case TireKind::summer:
        return "summer";
    case TireKind::winter:
        return "winter";
    case TireKind::other:
        break;
    }
    // Reached by TireKind::other and by any value that no case matches.
    return "other";
}

std::string_view name(TireStatus status) {
    switch (status) {
    case TireStatus::inUse:
        return "inUse";
    case TireStatus::stored:
        return "stored";
    case TireStatus::disposed:
        break;
    }
    return "disposed";
}

std::string_view name(TirePosition position) {
    switch (position) {
    case TirePosition::frontLeft:
        return "frontLeft";
    case TirePosition::frontRight:
        return "frontRight";
    case TirePosition::rearLeftOuter:
        return "rearLeftOuter";
    case TirePosition::rearLeftInner:
        return "rearLeftInner";
    case TirePosition::rearRightInner:
        return "rearRightInner";
    case TirePosition::rearRightOuter:
        return "rearRightOuter";
    case TirePosition::spare:
        return "spare";
    case TirePosition::other:
        break;
    }
    return "other";
}

TireKind tireKindByName(std::string_view wanted) {
    return byName(wanted, kAllTireKinds);
}
TireStatus tireStatusByName(std::string_view wanted) {
    return byName(wanted, kAllTireStatuses);
}
TirePosition tirePositionByName(std::string_view wanted) {
    return byName(wanted, kAllTirePositions);
}

// Labels have no reverse lookup: only the names from name() can be read back. The label その他 is
// shared by TireKind::other and TirePosition::other.
std::string_view label(TireKind kind) {
    switch (kind) {
    case TireKind::summer:
        return "夏用";
    case TireKind::winter:
        return "冬用";
    case TireKind::other:
        break;
    }
    return "その他";
}

std::string_view label(TireStatus status) {
    switch (status) {
    case TireStatus::inUse:
        return "";
    case TireStatus::stored:
        return "保管中";
    case TireStatus::disposed:
        break;
    }
    return "廃棄済み";
}

// Position labels give side and, for the rear, inner or outer; the stored names carry the same
// distinction.
std::string_view label(TirePosition position) {
    switch (position) {
    case TirePosition::frontLeft:
        return "前左";
    case TirePosition::frontRight:
        return "前右";
    case TirePosition::rearLeftOuter:
        return "後左外";
    case TirePosition::rearLeftInner:
        return "後左内";
    case TirePosition::rearRightInner:
        return "後右内";
    case TirePosition::rearRightOuter:
        return "後右外";
    case TirePosition::spare:
        return "予備";
    case TirePosition::other:
        break;
    }
    return "その他";
}

} // namespace rolvane
