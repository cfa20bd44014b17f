#pragma once

// What the reader learns from a zip package's own XML before liborcus reads it: whether liborcus can
// read an xlsx whole, whether an ods is encrypted, and the cells liborcus 0.17 reads as empty
// although the file holds their value — formula errors ("#DIV/0!") in xlsx and ods, and formulas
// with a text result in ods. Those are put over what liborcus gave, at the positions liborcus counts.

#include "domain/spreadsheet.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace rolvane {

// A zip package in memory.
class ZipPackage {
public:
    explicit ZipPackage(std::string_view bytes);
    // The part's bytes, empty when the package has no such part.
    std::vector<unsigned char> part(std::string_view name) const;

private:
    orcus::zip_archive_stream_blob m_stream;
    orcus::zip_archive m_archive;
};

struct PlacedCell {
    std::size_t sheet;
    long row;
    long column;
    SpreadsheetCell cell;
};

// The error cells of every worksheet of an xlsx package, sheets counted in the workbook's order; or
// nothing when liborcus would lose texts of the package: parts named by absolute targets, or texts
// written inline in the cells (both come from scripts rather than office programs).
std::optional<std::vector<PlacedCell>> xlsxLeftOutCells(const ZipPackage& package);

// An ods saved with a password keeps its parts encrypted and says so in its manifest.
bool isEncryptedOds(const ZipPackage& package);
// The formula cells of an ods package whose result is a text or an error.
std::vector<PlacedCell> odsLeftOutCells(const ZipPackage& package);

} // namespace rolvane
