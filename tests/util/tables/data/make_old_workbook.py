#!/usr/bin/python3
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Writes old_workbook.xls, the old-format (.xls) workbook the reader's test reads: two sheets,
# texts, a phone number stored as a number, a whole number, a fraction, an empty row between rows,
# and a cell far to the right. Needs python3-xlwt (scripts/install-deps); the file is kept in the
# tree, so the test reads it without.
import os
import xlwt

book = xlwt.Workbook(encoding="utf-8")
first = book.add_sheet("Contacts")
first.write(0, 0, "Name")
first.write(0, 1, "Phone")
first.write(1, 0, "Ana")
first.write(1, 1, 8613812345678.0)
first.write(2, 0, "张三")
first.write(2, 1, "+44 20 7946 0958")
# Row 4 is left empty; row 5 holds a whole number, a fraction and a cell in column F.
first.write(4, 0, 42)
first.write(4, 1, 2.5)
first.write(4, 5, "far")
second = book.add_sheet("Second")
second.write(0, 0, "second sheet")
book.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "old_workbook.xls"))
