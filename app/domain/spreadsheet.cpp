#include "domain/spreadsheet.h"

#include <cmath>
#include <cstdio>

namespace rolvane {

bool SpreadsheetCell::isEmpty() const {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return text->find_first_not_of(" \t\r\n") == std::string::npos;
    }
    return std::holds_alternative<std::monostate>(value);
}

std::string SpreadsheetCell::displayText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(double number) const {
            char text[64];
            if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
                std::snprintf(text, sizeof text, "%.0f", number);
            } else {
                std::snprintf(text, sizeof text, "%.15g", number);
            }
            return text;
        }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool truth) const { return truth ? "TRUE" : "FALSE"; }
        std::string operator()(const Date& date) const {
            char text[16];
            std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year(), date.month(), date.day());
            return text;
        }
    };
    return std::visit(Visitor{}, value);
}

} // namespace rolvane
