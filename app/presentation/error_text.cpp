#include "presentation/error_text.h"

#include "domain/errors.h"

namespace rolvane {

namespace {

void eraseFirst(std::string& text, std::string_view part) {
    const auto at = text.find(part);
    if (at != std::string::npos) {
        text.erase(at, part.size());
    }
}

std::string ownText(const std::exception& failure) {
    // A refusal's message is the sentence the user reads.
    if (dynamic_cast<const StateError*>(&failure)) {
        return failure.what();
    }
    if (dynamic_cast<const FormatError*>(&failure)) {
        return errorText(std::string("FormatException: ") + failure.what());
    }
    return errorText(std::string_view(failure.what()));
}

} // namespace

std::string errorText(std::string_view plainText) {
    std::string text(plainText);
    eraseFirst(text, "Bad state: ");
    eraseFirst(text, "StateError: ");
    return text;
}

std::string errorText(const std::exception& failure) {
    std::string text = ownText(failure);
    // A failure that explains another (what became of the data) shows the cause on the next line.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&failure);
        nested && nested->nested_ptr()) {
        text += "\n" + errorText(nested->nested_ptr());
    }
    return text;
}

std::string errorText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        return errorText(caught);
    } catch (...) {
        return "不明なエラーが発生しました。";
    }
}

} // namespace rolvane
