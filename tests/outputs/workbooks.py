"""Workbook templates as other programs write them, and filled ones as another program reads them.

    workbooks.py make FILE KIND...     one of TEMPLATES, then any of CHANGES
    workbooks.py cells FILE [SHEET]    a line for each row that is not empty: its number and cells, texts in quotes
    workbooks.py survey FILE ORIGINAL  what became of the template "rich"
"""
import re
import sys
import zipfile

import openpyxl
from openpyxl.chart import BarChart, Reference
from openpyxl.styles import Font

SHEET = "xl/worksheets/sheet2.xml"


def rich(book):
    book.active.title = "Resumen"
    book.active["A1"] = "=Datos!B9"
    sheet = book.active = book.create_sheet("Datos")
    sheet["A1"] = "Título"
    sheet["B3"] = "viejo"
    sheet["B3"].font = Font(bold=True)
    sheet["E3"] = "=B3*2"
    sheet["B9"] = "=SUM(B3:B8)"
    sheet.merge_cells("A1:C1")
    sheet.column_dimensions["C"].number_format = "0.000"
    sheet.row_dimensions[5].font = Font(italic=True)
    chart = BarChart()
    chart.add_data(Reference(sheet, 2, 3, 2, 8))
    sheet.add_chart(chart, "G1")


def replace(parts, name, pattern, replacement):
    parts[name], count = re.subn(pattern, replacement, parts[name])
    assert count, pattern


def rows(xml):
    return lambda parts: replace(parts, SHEET, "<sheetData>.*</sheetData>", lambda _: f"<sheetData>{xml}</sheetData>")


def calculated(parts):
    """As a spreadsheet program saves it: with the results, and the order in which they were worked out."""
    for name in "xl/worksheets/sheet1.xml", SHEET:
        replace(parts, name, "</f><v ?/>|</f><v></v>", "</f><v>999</v>")
    replace(parts, "xl/workbook.xml", "<calcPr[^>]*>", "")
    parts["xl/calcChain.xml"] = '<calcChain><c r="E3" i="2"/></calcChain>'
    link = '<Relationship Id="c" Type="http://x/calcChain" Target="calcChain.xml"/>'
    replace(parts, "xl/_rels/workbook.xml.rels", "(?=</Relationships>)", link)
    replace(parts, "[Content_Types].xml", "(?=</Types>)", '<Override PartName="/xl/calcChain.xml" ContentType="c"/>')


def prefixed(parts):
    parts[SHEET] = re.sub("<(/?)(?=[a-z])", r"<\1x:", parts[SHEET]).replace(" xmlns=", " xmlns:x=")


TEMPLATES = {"empty": lambda book: None, "rich": rich}
CHANGES = {
    "calculated": calculated,
    "prefixed": prefixed,
    "unnumbered": rows("<row><c><v>1</v></c><c><v>2</v></c></row><row><c r='C2'><v>3</v></c><c><v>4</v></c></row>"),
    "shared": rows(
        "<row r='1'><c r='A1'><f t='shared' ref='A1:B2' si='0'>LOG10(C1)+$C1+C$1+SUM(C:C,'A1 b'!1:$1)&amp;\"C1\"</f></c>"
        "</row><row r='2'><c r='B2'><f t='shared' si='0'/></c></row>"
    ),
    "array": rows("<row r='1'><c r='A1'><f t='array' ref='A1:B3'>D1:E3</f></c></row>"),
    "unclosed": rows("<row>"),
    "disordered": rows("<row r='2'/><row r='1'/>"),
    "offsheet": rows("<row r='1'><c r='ZZZZZZZZZZ99999999999'/></row>"),
    "deep": rows("<row r='3'><c r='B3'>" + "<a>" * 500_000 + "</a>" * 500_000 + "</c></row>"),
    "entities": lambda parts: replace(parts, SHEET, "(?=<worksheet)", '<!DOCTYPE w [<!ENTITY a SYSTEM "/etc/passwd">]>'),
    "sheetless": lambda parts: parts.pop(SHEET),
    "document": lambda parts: replace(parts, "xl/workbook.xml", "<sheets>.*</sheets>", ""),
    "bomb": lambda parts: parts.update({"xl/media/image.bmp": bytes(401 << 20)}),
}


def entries(file):
    with zipfile.ZipFile(file) as archive:
        return {name: archive.read(name).decode() for name in archive.namelist()}


def make(file, template, *changes):
    book = openpyxl.Workbook()
    TEMPLATES[template](book)
    book.save(file)
    parts = entries(file)
    for change in changes:
        CHANGES[change](parts)
    with zipfile.ZipFile(file, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
        for name, content in parts.items():
            archive.writestr(name, content)


def cells(file, sheet=None):
    book = openpyxl.load_workbook(file, read_only=True)
    for number, row in enumerate((book[sheet] if sheet else book.active).rows, 1):
        shown = ["" if c.value is None else f"'{c.value}'" if c.data_type == "s" else str(c.value) for c in row]
        if any(shown):
            print(f"{number}: " + "|".join(shown).rstrip("|"))


def survey(file, original):
    now, before = entries(file), entries(original)
    print("changed", *sorted(name for name in before if now.get(name) != before[name]))
    sheet = openpyxl.load_workbook(file)["Datos"]
    print("styles", sheet["B3"].font.b, sheet["C4"].number_format, sheet["C5"].font.i, sheet.merged_cells)
    whole = "".join(now.values())
    print("recalculates", 'fullCalcOnLoad="1"' in whole, "old results", "<v>999<" in whole, "chain", "calcChain" in whole)


sys.stdout.reconfigure(encoding="utf-8")
{"make": make, "cells": cells, "survey": survey}[sys.argv[1]](*sys.argv[2:])
