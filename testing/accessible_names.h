#pragma once

#include <span>
#include <string>
#include <vector>

#include <QAccessible>
#include <QWidget>

namespace testing_support {

// The names that two controls of `window` share, as "name: first and second"
// by object name: a screen reader user could not tell them apart. Captions
// (labels that name another control, read with it), plain texts without an
// accessible name of their own (a unit, a quantity's symbol) and the parts
// of a control (a spin button's halves) do not count.
std::vector<std::string> SharedAccessibleNames(QWidget& window);

// What a screen reader reads for a control: its role, its name and the text
// it shows (the value of a label, the text of a field; nullptr: not checked).
struct AccessibleReading {
  const char* control;  // object name
  QAccessible::Role role;
  const char* name;
  const char* value = nullptr;
};

// The readings that differ from what the controls of `window` expose, one
// line each: "LabelStrom: name 'I=-?-', expected 'Strom'". A label's text
// interface must hold its value too.
std::vector<std::string> ReadingMismatches(const QWidget& window,
                                           std::span<const AccessibleReading> readings);

}  // namespace testing_support
