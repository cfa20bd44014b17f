/*
 * Moves a tire between its record and the dialog's typed texts, and checks those texts.
 * tireFormFor fills the form, and invalidTireField finds the first bad field in a fixed order.
 * checkTireForm turns that field into one of two messages. tireFromForm reads the texts back and
 * relies on the form having passed the check, since a text that does not read becomes nothing or
 * 0. The replacement and inspection dialogs have their own check-and-read pairs.
 */
#include "presentation/tire_forms.h"

#include "domain/number_parsing.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

namespace rolvane {

namespace {

std::optional<std::string> optionalText(const std::optional<std::int64_t>& value) {
    return value ? std::optional(std::to_string(*value)) : std::nullopt;
}

// A missing depth becomes an empty text, which readTread reads back as no depth.
std::string treadText(const std::optional<double>& depth) {
    return depth ? treadInputText(*depth) : std::string();
}

// An empty tread text records no depth; a filled one that does not read is a failure.
struct TreadReading {
    std::optional<double> depth;
    // readable starts true so that an empty text counts as a readable absence.
    bool readable = true;
};

TreadReading readTread(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const auto depth = parseRealNumber(text);
    // A filled text that does not parse gives no depth and readable false.
    return {depth, depth.has_value()};
}

// Nothing but white space, the ideographic space of a Japanese keyboard included.
bool isBlank(std::string_view text) {
    // U+3000 is three bytes in UTF-8, so it is removed as a prefix before the one-byte spaces are
    // tried. An empty text counts as blank.
    constexpr std::string_view ideographicSpace = "\u3000";
    while (!text.empty()) {
        if (text.starts_with(ideographicSpace)) {
            text.remove_prefix(ideographicSpace.size());
        } else if (std::string_view(" \t\r\n\v\f").find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::int64_t> initialDistanceOf(const TireForm& form) {
    // With noPriorDistance on, the text is ignored and the distance is none, whatever was typed.
    return form.noPriorDistance ? std::nullopt : parseWholeNumber(form.initialDistance);
}

} // namespace

TireForm tireFormFor(const std::optional<Tire>& tire, const Date& today) {
    TireForm form;
    if (!tire) {
        // A new tire gets 80000 as its replacement distance and 0 as its initial distance, and is
        // managed from today.
        form.replacementDistance = std::to_string(kDefaultReplacementDistance);
        form.initialDistance = "0";
        form.managementStartDate = today;
        return form;
    }
    form.number = tire->number;
    form.brand = tire->brand;
    form.size = tire->size;
    form.kind = tire->kind;
    form.replacementDistance = std::to_string(tire->replacementDistance);
    form.initialTreadDepth = treadText(tire->initialTreadDepth);
    form.replacementTreadDepth = treadText(tire->replacementTreadDepth);
    form.nextUnitPrice = optionalText(tire->nextUnitPrice).value_or("");
    // An unknown initial distance ticks the box and still fills the text with "0", so unticking it
    // shows 0.
    form.noPriorDistance = !tire->initialDistance;
    form.initialDistance = std::to_string(tire->initialDistance.value_or(0));
    form.managementStartDate = tire->managementStartDate;
    form.notes = tire->notes;
    form.status = tire->status;
    return form;
}

std::vector<std::string> brandChoices(const std::vector<std::string>& brandOptions,
                                      const std::string& tireBrand) {
    // std::string compares bytes, and UTF-8 byte order is code-point order.
    std::set<std::string> choices(brandOptions.begin(), brandOptions.end());
    // An empty tire brand adds nothing, and the set drops a brand already among the options.
    if (!tireBrand.empty()) {
        choices.insert(tireBrand);
    }
    return {choices.begin(), choices.end()};
}

std::optional<std::string> checkTireForm(const TireForm& form) {
    const auto field = invalidTireField(form);
    if (!field) {
        return std::nullopt;
    }
    // Both tread fields share one message; every other field gets the number-and-distance message.
    if (*field == TireFormField::initialTreadDepth || *field == TireFormField::replacementTreadDepth) {
        return "溝の値を確認してください。管理開始時の溝は交換基準より大きくします。";
    }
    return "タイヤ番号と正しい距離を入力してください。";
}

std::optional<TireFormField> invalidTireField(const TireForm& form) {
    // The checks run in the order number, replacement distance, initial distance, then treads, and
    // the first failure is returned.
    if (isBlank(form.number)) {
        return TireFormField::number;
    }
    const auto replacementDistance = parseWholeNumber(form.replacementDistance);
    // Zero is refused as well as a negative or unreadable text.
    if (!replacementDistance || *replacementDistance <= 0) {
        return TireFormField::replacementDistance;
    }
    // The initial distance text is checked only while the box is off.
    if (!form.noPriorDistance && !initialDistanceOf(form)) {
        return TireFormField::initialDistance;
    }
    const TreadReading initial = readTread(form.initialTreadDepth);
    const TreadReading replacement = readTread(form.replacementTreadDepth);
    if (!initial.readable) {
        return TireFormField::initialTreadDepth;
    }
    if (!replacement.readable) {
        return TireFormField::replacementTreadDepth;
    }
    // The depths are compared only when both are given, and the initial one must be strictly
    // larger. Both at "8.0" fails and flags the initial field.
    if (initial.depth && replacement.depth && *initial.depth <= *replacement.depth) {
        return TireFormField::initialTreadDepth;
    }
    return std::nullopt;
}

Tire tireFromForm(const TireForm& form, const std::optional<Tire>& edited) {
    Tire tire;
    // Only the id and the purchase fields come from the edited tire; everything else comes from
    // the form.
    if (edited) {
        tire.id = edited->id;
        tire.purchaseDate = edited->purchaseDate;
        tire.purchaseAmount = edited->purchaseAmount;
    }
    tire.number = form.number;
    tire.brand = form.brand;
    tire.size = form.size;
    tire.kind = form.kind;
    tire.nextUnitPrice = parseWholeNumber(form.nextUnitPrice);
    // The fallback of 0 is reached only for a text that the form check refuses.
    tire.replacementDistance = parseWholeNumber(form.replacementDistance).value_or(0);
    tire.initialDistance = initialDistanceOf(form);
    tire.managementStartDate = form.managementStartDate;
    tire.initialTreadDepth = readTread(form.initialTreadDepth).depth;
    tire.replacementTreadDepth = readTread(form.replacementTreadDepth).depth;
    tire.notes = form.notes;
    tire.status = form.status;
    return tire;
}

std::string tireSaveFailureMessage(std::string_view failureText) {
    return "タイヤ番号が重複しているか、入力値が不正です。\n" + std::string(failureText);
}

std::string treadInputText(double depth) {
    char buffer[64];
    // Without a precision, fixed to_chars writes the shortest digits that read back exactly. 8
    // gives "8" and then ".0" is added; 7.25 stays "7.25".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, depth, std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string distanceInputText(std::optional<std::int64_t> distance) {
    return optionalText(distance).value_or("");
}

std::optional<std::string> checkReplacementDistance(std::string_view text) {
    // An empty text passes, meaning no distance is recorded.
    if (text.empty()) {
        return std::nullopt;
    }
    const auto distance = parseWholeNumber(text);
    // Zero passes and a negative number is refused.
    if (!distance || *distance < 0) {
        return "交換時の距離を確認してください。";
    }
    return std::nullopt;
}

std::optional<std::int64_t> replacementDistanceFromText(std::string_view text) {
    return parseWholeNumber(text);
}

std::optional<std::string> checkTreadDepth(std::string_view text) {
    const auto depth = parseRealNumber(text);
    // 0 passes and negatives are refused.
    if (!depth || *depth < 0) {
        return "正しい残り溝を入力してください。";
    }
    return std::nullopt;
}

double treadDepthFromText(std::string_view text) {
    // "-0" passes the check; it is stored as 0.
    return parseRealNumber(text).value_or(0) + 0.0;
}

} // namespace rolvane
