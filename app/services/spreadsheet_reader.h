#pragma once

// Reads a user's spreadsheet — xlsx, ods or csv — into its sheets of cells, through liborcus.
// Formulas give their cached values (texts and errors included); a csv file is read as UTF-8 or
// Shift_JIS. What is kept is bounded (workbook_reader.h): a sheet of more than a million rows is
// refused, and columns past a sheet's header are left out.

#include "domain/spreadsheet.h"

#include <string>

namespace rolvane {

inline const char* const kNotASpreadsheetMessage =
    "スプレッドシートとして読み込めないファイルです（xlsx・ods・csvに対応しています）。";
inline const char* const kProtectedSpreadsheetMessage =
    "パスワードで保護されたファイルは読み込めません。保護を外して保存し直してください。";
inline const char* const kOldExcelMessage =
    "古い形式（xls）のファイルは読み込めません。xlsx形式で保存し直してください。";
inline const char* const kResaveSpreadsheetMessage = "このxlsxファイルは書き方の一部を読み取れません。表計算"
                                                     "ソフトで開いて保存し直してから取り込んでください。";
inline const char* const kUnreadableFileMessage = "ファイルを開けませんでした。";
inline const char* const kUnknownEncodingMessage =
    "ファイルの文字コードを読み取れませんでした。UTF-8かShift_JISで保存してください。";
inline const char* const kEmptySpreadsheetMessage = "ファイルにデータがありません。";
inline const char* const kOutOfMemoryMessage =
    "メモリが足りず、ファイルを読み込めませんでした。不要な行や列を"
    "削除したファイルにしてから取り込んでください。";

// The file's sheets (a csv file is one sheet named after the file). Throws FormatError with one of
// the messages above (or kTooManyRowsMessage); a file without any filled cell is empty.
Spreadsheet readSpreadsheet(const std::string& path, const SpreadsheetReading& reading = {});

// The encoding automatic detection would choose for these bytes.
TextEncoding detectTextEncoding(std::string_view bytes);

} // namespace rolvane
