/*
 * Computes layout facts of a built Qt window for tests: named controls that stick out of their
 * parent, sibling pairs that overlap, and the Tab order both as the window runs it and as the
 * design lists it. NamedControls supplies the shown, named widgets for the first two checks.
 * TabChain and DesignTabChain give lists of the same shape, so a test can compare them directly.
 */
#include "testing/window_layout.h"

#include <algorithm>
#include <map>

#include <QRadioButton>

#include "forms/shape.h"

namespace testing_support {

namespace {

std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

// The controls the design names: widgets with an object name.
std::vector<const QWidget*> NamedControls(const QWidget& window) {
  std::vector<const QWidget*> controls;
  // findChildren searches at any depth. isVisibleTo judges visibility relative to the window, so
  // the result holds even before the window is shown.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->objectName().isEmpty() && child->isVisibleTo(&window)) controls.push_back(child);
  }
  return controls;
}

}  // namespace

std::vector<std::string> ControlsOutsideTheirParent(const QWidget& window) {
  std::vector<std::string> outside;
  for (const QWidget* control : NamedControls(window)) {
    // geometry is in the parent's coordinates, like rect(), which starts at 0,0; a control that
    // exactly fills its parent is inside.
    if (!control->parentWidget()->rect().contains(control->geometry())) {
      outside.push_back(Name(control));
    }
  }
  return outside;
}

std::vector<std::pair<std::string, std::string>> OverlappingControls(
    const QWidget& window, const std::set<std::pair<std::string, std::string>>& intended) {
  std::vector<std::pair<std::string, std::string>> overlapping;
  const std::vector<const QWidget*> controls = NamedControls(window);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // j > i, so each pair is tested once, in findChildren order.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const QWidget* a = controls[i];
      const QWidget* b = controls[j];
      // Only siblings are compared, so a control lying inside its own container is not an overlap.
      if (a->parentWidget() != b->parentWidget()) continue;
      // A drawing is made of touching and overlapping shapes.
      if (dynamic_cast<const forms::Shape*>(a) && dynamic_cast<const forms::Shape*>(b)) continue;
      if (!a->geometry().intersects(b->geometry())) continue;
      std::pair<std::string, std::string> pair{Name(a), Name(b)};
      // A pair listed in `intended` excuses the overlap in either order.
      if (intended.count(pair) == 0 && intended.count({pair.second, pair.first}) == 0) {
        overlapping.push_back(std::move(pair));
      }
    }
  }
  return overlapping;
}

std::vector<std::string> TabChain(const QWidget& window) {
  std::vector<std::string> chain;
  // The walk starts after the window and ends on coming back to that first widget.
  const QWidget* first = window.nextInFocusChain();
  const QWidget* widget = first;
  // The guard stops the walk after 1000 steps if the chain never comes back to its first widget.
  int guard = 0;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) &&
        widget != &window) {
      // A set of radio buttons is one stop, named by what holds it.
      const std::string name = qobject_cast<const QRadioButton*>(widget) != nullptr
                                   ? Name(widget->parentWidget())
                                   : Name(widget);
      // Equal neighbouring names merge, so adjacent radio buttons of one parent give a single
      // stop.
      if (chain.empty() || chain.back() != name) chain.push_back(name);
    }
    widget = widget->nextInFocusChain();
  } while (widget != first && ++guard < 1000);
  return chain;
}

std::vector<std::string> DesignTabChain(const formmodel::FormDesign& design) {
  std::map<int, std::string> places;
  for (const formmodel::ControlDesign& control : design.controls) {
    // A tab_order of 0 or less means no Tab place. The map sorts by tab_order, and for an equal
    // tab_order the later control wins.
    if (control.tab_order <= 0) continue;
    places[control.tab_order] =
        std::string(control.kind == formmodel::Kind::kRadioButton ? control.parent : control.name);
  }
  std::vector<std::string> chain;
  for (const auto& [place, name] : places) {
    // Neighbouring equal names merge as in TabChain, so radio buttons of one set appear once.
    if (chain.empty() || chain.back() != name) chain.push_back(name);
  }
  return chain;
}

}  // namespace testing_support
