#!/usr/bin/env bash
# scripts/accessibility_tree.sh <tool>: starts the tool on a virtual X server
# with the accessibility bus, as a screen reader finds it, and prints its
# accessibility tree as AT-SPI shows it: role, name, text and relations of
# every object, one line each, indented by depth. Numbers use the German
# decimal comma.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:?usage: scripts/accessibility_tree.sh <wemblor|doruvovovavorar|veraridi>}

if [ -z "${ACCESSIBILITY_TREE_ON_XVFB:-}" ]; then
  source scripts/packages.sh
  ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth dbus at-spi2-core python3-pyatspi
  configure_build build -DCMAKE_BUILD_TYPE=Release -DBUILD_WINDOWS=ON
  cmake --build build --target "$tool"
  exec env ACCESSIBILITY_TREE_ON_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$0" "$@"
fi

# The accessibility bus first, so that the tool finds it at start.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
sleep 1
env LC_ALL=de_DE.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "build/bin/$tool" &
tool_pid=$!
trap 'kill "$tool_pid" "$bus_pid" 2>/dev/null || true' EXIT
sleep 2
# Debian's own interpreter: the one that has pyatspi.
/usr/bin/python3 - "$tool" <<'PY'
import sys
import pyatspi

def describe(node, depth):
    try:
        text = node.queryText().getText(0, -1)
    except NotImplementedError:
        text = None
    relations = []
    for relation in node.getRelationSet():
        kind = str(relation.getRelationType()).replace("RELATION_", "").lower()
        for i in range(relation.getNTargets()):
            relations.append(f"{kind} {relation.getTarget(i).name!r}")
    line = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if text is not None and text != node.name:
        line += f" text {text!r}"
    if node.description:
        line += f" description {node.description[:60]!r}"
    if relations:
        line += " [" + ", ".join(relations) + "]"
    print(line)
    if node.getRoleName() == "list":  # the lines of a list: the first three
        for i in range(min(node.childCount, 3)):
            print("  " * (depth + 1) + f"list item {node[i].name!r}")
        if node.childCount > 3:
            print("  " * (depth + 1) + f"... {node.childCount} lines")
        return
    for child in node:
        describe(child, depth + 1)

desktop = pyatspi.Registry.getDesktop(0)
for application in desktop:
    if application is not None and application.name == sys.argv[1]:
        describe(application, 0)
PY
