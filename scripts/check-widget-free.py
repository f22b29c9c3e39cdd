#!/usr/bin/env python3
"""Checks that the widget-free code includes nothing of Qt Widgets, directly or through our
own headers: the data module (payroll/data) and the sources of zshared_core
(shared/CMakeLists.txt). Lists each include chain that reaches a widget header and fails."""
import glob
import os
import re
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
os.chdir(root)

with open("shared/CMakeLists.txt", encoding="utf-8") as f:
    core = re.search(r"add_library\(zshared_core STATIC([^)]*)\)", f.read())
shared_core = {"shared/" + name for name in core.group(1).split()} if core else set()
if not shared_core:
    sys.exit("check-widget-free: zshared_core não encontrada em shared/CMakeLists.txt")
roots = sorted(shared_core | set(glob.glob("payroll/data/*.cpp") + glob.glob("payroll/data/*.h")))

# Our folders on the form library or Qt Widgets; of platform/desktop only Host.h is free of them.
ui_folders = ("platform/forms/", "platform/dbcontrols/", "platform/report/", "platform/desktop/",
              "creditquery/")
widget_free = {"platform/desktop/Host.h"}
qt_widgets = next(iter(glob.glob("/usr/include/*/qt6/QtWidgets") +
                       glob.glob("/usr/include/qt6/QtWidgets")), None)


def ui_header(path):
    if path in widget_free:
        return False
    if path.startswith("shared/"):
        return path not in shared_core and not path.startswith("shared/EnderecoBaseScpc")
    if path.startswith("payroll/"):
        return not path.startswith("payroll/data/")
    return path.startswith(ui_folders)


include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
faults = []
seen = set()
pending = [(r, [r]) for r in roots]
while pending:
    path, chain = pending.pop()
    if path in seen:
        continue
    seen.add(path)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for kind, name in include.findall(text):
        if kind == "<":
            if name.startswith("QtWidgets/") or (
                    qt_widgets and re.fullmatch(r"Q\w+", name) and
                    os.path.exists(os.path.join(qt_widgets, name))):
                faults.append(" -> ".join(chain + ["<" + name + ">"]))
            continue
        if ui_header(name):
            faults.append(" -> ".join(chain + [name]))
        elif os.path.exists(name):
            pending.append((name, chain + [name]))

if faults:
    print("Código sem Qt Widgets (payroll/data, zshared_core) que os inclui:", file=sys.stderr)
    for fault in sorted(faults):
        print("  " + fault, file=sys.stderr)
    sys.exit(1)
print(f"Sem Qt Widgets: {len(seen)} arquivos conferidos.")
