#!/usr/bin/env python3
"""Writes the spreadsheets of the import tests that the C++ side cannot (ods, csv in two encodings, a
script-written xlsx, files that are no spreadsheet) into the folder given as the only argument."""
import os
import sys
import zipfile

import openpyxl

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)


# openpyxl writes texts inline and names its parts with absolute targets: a form the reader refuses
# with a way out rather than losing the texts.
book = openpyxl.Workbook()
book.active.append(["タイヤNo", "メーカー"])
book.active.append(["T001", "ブリヂストン"])
book.save(os.path.join(folder, "script.xlsx"))

csv_text = "タイヤ番号,メーカー・銘柄\nT101,横浜ゴム\nT102,\"東洋,タイヤ\"\n"
with open(os.path.join(folder, "utf8.csv"), "w", encoding="utf-8-sig") as f:
    f.write(csv_text)
with open(os.path.join(folder, "sjis.csv"), "w", encoding="cp932") as f:
    f.write(csv_text)

content = """<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
<office:body><office:spreadsheet><table:table table:name="メーター">
<table:table-row><table:table-cell office:value-type="string"><text:p>号車</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>記録日</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>メーター値</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>2号車</text:p></table:table-cell>
<table:table-cell office:value-type="date" office:date-value="2024-02-29"><text:p>2024/02/29</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="123456"><text:p>123,456</text:p></table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document-content>"""
manifest = """<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>"""
with zipfile.ZipFile(os.path.join(folder, "readings.ods"), "w") as ods:
    ods.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
    ods.writestr("META-INF/manifest.xml", manifest, zipfile.ZIP_DEFLATED)
    ods.writestr("content.xml", content, zipfile.ZIP_DEFLATED)

# Not spreadsheets, or nothing in them.
with open(os.path.join(folder, "picture.png"), "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + bytes(range(256)))
with open(os.path.join(folder, "protected.xlsx"), "wb") as f:
    f.write(b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(64) + "EncryptionInfo".encode("utf-16-le") + bytes(64))
with open(os.path.join(folder, "old.xls"), "wb") as f:
    f.write(b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(512))
with open(os.path.join(folder, "empty.csv"), "w") as f:
    f.write("\n\n")
