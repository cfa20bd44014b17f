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

OFFICE_NAMESPACES = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
    'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
    'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" '
    'xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"')
MANIFEST_ENTRY = '<manifest:file-entry manifest:full-path="{}" manifest:media-type="text/xml"{}>{}</manifest:file-entry>'


def write_ods(name, content, styles=None, encrypted=False):
    """An ods package as an office program writes it: the mimetype first and stored, then the parts."""
    parts = {"content.xml": content}
    if styles:
        parts["styles.xml"] = styles
    encryption = ('<manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="AAAA">'
                  '<manifest:algorithm manifest:algorithm-name="Blowfish CFB" manifest:initialisation-vector="AAAA"/>'
                  '<manifest:key-derivation manifest:key-derivation-name="PBKDF2" manifest:iteration-count="1024" '
                  'manifest:salt="AAAA"/></manifest:encryption-data>') if encrypted else ""
    entries = "".join(MANIFEST_ENTRY.format(part, "", encryption) for part in parts)
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" '
                'manifest:version="1.2"><manifest:file-entry manifest:full-path="/" '
                'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>' + entries +
                '</manifest:manifest>')
    with zipfile.ZipFile(os.path.join(folder, name), "w") as ods:
        ods.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        ods.writestr("META-INF/manifest.xml", manifest, zipfile.ZIP_DEFLATED)
        for part, text in parts.items():
            data = os.urandom(len(text)) if encrypted else text
            ods.writestr(part, data, zipfile.ZIP_DEFLATED)


def ods_content(table, automatic_styles=""):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content ' + OFFICE_NAMESPACES +
            ' office:version="1.3"><office:automatic-styles>' + automatic_styles +
            '</office:automatic-styles><office:body><office:spreadsheet>' + table +
            '</office:spreadsheet></office:body></office:document-content>')


def cell(text, attributes='office:value-type="string"'):
    return '<table:table-cell ' + attributes + '><text:p>' + text + '</text:p></table:table-cell>'


def row(*cells, attributes=""):
    return '<table:table-row' + attributes + '>' + "".join(cells) + '</table:table-row>'


write_ods("readings.ods", ods_content(
    '<table:table table:name="メーター">' +
    row(cell("号車"), cell("記録日"), cell("メーター値")) +
    row(cell("2号車"), cell("2024/02/29", 'office:value-type="date" office:date-value="2024-02-29"'),
        cell("123,456", 'office:value-type="float" office:value="123456"')) +
    '</table:table>'))

# A register as an office program saves it: number and date styles, styled cells, formulas whose
# results are texts or errors, and the empty rows and columns that fill the rest of the sheet.
office_styles = (
    '<number:number-style style:name="N3"><number:number number:decimal-places="0" '
    'number:min-decimal-places="0" number:min-integer-digits="1" number:grouping="true"/></number:number-style>'
    '<number:date-style style:name="N37" number:automatic-order="true"><number:year number:style="long"/>'
    '<number:text>/</number:text><number:month number:style="long"/><number:text>/</number:text>'
    '<number:day number:style="long"/></number:date-style>'
    '<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
    'fo:break-before="auto" style:column-width="0.889in"/></style:style>'
    '<style:style style:name="ro1" style:family="table-row"><style:table-row-properties '
    'style:row-height="0.178in" fo:break-before="auto" style:use-optimal-row-height="true"/></style:style>'
    '<style:style style:name="ta1" style:family="table" style:master-page-name="Default">'
    '<style:table-properties table:display="true" style:writing-mode="lr-tb"/></style:style>'
    '<style:style style:name="ce1" style:family="table-cell" style:parent-style-name="Default" '
    'style:data-style-name="N3"/>'
    '<style:style style:name="ce2" style:family="table-cell" style:parent-style-name="Default" '
    'style:data-style-name="N37"/>')
office_table = (
    '<table:table table:name="台帳" table:style-name="ta1">'
    '<table:table-column table:style-name="co1" table:number-columns-repeated="5" '
    'table:default-cell-style-name="Default"/>' +
    row(cell("タイヤ番号"), cell("購入日"), cell("購入実績金額"), cell("状態"), cell("備考"),
        attributes=' table:style-name="ro1"') +
    row(cell("T001"),
        cell("2024/03/05", 'table:style-name="ce2" office:value-type="date" office:date-value="2024-03-05"'),
        cell("32,000", 'table:style-name="ce1" office:value-type="float" office:value="32000"'),
        cell("保管中"), attributes=' table:style-name="ro1"') +
    row(cell("F002", 'table:formula="of:=&quot;F&quot;&amp;&quot;002&quot;" office:value-type="string" '
                     'office:string-value="F002" calcext:value-type="string"'),
        '<table:table-cell table:number-columns-repeated="1"/>',
        cell("#DIV/0!", 'table:style-name="ce1" table:formula="of:=1/0" office:value-type="float" '
                        'office:value="0" calcext:value-type="error"'),
        cell("DISPOSED", 'table:formula="of:=UPPER(&quot;disposed&quot;)" office:value-type="string" '
                         'calcext:value-type="string"'), attributes=' table:style-name="ro1"') +
    '<table:table-row table:style-name="ro1" table:number-rows-repeated="1048573">'
    '<table:table-cell table:number-columns-repeated="16384"/></table:table-row>'
    '</table:table>')
office_styles_part = (
    '<?xml version="1.0" encoding="UTF-8"?>\n<office:document-styles ' + OFFICE_NAMESPACES +
    ' office:version="1.3"><office:styles><style:default-style style:family="table-cell">'
    '<style:paragraph-properties style:tab-stop-distance="0.5in"/></style:default-style>'
    '<number:number-style style:name="N0"><number:number number:min-integer-digits="1"/></number:number-style>'
    '<style:style style:name="Default" style:family="table-cell"/></office:styles>'
    '</office:document-styles>')
write_ods("office.ods", ods_content(office_table, office_styles), office_styles_part)
write_ods("protected.ods", ods_content(office_table, office_styles), office_styles_part, encrypted=True)


def write_xlsx(name, rows, strings):
    """An xlsx package with one sheet "台帳": `rows` are the sheet's <row> elements, `strings` the
    shared strings they refer to."""
    content_types = ('<?xml version="1.0" encoding="UTF-8"?><Types '
                     'xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                     '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                     '<Default Extension="xml" ContentType="application/xml"/>'
                     '<Override PartName="/xl/workbook.xml" '
                     'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
                     '<Override PartName="/xl/worksheets/sheet1.xml" '
                     'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
                     '<Override PartName="/xl/sharedStrings.xml" '
                     'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
                     '</Types>')
    relationship = '<Relationship Id="{}" Type="http://schemas.openxmlformats.org/{}" Target="{}"/>'
    package_rels = ('<?xml version="1.0" encoding="UTF-8"?><Relationships '
                    'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
                    relationship.format("rId1", "officeDocument/2006/relationships/officeDocument",
                                        "xl/workbook.xml") + '</Relationships>')
    workbook = ('<?xml version="1.0" encoding="UTF-8"?><workbook '
                'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<sheets><sheet name="台帳" sheetId="1" r:id="rId1"/></sheets></workbook>')
    workbook_rels = ('<?xml version="1.0" encoding="UTF-8"?><Relationships '
                     'xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
                     relationship.format("rId1", "officeDocument/2006/relationships/worksheet",
                                         "worksheets/sheet1.xml") +
                     relationship.format("rId2", "officeDocument/2006/relationships/sharedStrings",
                                         "sharedStrings.xml") + '</Relationships>')
    sheet = ('<?xml version="1.0" encoding="UTF-8"?><worksheet '
             'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>' +
             "".join(rows) + '</sheetData></worksheet>')
    shared = ('<?xml version="1.0" encoding="UTF-8"?><sst '
              'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="{0}" uniqueCount="{0}">'
              .format(len(strings)) + "".join("<si><t>" + s + "</t></si>" for s in strings) + '</sst>')
    with zipfile.ZipFile(os.path.join(folder, name), "w", zipfile.ZIP_DEFLATED) as xlsx:
        for part, text in [("[Content_Types].xml", content_types), ("_rels/.rels", package_rels),
                           ("xl/workbook.xml", workbook), ("xl/_rels/workbook.xml.rels", workbook_rels),
                           ("xl/worksheets/sheet1.xml", sheet), ("xl/sharedStrings.xml", shared)]:
            xlsx.writestr(part, text)


# Formula errors, with and without the formula, and a formula whose result is a text.
write_xlsx("errors.xlsx", [
    '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>',
    '<row r="2"><c r="A2" t="s"><v>3</v></c><c r="B2" t="e"><f>1/0</f><v>#DIV/0!</v></c>'
    '<c r="C2" t="str"><f>"F"&amp;"002"</f><v>F002</v></c></row>',
    '<row r="3"><c r="A3" t="s"><v>4</v></c><c t="e"><v>#N/A</v></c><c><v>12000</v></c></row>',
], ["タイヤ番号", "購入実績金額", "備考", "T001", "T002"])

# Rows reaching the sheet's last column (XFD), past a header of two columns.
write_xlsx("wide.xlsx", ['<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>'] + [
    '<row r="{0}"><c r="A{0}"><v>{0}</v></c><c r="XFD{0}"><v>1</v></c></row>'.format(row)
    for row in range(2, 41)], ["タイヤ番号", "メーカー"])

# A single cell below the millionth row.
write_xlsx("too_many_rows.xlsx", [
    '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>',
    '<row r="1000001"><c r="A1000001"><v>1</v></c></row>'], ["タイヤ番号", "メーカー"])

# Not spreadsheets, or nothing in them.
with open(os.path.join(folder, "picture.png"), "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + bytes(range(256)))
with open(os.path.join(folder, "protected.xlsx"), "wb") as f:
    f.write(b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(64) + "EncryptionInfo".encode("utf-16-le") + bytes(64))
with open(os.path.join(folder, "old.xls"), "wb") as f:
    f.write(b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(512))
with open(os.path.join(folder, "empty.csv"), "w") as f:
    f.write("\n\n")
