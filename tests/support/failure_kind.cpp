#include "support/failure_kind.h"

#include "domain/errors.h"

#include <SQLiteCpp/Exception.h>

namespace rolvane::testing {

std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const StateError& error) {
        return std::string("StateError: ") + error.what();
    } catch (const ArgumentError&) {
        return "ArgumentError";
    } catch (const FormatError&) {
        return "FormatError";
    } catch (const TypeError&) {
        return "TypeError";
    } catch (const SQLite::Exception& error) {
        return std::string("SQLite: ") + error.what();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
    return "none";
}

} // namespace rolvane::testing
