/*
 * Runs the register's statements on a PostgreSQL server through libpq, behind the same Connection,
 * Statement and RowMap interfaces the SQLite side implements. prepare only rewrites the "?"
 * placeholders and keeps the values; the statement is sent by PQexecParams on its first step, and
 * each later step points the one ResultRow at the next row of that held result. A failing result
 * becomes a ServerError carrying the server's primary message and SQLSTATE. A write transaction
 * takes one advisory lock right after BEGIN, and a read runs as a read-only repeatable-read
 * transaction. takeNotifications drains notification payloads from the socket and skips those this
 * session raised itself.
 */
#include "data/sql/pg_connection.h"

#include <libpq-fe.h>

#include <charconv>

namespace rolvane::sql {

namespace {

// Type OIDs of the columns the register's tables and reads have (pg_type.h).
constexpr Oid kBoolOid = 16;
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;
constexpr Oid kTextOid = 25;
constexpr Oid kFloat4Oid = 700;
constexpr Oid kFloat8Oid = 701;
constexpr Oid kNumericOid = 1700;

// One advisory lock for every writer of the register.
constexpr const char* kWriteLockSql = "SELECT pg_advisory_xact_lock(7271730)";

// libpq's error text ends in a newline, so trailing newlines and spaces are cut to leave a
// one-line message. A null connection is reported as "out of memory", the one case in which
// libpq's connect call returns no connection.
std::string connectionMessage(const PGconn* connection) {
    std::string message = connection ? PQerrorMessage(connection) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return message;
}

// The statement with "?" placeholders numbered as PostgreSQL numbers them ($1, $2, ...). The
// statements are the program's own: a "?" never stands inside a quoted text.
std::string numberedPlaceholders(std::string_view sql) {
    std::string numbered;
    numbered.reserve(sql.size() + 16);
    int next = 1;
    bool quoted = false;
    for (const char c : sql) {
        // A quote flips the flag, so a placeholder inside quotes is kept. For example, "WHERE a=?
        // AND b='x?'" becomes "WHERE a=$1 AND b='x?'".
        if (c == '\'') {
            quoted = !quoted;
        }
        if (c == '?' && !quoted) {
            numbered += '$' + std::to_string(next++);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

// Each PGresult must be released with PQclear; Result owns one and clears it on every path,
// including a throw.
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The failure a result reports, or nothing.
void requireSuccess(PGconn* connection, const PGresult* result) {
    // A null result means libpq could not send the statement or got no answer. It is reported with
    // the connection's message and an empty SQLSTATE, which connectionLost reads as a lost
    // connection.
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return;
    }
    if (!result) {
        throw ServerError(connectionMessage(connection), "");
    }
    // Either field may be absent. The connection's message stands in for a missing primary
    // message, and an empty string for a missing SQLSTATE.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    throw ServerError(primary ? primary : connectionMessage(connection), state ? state : "");
}

// A view of one row of a result it does not own. set moves it to another row, and PgStatement
// keeps the result alive for as long as the view is used.
class ResultRow : public RowMap {
public:
    void set(const PGresult* result, int row) {
        m_result = result;
        m_row = row;
    }
    int place(std::string_view column) const override {
        // PQfnumber gives -1 when the result has no such column.
        return PQfnumber(m_result, std::string(column).c_str());
    }
    Cell cellAt(int place) const override {
        // libpq hands every value over as text, so the column's type OID decides how that text is
        // parsed.
        if (PQgetisnull(m_result, m_row, place)) {
            return {};
        }
        const std::string_view text(PQgetvalue(m_result, m_row, place),
                                    std::size_t(PQgetlength(m_result, m_row, place)));
        switch (PQftype(m_result, place)) {
        case kInt8Oid:
        case kInt4Oid:
        case kInt2Oid: {
            std::int64_t value = 0;
            // Parses the text form; for example, "-42" becomes the integer -42.
            std::from_chars(text.data(), text.data() + text.size(), value);
            return {ValueType::integer, value};
        }
        case kFloat8Oid:
        case kFloat4Oid:
        case kNumericOid: {
            // Not strtod: the program's locale may write a decimal comma.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            return {ValueType::real, 0, value};
        }
        case kBoolOid:
            // A boolean's text form is "t" or "f", stored as the integer 1 or 0.
            return {ValueType::integer, std::int64_t(text.starts_with('t'))};
        default:
            // Every other type comes back as its text form.
            return {ValueType::text, 0, 0, text};
        }
    }

private:
    const PGresult* m_result = nullptr;
    int m_row = 0;
};

class PgStatement : public Statement {
public:
    PgStatement(PGconn* connection, std::string_view sql, std::vector<Value> values)
        : m_connection(connection), m_sql(numberedPlaceholders(sql)), m_values(std::move(values)) {}

    bool step() override {
        // The statement runs on the first step only; later steps walk the rows of the held result.
        if (!m_result) {
            run();
            m_next = 0;
        }
        // PQntuples is 0 for a command that returns no rows, so its first step already returns
        // false.
        if (m_next >= PQntuples(m_result.get())) {
            return false;
        }
        m_row.set(m_result.get(), m_next++);
        return true;
    }
    const RowMap& row() const override { return m_row; }
    std::int64_t changes() const override {
        // PQcmdTuples gives the affected-row count as text, or an empty string when the command
        // reports none. That parses to 0, as does a statement that has not run yet.
        const char* count = m_result ? PQcmdTuples(m_result.get()) : "";
        std::int64_t value = 0;
        std::from_chars(count, count + std::char_traits<char>::length(count), value);
        return value;
    }

private:
    void run() {
        std::vector<Oid> types;
        std::vector<std::string> texts;
        std::vector<const char*> pointers;
        types.reserve(m_values.size());
        texts.reserve(m_values.size());
        for (const Value& value : m_values) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::monostate>) {
                        // Type 0 lets the server infer the parameter's type from the statement;
                        // the null pointer set below sends SQL NULL.
                        types.push_back(0);
                        texts.emplace_back();
                    } else if constexpr (std::is_same_v<T, std::int64_t>) {
                        types.push_back(kInt8Oid);
                        texts.push_back(std::to_string(v));
                    } else if constexpr (std::is_same_v<T, double>) {
                        types.push_back(kFloat8Oid);
                        // to_chars writes the shortest text that reads back as the same double,
                        // never with a locale's decimal comma; 32 characters hold any such text.
                        char buffer[32];
                        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
                        texts.emplace_back(buffer, end);
                    } else {
                        types.push_back(kTextOid);
                        texts.push_back(v);
                    }
                },
                value);
        }
        // Pointers are taken only once texts is complete, so no later push can move the strings
        // they point into.
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            pointers.push_back(std::holds_alternative<std::monostate>(m_values[i]) ? nullptr
                                                                                   : texts[i].c_str());
        }
        // Null lengths and formats send every parameter as text, and result format 0 asks for text
        // values, which cellAt parses.
        m_result.reset(PQexecParams(m_connection, m_sql.c_str(), int(m_values.size()), types.data(),
                                    pointers.data(), nullptr, nullptr, 0));
        requireSuccess(m_connection, m_result.get());
    }

    // Not owned: the PgConnection that made this statement must outlive its steps.
    PGconn* m_connection;
    std::string m_sql;
    std::vector<Value> m_values;
    Result m_result;
    int m_next = 0;
    ResultRow m_row;
};

} // namespace

// The keyword and value arrays run in parallel and each ends in a null pointer. The password is
// added only when one is given; the strings pointed to, including the local port text, must live
// until PQconnectdbParams returns.
PgConnection::PgConnection(const ServerAddress& address, const std::optional<std::string>& password) {
    const std::string port = std::to_string(address.port);
    std::vector<const char*> keywords{
        "host", "port", "dbname", "user", "sslmode", "application_name", "connect_timeout"};
    std::vector<const char*> values{address.host.c_str(),
                                    port.c_str(),
                                    address.database.c_str(),
                                    address.user.c_str(),
                                    address.tlsMode.c_str(),
                                    "rolvane",
                                    "5"};
    if (password) {
        keywords.push_back("password");
        values.push_back(password->c_str());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    m_connection = PQconnectdbParams(keywords.data(), values.data(), 0);
    // The message and the password check are read before PQfinish frees the connection.
    // needsPassword is set only when no password was passed, so a rejected password reports a
    // plain failure.
    if (PQstatus(m_connection) != CONNECTION_OK) {
        const std::string message = connectionMessage(m_connection);
        const bool needsPassword = !password && PQconnectionNeedsPassword(m_connection);
        PQfinish(m_connection);
        m_connection = nullptr;
        throw ServerError(message, kCannotConnectState, needsPassword);
    }
}

PgConnection::~PgConnection() {
    PQfinish(m_connection);
}

std::unique_ptr<Statement> PgConnection::prepare(std::string_view sql, std::vector<Value> values) {
    return std::make_unique<PgStatement>(m_connection, sql, std::move(values));
}

// No parameters are sent. Result clears the result even when requireSuccess throws.
void PgConnection::run(const std::string& sql) {
    const Result result(PQexec(m_connection, sql.c_str()));
    requireSuccess(m_connection, result.get());
}

// The lock is taken right after BEGIN and held until COMMIT or ROLLBACK, so writers run one after
// another. Repeatable read gives every read in the transaction the same snapshot.
void PgConnection::begin(TransactionKind kind) {
    if (kind == TransactionKind::write) {
        run("BEGIN");
        run(kWriteLockSql);
    } else {
        run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    }
}

void PgConnection::commit() {
    run("COMMIT");
}

void PgConnection::rollback() {
    run("ROLLBACK");
}

bool PgConnection::isConnected() const {
    return m_connection && PQstatus(m_connection) == CONNECTION_OK;
}

int PgConnection::socket() const {
    return m_connection ? PQsocket(m_connection) : -1;
}

std::vector<std::string> PgConnection::takeNotifications() {
    std::vector<std::string> payloads;
    // PQconsumeInput reads whatever has already arrived on the socket; if it fails, no payloads
    // are returned.
    if (!m_connection || !PQconsumeInput(m_connection)) {
        return payloads;
    }
    const int self = PQbackendPID(m_connection);
    // Each notice is freed with PQfreemem after its payload is copied.
    while (PGnotify* notice = PQnotifies(m_connection)) {
        if (notice->be_pid != self) {
            payloads.emplace_back(notice->extra);
        }
        PQfreemem(notice);
    }
    return payloads;
}

} // namespace rolvane::sql
