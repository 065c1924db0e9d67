/*
 * Finds what a screen reader would confuse or misread in a Qt window. SharedAccessibleNames walks
 * the accessible tree depth first through CollectNamed, keeping only named controls, then compares
 * every pair of kept names. ReadingMismatches looks each expected control up by object name and
 * compares its role and name, and, where asked, its value and shown text, with one line per
 * difference.
 */
#include "testing/accessible_names.h"

#include <utility>

#include <QAccessible>
#include <QWidget>

#include "forms/text.h"

namespace testing_support {

namespace {

// Any relation of kind Labelled makes an object a caption, whichever object it points at, so it is
// skipped as read along with the control it belongs to.
bool IsCaption(QAccessibleInterface* accessible) {
  return !accessible->relations(QAccessible::Labelled).isEmpty();
}

// Every named object of the accessible tree below `parent`.
void CollectNamed(QAccessibleInterface* parent,
                  std::vector<std::pair<std::string, QAccessibleInterface*>>& named) {
  // Recursion goes into every child, kept or not, so named controls inside an unnamed container or
  // a skipped caption are still found.
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    if (child == nullptr) continue;
    // Parts of a control (a spin button's halves, a list's lines) are the
    // same kind of thing in every control: only the controls themselves
    // count. A caption is read with what it names; a plain text (a unit, a
    // quantity's symbol) is only what it shows.
    const auto* widget = qobject_cast<const QWidget*>(child->object());
    const bool plain_text = child->role() == QAccessible::StaticText && widget != nullptr &&
                            widget->accessibleName().isEmpty();
    // A child with no QWidget behind it (a part of a control) or with no object name is left out,
    // because the object name is what the shared-name lines print.
    if (!child->text(QAccessible::Name).isEmpty() && widget != nullptr &&
        !widget->objectName().isEmpty() && !IsCaption(child) && !plain_text) {
      named.emplace_back(forms::ToUtf8(child->text(QAccessible::Name)), child);
    }
    CollectNamed(child, named);
  }
}

}  // namespace

std::vector<std::string> SharedAccessibleNames(QWidget& window) {
  std::vector<std::pair<std::string, QAccessibleInterface*>> named;
  CollectNamed(QAccessible::queryAccessibleInterface(&window), named);
  std::vector<std::string> shared;
  // Each pair is compared once, in tree order, so a name held by three controls A, B and C yields
  // three lines: A and B, A and C, B and C.
  for (std::size_t i = 0; i < named.size(); ++i) {
    for (std::size_t j = i + 1; j < named.size(); ++j) {
      const auto& [name, first] = named[i];
      QAccessibleInterface* second = named[j].second;
      if (name != named[j].first) continue;
      shared.push_back(name + ": " + first->object()->objectName().toStdString() + " and " +
                       second->object()->objectName().toStdString());
    }
  }
  return shared;
}

std::vector<std::string> ReadingMismatches(const QWidget& window,
                                           std::span<const AccessibleReading> readings) {
  std::vector<std::string> mismatches;
  const auto differs = [&](const AccessibleReading& reading, const char* what,
                           const std::string& actual, const std::string& expected) {
    if (actual != expected) {
      mismatches.push_back(std::string(reading.control) + ": " + what + " '" + actual +
                           "', expected '" + expected + "'");
    }
  };
  for (const AccessibleReading& reading : readings) {
    auto* widget = window.findChild<QWidget*>(QString::fromUtf8(reading.control));
    QAccessibleInterface* accessible =
        widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (accessible == nullptr) {
      mismatches.push_back(std::string(reading.control) + ": not found");
      continue;
    }
    // Roles are compared as the numbers of their enum values, so a role mismatch line shows two
    // integers, not role names.
    differs(reading, "role", std::to_string(accessible->role()), std::to_string(reading.role));
    differs(reading, "name", forms::ToUtf8(accessible->text(QAccessible::Name)), reading.name);
    // Without an expected value, neither the value nor the text interface is checked. With one, a
    // control that has a text interface must show that same value there too, which gives a second
    // line when both differ.
    if (reading.value == nullptr) continue;
    differs(reading, "value", forms::ToUtf8(accessible->text(QAccessible::Value)), reading.value);
    if (QAccessibleTextInterface* text = accessible->textInterface()) {
      differs(reading, "text", forms::ToUtf8(text->text(0, text->characterCount())), reading.value);
    }
  }
  return mismatches;
}

}  // namespace testing_support
