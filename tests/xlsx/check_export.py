#!/usr/bin/python3
"""Reads exported workbooks back with openpyxl, a reader independent of the writer.

check_export.py FOLDER        the workbooks written by rolvane_xlsx_writer into FOLDER
check_export.py --sample FILE one export of the register sample (tests/support/register_sample.h)
"""
import datetime
import os
import sys

import openpyxl
from openpyxl.styles.numbers import BUILTIN_FORMATS
from openpyxl.utils.datetime import CALENDAR_WINDOWS_1900

FILE_NAME = "タイヤ管理_20240515.xlsx"
DATE, REAL, WHOLE, TEXT = BUILTIN_FORMATS[14], BUILTIN_FORMATS[2], BUILTIN_FORMATS[1], "General"

HEADERS = {
    "タイヤ管理一覧": ["タイヤ番号", "メーカー・銘柄", "サイズ", "種別", "状態", "購入日", "購入実績金額",
                "次回予定単価", "交換目安km", "開始時累計km", "管理開始時の溝mm", "交換基準の溝mm"],
    "車両別月間走行距離": ["号車", "記録日", "メーター値"],
    "月別・年度別購入予算": ["タイヤ番号", "車両", "予定月", "予定単価", "予測基準日", "平均対象期間（月）", "実績月数"],
    "残り溝点検": ["タイヤ番号", "点検日", "残り溝mm", "点検時タイヤ累計km", "メモ"],
    "交換実績": ["タイヤ番号", "交換日", "交換理由", "実績距離km", "計画距離km", "差km", "メモ"],
}

# Marks a cell whose value comes from the replacement plan: checked for its kind only.
PLANNED = object()


def day(year, month, date):
    return datetime.datetime(year, month, date)


# The register sample, row by row: (value, number format) per cell; None is an empty cell.
SAMPLE = {
    "タイヤ管理一覧": [
        [("T001", TEXT), ("ブリヂストン M888", TEXT), ("245/70R19.5", TEXT), ("summer", TEXT), ("inUse", TEXT),
         (day(2024, 1, 10), DATE), (30000, WHOLE), (32000, WHOLE), (50000, WHOLE), (1200, WHOLE),
         (16.5, REAL), (4.25, REAL)],
        [("T002", TEXT), None, None, ("winter", TEXT), ("disposed", TEXT), None, None, None,
         (40000, WHOLE), None, None, None],
        [("T003", TEXT), None, None, ("other", TEXT), ("stored", TEXT), None, None, None,
         (60000, WHOLE), (5000, WHOLE), None, None],
    ],
    "車両別月間走行距離": [
        [("1号車", TEXT), (day(2024, 4, 30), DATE), (11000, WHOLE)],
        [("1号車", TEXT), (day(2024, 3, 31), DATE), (10000, WHOLE)],
        [("1号車", TEXT), (day(2024, 2, 29), DATE), (9000, WHOLE)],
    ],
    "月別・年度別購入予算": [
        [("T001", TEXT), ("1号車", TEXT), PLANNED, (32000, WHOLE), ("2024-04-30", TEXT), (3, WHOLE), PLANNED],
        [("T002", TEXT), ("未装着", TEXT), None, None, None, (3, WHOLE), (0, WHOLE)],
        [("T003", TEXT), ("未装着", TEXT), None, None, None, (3, WHOLE), (0, WHOLE)],
    ],
    "残り溝点検": [
        [("T003", TEXT), (day(2024, 4, 1), DATE), (12.5, REAL), (5000, WHOLE), ("目視", TEXT)],
        [("T002", TEXT), (day(2024, 3, 10), DATE), (3.0, REAL), None, None],
    ],
    "交換実績": [
        [("T001", TEXT), (day(2024, 4, 15), DATE), ("摩耗", TEXT), (29000, WHOLE), (30000, WHOLE),
         (-1000, WHOLE), None],
        [("T002", TEXT), (day(2024, 3, 1), DATE), ("パンク", TEXT), (1000, WHOLE), None, None, None],
    ],
}

failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


def check_planned(cell, where):
    # The plan month is a date or empty; the number of months a whole number.
    if cell.value is None:
        return
    if isinstance(cell.value, datetime.datetime):
        expect(cell.number_format == DATE, f"{where}: plan month format {cell.number_format!r}")
        expect(cell.value.day == 1, f"{where}: plan month {cell.value} is not a first day")
    else:
        expect(isinstance(cell.value, int) and cell.number_format == WHOLE, f"{where}: {cell.value!r}")


def check_cell(cell, expected, where):
    if expected is PLANNED:
        check_planned(cell, where)
    elif expected is None:
        expect(cell.value is None, f"{where}: expected empty, found {cell.value!r}")
    else:
        value, number_format = expected
        expect(cell.value == value and type(cell.value) is not bool,
               f"{where}: expected {value!r}, found {cell.value!r}")
        expect(cell.number_format == number_format,
               f"{where}: expected format {number_format!r}, found {cell.number_format!r}")


def check_workbook(path, rows_by_sheet):
    workbook = openpyxl.load_workbook(path)
    expect(workbook.epoch == CALENDAR_WINDOWS_1900, f"{path}: not the 1900 date system")
    expect(workbook.sheetnames == list(HEADERS), f"{path}: sheets {workbook.sheetnames}")
    for name, headers in HEADERS.items():
        if name not in workbook.sheetnames:
            continue
        sheet = workbook[name]
        expected_rows = rows_by_sheet.get(name, [])
        expect(sheet.max_row == 1 + len(expected_rows), f"{name}: {sheet.max_row - 1} rows")
        expect(sheet.max_column == len(headers), f"{name}: {sheet.max_column} columns")
        found = [cell.value for cell in sheet[1]]
        expect(found == headers, f"{name}: headers {found}")
        for row_number, expected_row in enumerate(expected_rows, start=2):
            for column, expected in enumerate(expected_row, start=1):
                check_cell(sheet.cell(row_number, column), expected, f"{name}!R{row_number}C{column}")


def check_single_file(folder):
    entries = sorted(os.listdir(folder))
    expect(entries == [FILE_NAME], f"{folder}: holds {entries}")
    return os.path.join(folder, FILE_NAME)


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "--sample":
        check_workbook(arguments[1], SAMPLE)
    elif len(arguments) == 1:
        folder = arguments[0]
        check_workbook(check_single_file(os.path.join(folder, "empty")), {})
        # Two exports of the same day into this folder: the second, of the sample, replaced the first.
        check_workbook(check_single_file(os.path.join(folder, "sample")), SAMPLE)
    else:
        sys.exit(__doc__)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
