/*
 * Reads the XML parts of an xlsx or ods zip package directly, alongside liborcus, to find cell
 * values that liborcus drops. ZipPackage reads parts from a package held in memory. parseXml runs
 * a namespace-aware SAX parser over one part, using a fixed set of predefined namespaces, and
 * feeds a handler derived from AttributeKeeper; that base buffers each element's attributes until
 * the element's start_element reads and clears them. For xlsx, WorkbookSheetsHandler maps the
 * workbook's sheet order to worksheet parts and XlsxErrorHandler collects each sheet's error
 * cells. For ods, OdsFormulaHandler walks content.xml while tracking sheet, row and column. Every
 * result is a list of PlacedCell in the zero-based positions liborcus counts.
 */
#include "services/package_parts.h"

#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace rolvane {

namespace {

// The namespaces looked for. The parser gives a namespace as one of these very pointers (they are
// its predefined values), and any other as a pointer of its own.
const orcus::xmlns_id_t kTableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const orcus::xmlns_id_t kOfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const orcus::xmlns_id_t kTextNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const orcus::xmlns_id_t kCalcExtNamespace =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";
const orcus::xmlns_id_t kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The null entry ends the list handed to add_predefined_values.
const orcus::xmlns_id_t kKnownNamespaces[] = {kTableNamespace,   kOfficeNamespace,        kTextNamespace,
                                              kCalcExtNamespace, kRelationshipsNamespace, nullptr};

// Any namespace when `ns` is null.
bool inNamespace(orcus::xmlns_id_t found, orcus::xmlns_id_t ns) {
    // Example: take(nullptr, "r") matches an attribute r in any namespace, or in none, which is
    // how the xlsx handlers look attributes up.
    return !ns || found == ns;
}

// An element's attributes, which the parser reports before the element itself.
class Attributes {
public:
    void add(const orcus::sax_ns_parser_attribute& attribute) {
        m_values.push_back({attribute.ns, std::string(attribute.name), std::string(attribute.value)});
    }
    // The first matching attribute wins when a name appears more than once.
    std::optional<std::string> take(orcus::xmlns_id_t ns, std::string_view name) const {
        for (const Value& value : m_values) {
            if (value.name == name && inNamespace(value.ns, ns)) {
                return value.text;
            }
        }
        return std::nullopt;
    }
    // strtol gives 0 for text that is not a number, so "3" gives 3 and "5x" gives 5, while "0",
    // "-2", "abc" or a missing attribute all give `otherwise`.
    long number(orcus::xmlns_id_t ns, std::string_view name, long otherwise) const {
        const auto text = take(ns, name);
        const long value = text ? std::strtol(text->c_str(), nullptr, 10) : 0;
        return value > 0 ? value : otherwise;
    }
    // Called at the end of each start_element; without it, one element's attributes would still be
    // seen when the next element starts.
    void clear() { m_values.clear(); }

private:
    struct Value {
        orcus::xmlns_id_t ns;
        std::string name;
        std::string text;
    };
    std::vector<Value> m_values;
};

// A handler that keeps each element's attributes for its start_element to look at.
class AttributeKeeper : public orcus::sax_ns_handler {
public:
    using orcus::sax_ns_handler::attribute;
    // Only collects; the parser reports attributes before start_element, which is where the
    // derived handler reads them.
    void attribute(const orcus::sax_ns_parser_attribute& attribute) { m_attributes.add(attribute); }

protected:
    Attributes m_attributes;
};

// Any parser with its namespaces, handing its events to `handler`.
template <class Handler> void parseXml(std::string_view xml, Handler& handler) {
    orcus::xmlns_repository namespaces;
    namespaces.add_predefined_values(kKnownNamespaces);
    orcus::xmlns_context context = namespaces.create_context();
    // sax_ns_parser is a template on the handler type, so the handler's start_element, end_element
    // and characters are found by name at compile time and need no virtual overrides.
    orcus::sax_ns_parser<Handler> parser(xml.data(), xml.size(), context, handler);
    parser.parse();
}

// A plain byte search with no XML parsing, used to skip parts that cannot hold what is looked for.
bool contains(const std::vector<unsigned char>& bytes, std::string_view text) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find(text) !=
           std::string_view::npos;
}

std::string_view asText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The cells of content.xml, counted as liborcus counts them: rows by their repeat count, and only
// table:table-cell elements (not the covered cells of a merged range) for columns.
class OdsFormulaHandler : public AttributeKeeper {
public:
    void start_element(const orcus::sax_ns_parser_element& element) {
        const bool table = inNamespace(element.ns, kTableNamespace);
        const bool text = inNamespace(element.ns, kTextNamespace);
        // Read before this element's own entry is pushed, so it describes the parent; only a table
        // directly under office:spreadsheet starts a new sheet.
        const bool parentIsSpreadsheet = !m_spreadsheetElements.empty() && m_spreadsheetElements.back();
        m_spreadsheetElements.push_back(inNamespace(element.ns, kOfficeNamespace) &&
                                        element.name == "spreadsheet");
        if (m_depthInSheet == 0) {
            if (table && element.name == "table" && parentIsSpreadsheet) {
                ++m_sheet;
                m_row = 0;
                m_depthInSheet = 1;
            }
        } else {
            // Every element inside the sheet's table adds depth, so end_element can tell when the
            // table itself closes.
            ++m_depthInSheet;
            if (table && element.name == "table-row") {
                m_column = 0;
                // Example: number-rows-repeated="3" moves m_row on by 3 when the row closes; a
                // missing or non-positive value counts as 1.
                m_rowsRepeated = m_attributes.number(kTableNamespace, "number-rows-repeated", 1);
            } else if (table && element.name == "table-cell") {
                startCell();
            } else if (inNamespace(element.ns, kOfficeNamespace) && element.name == "annotation") {
                // An annotation is a cell comment, not the shown text, so paragraphs inside it are
                // not gathered.
                ++m_inAnnotation;
            } else if (m_cell && m_inAnnotation == 0 && text && element.name == "p") {
                // A second paragraph is joined with a newline: paragraphs "a" and "b" become
                // "a\nb".
                m_cell->text += m_cell->paragraphs++ > 0 ? "\n" : "";
                ++m_inParagraph;
            } else if (m_cell && m_inParagraph > 0 && text && element.name == "s") {
                // text:s stands for c spaces: c="4" appends four spaces, and a missing c appends
                // one.
                m_cell->text.append(std::size_t(m_attributes.number(kTextNamespace, "c", 1)), ' ');
            }
        }
        m_attributes.clear();
    }

    void end_element(const orcus::sax_ns_parser_element& element) {
        // Popped before the early return so that the stack stays matched to the open elements
        // outside sheets too.
        m_spreadsheetElements.pop_back();
        if (m_depthInSheet == 0) {
            return;
        }
        // Closing the table element brings the depth back to 0, and later elements count as
        // outside any sheet until the next table directly under office:spreadsheet.
        --m_depthInSheet;
        if (inNamespace(element.ns, kTableNamespace) && element.name == "table-row") {
            m_row += m_rowsRepeated;
        } else if (inNamespace(element.ns, kTableNamespace) && element.name == "table-cell") {
            endCell();
        } else if (inNamespace(element.ns, kOfficeNamespace) && element.name == "annotation") {
            --m_inAnnotation;
        } else if (m_inParagraph > 0 && inNamespace(element.ns, kTextNamespace) && element.name == "p") {
            --m_inParagraph;
        }
    }

    // Text counts only inside a text:p of the current cell; the text between cells and the text of
    // annotations is ignored.
    void characters(std::string_view text, bool) {
        if (m_cell && m_inParagraph > 0) {
            m_cell->text += text;
        }
    }

    std::vector<PlacedCell> take() { return std::move(m_cells); }

private:
    struct Cell {
        bool formula = false;
        bool error = false;
        bool textResult = false;
        std::optional<std::string> stringValue;
        long repeated = 1;
        int paragraphs = 0;
        std::string text;
    };

    // table:formula marks a formula, calcext:value-type="error" an error, and
    // office:value-type="string" a text result; office:string-value, when present, holds the shown
    // text.
    void startCell() {
        Cell cell;
        cell.formula = m_attributes.take(kTableNamespace, "formula").has_value();
        cell.error = m_attributes.take(kCalcExtNamespace, "value-type") == "error";
        cell.textResult = m_attributes.take(kOfficeNamespace, "value-type") == "string";
        cell.stringValue = m_attributes.take(kOfficeNamespace, "string-value");
        cell.repeated = m_attributes.number(kTableNamespace, "number-columns-repeated", 1);
        m_cell = std::move(cell);
    }

    void endCell() {
        // Only error cells, and formula cells with a text result, are kept. The shown text is
        // string-value if the cell has one, else its gathered paragraphs. Example:
        // number-columns-repeated="2" at column 3 puts the same cell at columns 3 and 4.
        if (m_cell && (m_cell->error || (m_cell->formula && m_cell->textResult))) {
            const std::string shown = m_cell->stringValue.value_or(m_cell->text);
            for (long i = 0; i < m_cell->repeated; ++i) {
                m_cells.push_back({std::size_t(m_sheet), m_row, m_column + i,
                                   m_cell->error ? SpreadsheetCell::error(shown) : SpreadsheetCell(shown)});
            }
        }
        // The column moves on even for cells that are not kept, so kept cells land where liborcus
        // counts them; with no open cell it moves on by 1.
        m_column += m_cell ? m_cell->repeated : 1;
        m_cell.reset();
    }

    // For each open element, whether it is office:spreadsheet (the parent of the sheets' tables).
    std::vector<bool> m_spreadsheetElements;
    // 0 means outside any sheet's table.
    int m_depthInSheet = 0;
    int m_inAnnotation = 0;
    int m_inParagraph = 0;
    // Starts at -1 so that the first sheet's table becomes sheet 0.
    long m_sheet = -1;
    long m_row = 0;
    long m_rowsRepeated = 1;
    long m_column = 0;
    std::optional<Cell> m_cell;
    std::vector<PlacedCell> m_cells;
};

// A cell address "B12" as its zero-based column and row.
std::optional<std::pair<long, long>> columnAndRow(std::string_view address) {
    // Example: "B12" gives column 2 and row 12, returned as (1, 11); "AA1" gives 1*26+1 = 27,
    // returned as column 26. The bounds stop the sums from growing without limit, and any
    // characters left over then fail the full-length test.
    long column = 0;
    std::size_t i = 0;
    for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z' && column <= 16384; ++i) {
        column = column * 26 + (address[i] - 'A' + 1);
    }
    long row = 0;
    const std::size_t digits = i;
    for (; i < address.size() && address[i] >= '0' && address[i] <= '9' && row <= 1048576; ++i) {
        row = row * 10 + (address[i] - '0');
    }
    // Lowercase letters, a "$", no letters, no digits, trailing text or row 0 all give nullopt.
    if (column == 0 || i == digits || i != address.size() || row == 0) {
        return std::nullopt;
    }
    return std::pair(column - 1, row - 1);
}

// The error cells (t="e") of one worksheet, placed as liborcus places cells: by their r attributes,
// else one after the other.
class XlsxErrorHandler : public AttributeKeeper {
public:
    explicit XlsxErrorHandler(std::size_t sheet) : m_sheet(sheet) {}

    void start_element(const orcus::sax_ns_parser_element& element) {
        // Element names are compared without their namespace.
        if (element.name == "row") {
            const auto row = m_attributes.take(nullptr, "r");
            // Example: r="5" sets row 4; a row without r comes right after the previous one. The
            // column goes back to -1, so the row's first c without an address lands at 0.
            m_row = row ? std::strtol(row->c_str(), nullptr, 10) - 1 : m_row + 1;
            m_column = -1;
        } else if (element.name == "c") {
            const auto address = m_attributes.take(nullptr, "r");
            const auto place = address ? columnAndRow(*address) : std::nullopt;
            // c r="C5" sets column 2; the row part of the address is not used, because the row
            // comes from the row element. A missing or unreadable address takes the next column.
            m_column = place ? place->first : m_column + 1;
            m_error = m_attributes.take(nullptr, "t") == "e";
            m_value.clear();
        } else if (element.name == "v") {
            // The text of v is only gathered for error cells.
            m_inValue = m_error;
        }
        m_attributes.clear();
    }

    void end_element(const orcus::sax_ns_parser_element& element) {
        if (element.name == "v") {
            m_inValue = false;
        } else if (element.name == "c" && m_error) {
            // The error text gathered from v, such as "#DIV/0!", is placed at the cell's position
            // when the c element closes.
            m_cells.push_back({m_sheet, m_row, m_column, SpreadsheetCell::error(m_value)});
            m_error = false;
        }
    }

    void characters(std::string_view text, bool) {
        if (m_inValue) {
            m_value += text;
        }
    }

    std::vector<PlacedCell> take() { return std::move(m_cells); }

private:
    std::size_t m_sheet;
    long m_row = -1;
    long m_column = -1;
    bool m_error = false;
    bool m_inValue = false;
    std::string m_value;
    std::vector<PlacedCell> m_cells;
};

// The workbook's sheets in order, each as the relationship id of its part.
class WorkbookSheetsHandler : public AttributeKeeper {
public:
    // Both workbook.xml and its relationships part are parsed into this one handler: sheet
    // elements give the relationship ids in sheet order, and Relationship elements fill the
    // id-to-target map. A missing attribute is stored as "".
    void start_element(const orcus::sax_ns_parser_element& element) {
        if (element.name == "sheet") {
            ids.push_back(m_attributes.take(kRelationshipsNamespace, "id").value_or(""));
        } else if (element.name == "Relationship") {
            targets[m_attributes.take(nullptr, "Id").value_or("")] =
                m_attributes.take(nullptr, "Target").value_or("");
        }
        m_attributes.clear();
    }

    std::vector<std::string> ids;
    std::map<std::string, std::string> targets;
};

} // namespace

// m_stream is declared before m_archive, so it is built first, before the archive is given its
// address.
ZipPackage::ZipPackage(std::string_view bytes)
    : m_stream(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), m_archive(&m_stream) {
    m_archive.load();
}

std::vector<unsigned char> ZipPackage::part(std::string_view name) const {
    std::vector<unsigned char> bytes;
    // A part that cannot be read comes back empty, the same as a missing one, and an empty part
    // contains no searched text.
    if (!m_archive.read_file_entry(name, bytes)) {
        bytes.clear();
    }
    return bytes;
}

std::optional<std::vector<PlacedCell>> xlsxLeftOutCells(const ZipPackage& package) {
    const std::vector<unsigned char> relationships = package.part("xl/_rels/workbook.xml.rels");
    // An absolute target such as "/xl/worksheets/sheet1.xml" makes the whole package unreadable
    // here, so nothing is returned.
    if (contains(relationships, "Target=\"/")) {
        return std::nullopt;
    }
    WorkbookSheetsHandler workbook;
    parseXml(asText(package.part("xl/workbook.xml")), workbook);
    parseXml(asText(relationships), workbook);
    std::vector<PlacedCell> cells;
    for (std::size_t sheet = 0; sheet < workbook.ids.size(); ++sheet) {
        // operator[] gives "" for an id with no relationship; that sheet then reads as an empty
        // part and adds no cells. Example: target "worksheets/sheet1.xml" is read as
        // "xl/worksheets/sheet1.xml".
        const std::string& target = workbook.targets[workbook.ids[sheet]];
        const std::vector<unsigned char> part =
            target.empty() ? std::vector<unsigned char>() : package.part("xl/" + target);
        // One worksheet with inline strings rejects the whole package, even when earlier sheets
        // gave cells.
        if (contains(part, "t=\"inlineStr\"")) {
            return std::nullopt;
        }
        // Only worksheets that contain error cells are parsed.
        if (contains(part, "t=\"e\"")) {
            XlsxErrorHandler handler(sheet);
            parseXml(asText(part), handler);
            for (PlacedCell& cell : handler.take()) {
                cells.push_back(std::move(cell));
            }
        }
    }
    return cells;
}

bool isEncryptedOds(const ZipPackage& package) {
    // A plain byte search of the manifest; a package without a manifest reads as not encrypted.
    return contains(package.part("META-INF/manifest.xml"), "encryption-data");
}

std::vector<PlacedCell> odsLeftOutCells(const ZipPackage& package) {
    const std::vector<unsigned char> content = package.part("content.xml");
    // Without either text no such cells can exist, so the parse is skipped and nothing is
    // returned.
    if (!contains(content, "formula") && !contains(content, "\"error\"")) {
        return {};
    }
    OdsFormulaHandler handler;
    parseXml(asText(content), handler);
    return handler.take();
}

} // namespace rolvane
