#!/usr/bin/python3
"""Reads a purchase plan export back with openpyxl, a reader independent of the writer.

check_purchase_export.py FILE   the export written by core.PurchaseExport (tests/services)
"""
import datetime
import sys

import openpyxl
from openpyxl.styles.numbers import BUILTIN_FORMATS

MONTH, WHOLE, TEXT = 'yyyy"年"m"月"', BUILTIN_FORMATS[1], "General"
MONTHS = [f"{month}月" for month in range(1, 13)]

HEADERS = {
    "サイズ別": ["サイズ", "種類", *MONTHS, "在庫充当", "購入本数", "購入額", "備考"],
    "明細": ["交換予定月", "発注月", "タイヤ番号", "車両", "位置", "サイズ", "種類", "判定基準", "単価",
           "単価区分", "在庫充当"],
}


def text(value):
    return (value, TEXT)


def whole(value):
    return (value, WHOLE)


def month(year, number):
    return (datetime.datetime(year, number, 1), MONTH)


def counts(by_month):
    return [whole(by_month.get(number, 0)) for number in range(1, 13)]


# The fixture of core.PurchaseExport: 2025 by due month, a lead time of one month.
ROWS = {
    "サイズ別": [
        [text("11R22.5"), text("夏用"), *counts({1: 1, 3: 2}), whole(1), whole(2), whole(90000),
         text("推定単価を含む")],
        [text("サイズ未入力"), text("夏用"), *counts({3: 1}), whole(0), whole(1), None, text("単価未入力")],
        [text("合計"), None, *counts({1: 1, 3: 3}), whole(1), whole(3), whole(90000),
         text("推定単価を含む・単価未入力を除く")],
    ],
    "明細": [
        [month(2025, 1), month(2024, 12), text("T1"), text("1号車"), text("前左"), text("11R22.5"), text("夏用"),
         text("走行距離"), whole(42000), text("入力"), text("はい")],
        [month(2025, 3), month(2025, 2), text("T2"), text("1号車"), text("前左"), text("11R22.5"), text("夏用"),
         text("走行距離"), whole(44000), text("推定"), text("いいえ")],
        [month(2025, 3), month(2025, 2), text("T3"), text("1号車"), text("前左"), text("サイズ未入力"),
         text("夏用"), text("走行距離"), None, text("未入力"), text("いいえ")],
        [month(2025, 3), month(2025, 2), text("T4"), text("1号車"), text("前左"), text("11R22.5"), text("夏用"),
         text("走行距離"), whole(46000), text("入力"), text("いいえ")],
    ],
}


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__)
    failures = []
    workbook = openpyxl.load_workbook(arguments[0])
    if workbook.sheetnames != list(HEADERS):
        failures.append(f"sheets {workbook.sheetnames}")
    for name, headers in HEADERS.items():
        if name not in workbook.sheetnames:
            continue
        sheet = workbook[name]
        found = [cell.value for cell in sheet[1]]
        if found != headers:
            failures.append(f"{name}: headers {found}")
        if sheet.max_row != 1 + len(ROWS[name]):
            failures.append(f"{name}: {sheet.max_row - 1} rows")
        for row_number, expected_row in enumerate(ROWS[name], start=2):
            for column, expected in enumerate(expected_row, start=1):
                cell = sheet.cell(row_number, column)
                where = f"{name}!R{row_number}C{column}"
                if expected is None:
                    if cell.value is not None:
                        failures.append(f"{where}: expected empty, found {cell.value!r}")
                    continue
                value, number_format = expected
                if cell.value != value or type(cell.value) is bool:
                    failures.append(f"{where}: expected {value!r}, found {cell.value!r}")
                if cell.number_format != number_format:
                    failures.append(f"{where}: expected format {number_format!r}, found {cell.number_format!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
