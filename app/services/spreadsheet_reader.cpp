#include "services/spreadsheet_reader.h"

#include "domain/errors.h"
#include "domain/text_rules.h"
#include "services/ignored_styles.h"

#include <orcus/exception.hpp>

#include <orcus/format_detection.hpp>
#include <orcus/orcus_csv.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <iconv.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace rolvane {

namespace {

namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

// Every string of the workbook, by the index the sheets refer to.
class SharedStrings : public iface::import_shared_strings {
public:
    const std::string& at(std::size_t index) const {
        static const std::string kNone;
        return index < m_strings.size() ? m_strings[index] : kNone;
    }

    std::size_t append(std::string_view s) override {
        m_strings.emplace_back(s);
        return m_strings.size() - 1;
    }
    std::size_t add(std::string_view s) override {
        const auto [it, added] = m_indexes.try_emplace(std::string(s), m_strings.size());
        if (added) {
            m_strings.emplace_back(s);
        }
        return it->second;
    }
    // Rich text arrives in segments; only the characters matter here.
    void append_segment(std::string_view s) override { m_segments += s; }
    std::size_t commit_segments() override { return append(std::exchange(m_segments, {})); }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t) override {
    }

private:
    std::deque<std::string> m_strings;
    std::map<std::string, std::size_t, std::less<>> m_indexes;
    std::string m_segments;
};

// Cell addresses in the A1 form the xlsx sheets use ("B12", "$B$12", ranges "A1:C3").
class A1Resolver : public iface::import_reference_resolver {
public:
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override {
        orcus::spreadsheet::src_address_t result{0, 0, 0};
        std::size_t i = 0;
        const auto skipDollar = [&] {
            if (i < address.size() && address[i] == '$') {
                ++i;
            }
        };
        skipDollar();
        int column = 0;
        const std::size_t letters = i;
        for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z'; ++i) {
            column = column * 26 + (address[i] - 'A' + 1);
        }
        skipDollar();
        int row = 0;
        const std::size_t digits = i;
        for (; i < address.size() && address[i] >= '0' && address[i] <= '9'; ++i) {
            row = row * 10 + (address[i] - '0');
        }
        if (i == letters || i == digits || i != address.size() || column == 0 || row == 0) {
            throw orcus::invalid_arg_error("not an A1 address");
        }
        result.column = column - 1;
        result.row = row - 1;
        return result;
    }
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override {
        const auto colon = range.find(':');
        const auto first = resolve_address(range.substr(0, colon));
        return {first, colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

void put(SpreadsheetSheet& sheet, row_t row, col_t col, SpreadsheetCell cell) {
    if (row < 0 || col < 0) {
        return;
    }
    if (std::size_t(row) >= sheet.rows.size()) {
        sheet.rows.resize(std::size_t(row) + 1);
    }
    SpreadsheetRow& cells = sheet.rows[std::size_t(row)];
    if (std::size_t(col) >= cells.size()) {
        cells.resize(std::size_t(col) + 1);
    }
    cells[std::size_t(col)] = std::move(cell);
}

// A formula cell: only its cached result is kept.
class FormulaResult : public iface::import_formula {
public:
    explicit FormulaResult(SpreadsheetSheet& sheet) : m_sheet(sheet) {}

    void set_position(row_t row, col_t col) override {
        m_row = row;
        m_col = col;
        m_result = {};
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override { m_result.value = std::string(value); }
    void set_result_value(double value) override { m_result.value = value; }
    void set_result_bool(bool value) override { m_result.value = value; }
    void set_result_empty() override { m_result = {}; }
    void commit() override { put(m_sheet, m_row, m_col, m_result); }

private:
    SpreadsheetSheet& m_sheet;
    row_t m_row = -1;
    col_t m_col = -1;
    SpreadsheetCell m_result;
};

class SheetReader : public iface::import_sheet {
public:
    SheetReader(SpreadsheetSheet& sheet, const SharedStrings& strings)
        : m_sheet(sheet), m_strings(strings), m_formula(sheet) {}

    iface::import_formula* get_formula() override { return &m_formula; }

    void set_auto(row_t row, col_t col, std::string_view s) override {
        put(m_sheet, row, col, {std::string(s)});
    }
    void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override {
        put(m_sheet, row, col, {m_strings.at(index)});
    }
    void set_value(row_t row, col_t col, double value) override { put(m_sheet, row, col, {value}); }
    void set_bool(row_t row, col_t col, bool value) override { put(m_sheet, row, col, {value}); }
    void set_date_time(row_t row, col_t col, int year, int month, int day, int, int, double) override {
        put(m_sheet, row, col, {Date(year, month, day)});
    }
    void set_format(row_t, col_t, std::size_t) override {}
    void set_format(row_t, col_t, row_t, col_t, std::size_t) override {}
    void fill_down_cells(row_t row, col_t col, row_t count) override {
        if (row < 0 || std::size_t(row) >= m_sheet.rows.size() || col < 0 ||
            std::size_t(col) >= m_sheet.rows[std::size_t(row)].size()) {
            return;
        }
        const SpreadsheetCell source = m_sheet.rows[std::size_t(row)][std::size_t(col)];
        for (row_t next = row + 1; next <= row + count; ++next) {
            put(m_sheet, next, col, source);
        }
    }
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    SpreadsheetSheet& m_sheet;
    const SharedStrings& m_strings;
    FormulaResult m_formula;
};

class WorkbookReader : public iface::import_factory {
public:
    iface::import_shared_strings* get_shared_strings() override { return &m_strings; }
    iface::import_styles* get_styles() override { return &m_styles; }
    iface::import_reference_resolver*
    get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) override {
        return &m_resolver;
    }

    iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override {
        m_sheets.push_back({std::string(name), {}});
        m_readers.push_back(std::make_unique<SheetReader>(m_sheets.back(), m_strings));
        return m_readers.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override {
        for (std::size_t i = 0; i < m_sheets.size(); ++i) {
            if (m_sheets[i].name == name) {
                return m_readers[i].get();
            }
        }
        return nullptr;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override {
        return index >= 0 && std::size_t(index) < m_readers.size() ? m_readers[std::size_t(index)].get()
                                                                   : nullptr;
    }
    void finalize() override {}

    Spreadsheet take() { return {std::vector<SpreadsheetSheet>(m_sheets.begin(), m_sheets.end())}; }

private:
    SharedStrings m_strings;
    IgnoredStyles m_styles;
    A1Resolver m_resolver;
    // Stable addresses: the readers hold on to their sheets.
    std::deque<SpreadsheetSheet> m_sheets;
    std::vector<std::unique_ptr<SheetReader>> m_readers;
};

std::string readBytes(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw FormatError(kUnreadableFileMessage);
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw FormatError(kUnreadableFileMessage);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

std::string fromShiftJis(std::string_view bytes) {
    // CP932 is the Shift_JIS that Japanese spreadsheet programs write (with the vendor characters).
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == iconv_t(-1)) {
        throw FormatError(kUnknownEncodingMessage);
    }
    std::string out(bytes.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    if (result == std::size_t(-1)) {
        throw FormatError(kUnknownEncodingMessage);
    }
    out.resize(out.size() - outLeft);
    return out;
}

// An encrypted xlsx is an OLE compound file with an "EncryptionInfo" stream (its name in UTF-16).
bool isEncryptedOffice(std::string_view bytes) {
    static const std::string kName = [] {
        std::string name;
        for (char c : std::string_view("EncryptionInfo")) {
            name += c;
            name += '\0';
        }
        return name;
    }();
    return bytes.find(kName) != std::string_view::npos;
}

bool hasAnyCell(const Spreadsheet& spreadsheet) {
    for (const SpreadsheetSheet& sheet : spreadsheet.sheets) {
        for (const SpreadsheetRow& row : sheet.rows) {
            for (const SpreadsheetCell& cell : row) {
                if (!cell.isEmpty()) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Two forms of xlsx that liborcus passes over without a word: parts named by absolute targets, and
// texts written inline in the cells (both come from scripts rather than office programs). Reading
// such a file would lose its texts, so it is refused with the way out.
bool hasUnreadableXlsxParts(std::string_view bytes) {
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> part;
    const auto contains = [&part](std::string_view text) {
        return std::string_view(reinterpret_cast<const char*>(part.data()), part.size()).find(text) !=
               std::string_view::npos;
    };
    if (archive.read_file_entry("xl/_rels/workbook.xml.rels", part) && contains("Target=\"/")) {
        return true;
    }
    for (std::size_t i = 0; i < archive.get_file_entry_count(); ++i) {
        const std::string_view name = archive.get_file_entry_name(i);
        if (name.starts_with("xl/worksheets/") && name.ends_with(".xml") &&
            archive.read_file_entry(name, part) && contains("t=\"inlineStr\"")) {
            return true;
        }
    }
    return false;
}

Spreadsheet readWith(orcus::iface::import_filter& filter, WorkbookReader& reader, std::string_view content) {
    try {
        filter.read_stream(content);
    } catch (const std::exception&) {
        throw FormatError(kNotASpreadsheetMessage);
    }
    return reader.take();
}

} // namespace

TextEncoding detectTextEncoding(std::string_view bytes) {
    return isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::shiftJis;
}

Spreadsheet readSpreadsheet(const std::string& path, TextEncoding encoding) {
    const std::string bytes = readBytes(path);
    if (startsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        throw FormatError(isEncryptedOffice(bytes) ? kProtectedSpreadsheetMessage : kOldExcelMessage);
    }
    WorkbookReader reader;
    Spreadsheet spreadsheet;
    if (startsWith(bytes, "PK\x03\x04")) {
        const auto format = orcus::detect(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (format == orcus::format_t::xlsx) {
            bool unreadableParts = false;
            try {
                unreadableParts = hasUnreadableXlsxParts(bytes);
            } catch (const std::exception&) {
                throw FormatError(kNotASpreadsheetMessage);
            }
            if (unreadableParts) {
                throw FormatError(kResaveSpreadsheetMessage);
            }
            orcus::orcus_xlsx filter(&reader);
            spreadsheet = readWith(filter, reader, bytes);
        } else if (format == orcus::format_t::ods) {
            orcus::orcus_ods filter(&reader);
            spreadsheet = readWith(filter, reader, bytes);
        } else {
            throw FormatError(kNotASpreadsheetMessage);
        }
    } else {
        if (bytes.find('\0') != std::string::npos) {
            throw FormatError(kNotASpreadsheetMessage);
        }
        std::string_view text = bytes;
        if (startsWith(text, "\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        if (encoding == TextEncoding::automatic) {
            encoding = detectTextEncoding(text);
        }
        const std::string utf8 = encoding == TextEncoding::shiftJis ? fromShiftJis(text) : std::string(text);
        if (encoding == TextEncoding::utf8 && !isValidUtf8(utf8)) {
            throw FormatError(kUnknownEncodingMessage);
        }
        orcus::orcus_csv filter(&reader);
        spreadsheet = readWith(filter, reader, utf8);
        if (!spreadsheet.sheets.empty()) {
            spreadsheet.sheets.front().name = std::filesystem::path(path).stem().string();
        }
    }
    if (!hasAnyCell(spreadsheet)) {
        throw FormatError(kEmptySpreadsheetMessage);
    }
    return spreadsheet;
}

} // namespace rolvane
