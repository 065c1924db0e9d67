/*
 * Checks a design table in one pass over its controls, collecting one message per problem instead
 * of stopping at the first. Find searches only the controls before a given index, so one helper
 * finds a name used twice and a parent placed after its child, and, given the table's size,
 * searches everywhere. Tab places are gathered during the pass and checked together afterwards,
 * then the focused control.
 */
#include "formmodel/design_checks.h"

#include <algorithm>
#include <string_view>

namespace formmodel {

namespace {

struct Area {
  int width;
  int height;
};

// Looks only at the first `before` controls; passing the table's size searches all of them.
const ControlDesign* Find(const FormDesign& design, std::string_view name, std::size_t before) {
  for (std::size_t i = 0; i < before && i < design.controls.size(); ++i) {
    if (design.controls[i].name == name) return &design.controls[i];
  }
  return nullptr;
}

// An empty text has no lines; "E6\nE12" has one newline, giving 2.
int LineCount(std::string_view text) {
  return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

std::vector<std::string> DesignProblems(const FormDesign& design) {
  std::vector<std::string> problems;
  std::vector<int> tab_places;
  for (std::size_t i = 0; i < design.controls.size(); ++i) {
    const ControlDesign& control = design.controls[i];
    const std::string name(control.name);
    if (control.name.empty()) problems.push_back("a control without a name");
    // Only earlier entries are searched, so the first copy of a name passes and each later copy is
    // reported.
    if (Find(design, control.name, i) != nullptr) problems.push_back(name + " is named twice");
    if (!control.label_for.empty()) {
      const std::string named(control.label_for);
      if (control.kind != Kind::kLabel) {
        problems.push_back(name + " labels " + named + " but is no label");
      } else if (Find(design, control.label_for, design.controls.size()) == nullptr) {
        problems.push_back(name + " labels " + named + ", which does not exist");
      }
    }

    if (!control.read_with.empty()) {
      const ControlDesign* with = Find(design, control.read_with, design.controls.size());
      if (control.kind != Kind::kLabel || with == nullptr || with->kind != Kind::kLabel ||
          with->accessible_name.empty()) {
        problems.push_back(name + " is read with " + std::string(control.read_with) +
                           ", which is no named label, or is no label itself");
      }
    }

    Area area{design.client_width, design.client_height};
    std::string parent_name = "Form";
    if (!control.parent.empty()) {
      parent_name = control.parent;
      const ControlDesign* parent = Find(design, control.parent, i);
      if (parent == nullptr) {
        problems.push_back(name + " lies in " + parent_name + ", which does not come before it");
        // Without a parent there is no area to measure against, so the rest of this control's
        // checks are skipped, its Tab place and radio item among them.
        continue;
      }
      if (parent->kind != Kind::kGroupBox && parent->kind != Kind::kPanel) {
        problems.push_back(name + " lies in " + parent_name + ", which holds no controls");
      }
      area = {parent->width, parent->height};
    }
    // An auto-size label without a width of its own only has to start inside: left 100, top 395 on
    // a 549 x 390 form fails because 395 is not below 390.
    const bool sized = control.kind != Kind::kLabel || !control.auto_size || control.width > 0;
    const bool inside = control.left >= 0 && control.top >= 0 &&
                        (sized ? control.left + control.width <= area.width &&
                                     control.top + control.height <= area.height
                               : control.left < area.width && control.top < area.height);
    if (!inside) problems.push_back(name + " lies outside " + parent_name);

    if (control.tab_order > 0) tab_places.push_back(control.tab_order);
    // An item_index of -1 (nothing selected) passes, as it is below any count.
    if (control.kind == Kind::kRadioGroup && control.item_index >= LineCount(control.items)) {
      problems.push_back(name + " selects an item it does not have");
    }
  }
  std::sort(tab_places.begin(), tab_places.end());
  // After sorting, places {1, 2, 2} fail at index 2, where 3 is expected; the message is added
  // once.
  for (std::size_t i = 0; i < tab_places.size(); ++i) {
    if (tab_places[i] != static_cast<int>(i) + 1) {
      problems.push_back("the Tab places are not 1 to " + std::to_string(tab_places.size()));
      break;
    }
  }
  if (!design.focused.empty() && Find(design, design.focused, design.controls.size()) == nullptr) {
    problems.push_back("the focused control " + std::string(design.focused) + " does not exist");
  }
  return problems;
}

}  // namespace formmodel
