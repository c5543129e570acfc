"""Prints an exported table as another program reads it: a line for each row, cells joined by "|".

    read_table.py FILE [SHEET]

A workbook's cell is shown with its type, and a number with its format too.
"""
import csv
import html.parser
import pathlib
import sys
import xml.etree.ElementTree


def workbook(path, sheet="Informe"):
    import openpyxl

    def shown(cell):
        if cell.value is None:
            return ""
        if cell.is_date:
            return f"date {cell.value.date()}"
        return f"{cell.value} as {cell.number_format}" if cell.data_type == "n" else f"{cell.data_type} {cell.value}"

    return [[shown(cell) for cell in row] for row in openpyxl.load_workbook(path, read_only=True)[sheet].rows]


def document(path):
    import docx

    read = docx.Document(path)
    rows = [row for table in read.tables for row in table.rows]
    return [[read.paragraphs[0].text]] + [[cell.text for cell in row.cells] for row in rows]


def web_page(path):
    rows = []

    class Reader(html.parser.HTMLParser):
        def handle_starttag(self, tag, attributes):
            if tag in ("h1", "tr"):
                rows.append([])
            if tag in ("h1", "th", "td"):
                rows[-1].append("")

        def handle_data(self, data):
            if self.lasttag in ("h1", "th", "td"):
                rows[-1][-1] += data.strip("\n")

    Reader().feed(path.read_text("utf-8"))
    return rows


def markup(path):
    root = xml.etree.ElementTree.parse(path).getroot()
    titles = [field.get("nombre") for field in root[0]]
    return [[root.get("titulo")], titles] + [[field.text or "" for field in row] for row in root]


def separated(path):
    with path.open(encoding="cp1252", newline="") as lines:
        return list(csv.reader(lines, delimiter=";"))


READERS = {".xlsx": workbook, ".docx": document, ".html": web_page, ".xml": markup, ".txt": separated}

file = pathlib.Path(sys.argv[1])
sys.stdout.reconfigure(encoding="utf-8")
for cells in READERS[file.suffix](file, *sys.argv[2:]):
    print("|".join(cells))
