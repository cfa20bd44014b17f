/*
 * Reads a file at a path into a Spreadsheet and picks the reader from the file's leading bytes.
 * OLE compound files are rejected; zip packages go to liborcus's xlsx or ods reader; anything else
 * is read as CSV text after it is decoded to UTF-8. Every reader fills one WorkbookReader, which
 * also receives the cells that package_parts finds liborcus leaves out. Errors from any reader
 * become a FormatError with a message for the user, except cancellation, and a result without any
 * non-empty cell is rejected as well.
 */
#include "services/spreadsheet_reader.h"

#include "domain/errors.h"
#include "domain/text_rules.h"
#include "services/package_parts.h"
#include "services/workbook_reader.h"

#include <orcus/format_detection.hpp>
#include <orcus/orcus_csv.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>

#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <utility>

namespace rolvane {

namespace {

std::string readBytes(const std::string& path) {
    std::error_code error;
    // The error_code overload keeps a missing or unreachable path from throwing; such a path, or a
    // directory, fails here instead.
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
    // One call converts the whole input. An invalid sequence, or output that does not fit the
    // buffer, makes iconv return -1, and the read then fails as an unknown encoding.
    const std::size_t result = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    if (result == std::size_t(-1)) {
        throw FormatError(kUnknownEncodingMessage);
    }
    // Trims the buffer to the bytes that were written.
    out.resize(out.size() - outLeft);
    return out;
}

// An encrypted xlsx is an OLE compound file with an "EncryptionInfo" stream (its name in UTF-16).
bool isEncryptedOffice(std::string_view bytes) {
    // Built as each letter followed by a zero byte, and searched for anywhere in the file rather
    // than in a parsed directory.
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

// Reads the package's cells with liborcus, then puts in the cells it leaves out.
Spreadsheet readPackage(std::string_view bytes, WorkbookReader& reader) {
    const ZipPackage package(bytes);
    const auto format = orcus::detect(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::vector<PlacedCell> leftOut;
    // For xlsx the left-out cells are found before liborcus reads, so a package that would lose
    // texts fails before liborcus parses it. Any zip that is not xlsx is checked for encryption
    // first, so a password-protected ods is reported as protected instead of as not a spreadsheet.
    if (format == orcus::format_t::xlsx) {
        auto cells = xlsxLeftOutCells(package);
        if (!cells) {
            throw FormatError(kResaveSpreadsheetMessage);
        }
        leftOut = std::move(*cells);
        orcus::orcus_xlsx(&reader).read_stream(bytes);
    } else if (isEncryptedOds(package)) {
        throw FormatError(kProtectedSpreadsheetMessage);
    } else if (format == orcus::format_t::ods) {
        leftOut = odsLeftOutCells(package);
        orcus::orcus_ods(&reader).read_stream(bytes);
    } else {
        throw FormatError(kNotASpreadsheetMessage);
    }
    // Put in after liborcus has read, so these cells replace whatever liborcus left at the same
    // positions.
    for (PlacedCell& cell : leftOut) {
        reader.put(cell.sheet, cell.row, cell.column, std::move(cell.cell));
    }
    return reader.take();
}

Spreadsheet readText(const std::string& path, std::string_view bytes, TextEncoding encoding,
                     WorkbookReader& reader) {
    // A zero byte means binary data, which is never read as CSV.
    if (bytes.find('\0') != std::string::npos) {
        throw FormatError(kNotASpreadsheetMessage);
    }
    // A UTF-8 byte order mark is dropped before encoding detection and parsing.
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    if (encoding == TextEncoding::automatic) {
        encoding = detectTextEncoding(bytes);
    }
    const std::string utf8 = encoding == TextEncoding::shiftJis ? fromShiftJis(bytes) : std::string(bytes);
    // Only an encoding chosen by the caller needs this check, because automatic detection picks
    // UTF-8 only for text that is valid UTF-8.
    if (encoding == TextEncoding::utf8 && !isValidUtf8(utf8)) {
        throw FormatError(kUnknownEncodingMessage);
    }
    orcus::orcus_csv(&reader).read_stream(utf8);
    Spreadsheet spreadsheet = reader.take();
    if (!spreadsheet.sheets.empty()) {
        // Example: "/data/tires.csv" gives its single sheet the name "tires".
        spreadsheet.sheets.front().name = std::filesystem::path(path).stem().string();
    }
    return spreadsheet;
}

} // namespace

TextEncoding detectTextEncoding(std::string_view bytes) {
    // Pure ASCII counts as UTF-8; any invalid UTF-8 sequence leads to reading the bytes as
    // Shift_JIS.
    return isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::shiftJis;
}

Spreadsheet readSpreadsheet(const std::string& path, const SpreadsheetReading& reading) {
    const std::string bytes = readBytes(path);
    // This signature begins every OLE compound file: either an old .xls or an encrypted Office
    // file.
    if (startsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        throw FormatError(isEncryptedOffice(bytes) ? kProtectedSpreadsheetMessage : kOldExcelMessage);
    }
    WorkbookReader reader(reading.headerNames, reading.progress);
    Spreadsheet spreadsheet;
    // FormatError and WorkCancelled pass through unchanged. bad_alloc is caught before
    // std::exception because it derives from it; any other standard exception means the content
    // could not be read.
    try {
        spreadsheet = startsWith(bytes, "PK\x03\x04") ? readPackage(bytes, reader)
                                                      : readText(path, bytes, reading.encoding, reader);
    } catch (const FormatError&) {
        throw;
    } catch (const WorkCancelled&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw FormatError(kOutOfMemoryMessage);
    } catch (const std::exception&) {
        throw FormatError(kNotASpreadsheetMessage);
    }
    // A file that reads without error but has no non-empty cell is rejected too.
    if (!hasAnyCell(spreadsheet)) {
        throw FormatError(kEmptySpreadsheetMessage);
    }
    return spreadsheet;
}

} // namespace rolvane
