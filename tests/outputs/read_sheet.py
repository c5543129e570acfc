"""Prints the sheet of a Word file as a word processor lays it out, lengths in twentieths of a point.

    read_sheet.py FILE

    page WIDTH x HEIGHT ORIENTATION
    margins TOP RIGHT BOTTOM LEFT
    type HALF-POINTS
    table WIDTH from INDENT room ROOM
                                    for each table: the sum of its columns, where it starts, and the room for text
                                    in its narrowest column
"""
import sys

import docx
from docx.enum.section import WD_ORIENT
from docx.oxml.ns import qn

TWIP = 635  # EMU

read = docx.Document(sys.argv[1])
section = read.sections[0]
orientation = "landscape" if section.orientation == WD_ORIENT.LANDSCAPE else "portrait"
print(f"page {section.page_width // TWIP} x {section.page_height // TWIP} {orientation}")
margins = (section.top_margin, section.right_margin, section.bottom_margin, section.left_margin)
print("margins " + " ".join(str(margin // TWIP) for margin in margins))
size = read.styles.element.find(qn("w:docDefaults")).find(f".//{qn('w:sz')}")
print(f"type {size.get(qn('w:val'))}")
for table in read.tables:
    widths = [int(column.get(qn("w:w"))) for column in table._tbl.tblGrid.findall(qn("w:gridCol"))]
    properties = table._tbl.tblPr
    indent = properties.find(qn("w:tblInd"))
    start = 0 if indent is None else int(indent.get(qn("w:w")))
    padding = sum(int(side.get(qn("w:w"))) for side in properties.find(qn("w:tblCellMar")))
    print(f"table {sum(widths)} from {start} room {min(widths) - padding}")
