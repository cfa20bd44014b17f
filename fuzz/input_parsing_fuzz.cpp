// libFuzzer target: the number and date parsing behind every dialog field. Any input must either
// be refused or give a value that survives a round trip through its display form.
#include "domain/date.h"
#include "domain/errors.h"
#include "domain/number_parsing.h"
#include "presentation/formats.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto number = rolvane::parseWholeNumber(text)) {
        if (rolvane::parseWholeNumber(rolvane::formatNumber(*number)) != number) {
            std::abort();
        }
    }
    try {
        const rolvane::Date date = rolvane::Date::parse(text);
        if (rolvane::Date::parse(date.text()) != date) {
            std::abort();
        }
    } catch (const rolvane::FormatError&) {
    }
    return 0;
}
