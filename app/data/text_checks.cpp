/*
 * Throws StateError for a text whose character count exceeds kMaxTextCharacters and otherwise
 * returns it unchanged.
 */
#include "data/text_checks.h"

#include "domain/errors.h"
#include "domain/text_rules.h"

namespace rolvane {

const std::string& checkedText(const std::string& text) {
    if (characterCount(text) > kMaxTextCharacters) {
        throw StateError(kTextTooLongMessage);
    }
    return text;
}

} // namespace rolvane
