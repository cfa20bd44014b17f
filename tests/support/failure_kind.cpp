/*
 * Turns a call's outcome into text and matches constraint refusals on either engine. failureOf
 * catches the program's error types first, then the two database exceptions, then std::exception,
 * so the first matching clause in that order names the failure. refusedByConstraint returns a
 * prefix matcher: SQLite's message when the test store runs on a file, otherwise the SQLSTATE of
 * the constraint's class.
 */
#include "support/failure_kind.h"

#include "data/sql/pg_connection.h"
#include "support/test_store.h"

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
    } catch (const sql::ServerError& error) {
        return "Server " + error.sqlState() + ": " + error.what();
    } catch (const std::exception& error) {
        return std::string("other: ") + error.what();
    }
    return "none";
}

::testing::Matcher<std::string> refusedByConstraint(Constraint constraint, const std::string& sqliteMessage) {
    if (!TestStore::onServer()) {
        return ::testing::StartsWith("SQLite: " + sqliteMessage);
    }
    // These are the PostgreSQL SQLSTATEs for check, unique and foreign key violations, and
    // foreignKey takes the last branch.
    const char* sqlState = constraint == Constraint::check    ? "23514"
                           : constraint == Constraint::unique ? "23505"
                                                              : "23503";
    // On a server only the code is matched, because the server's message text varies.
    return ::testing::StartsWith(std::string("Server ") + sqlState + ":");
}

} // namespace rolvane::testing
