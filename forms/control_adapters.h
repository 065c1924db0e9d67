#pragma once

// How the window (ModelForm) handles each kind of control, in one place per
// kind: its adapter builds the widget from the design and the model's state,
// connects the widget's input to the model's events, and writes the model's
// changes into the widget. What every kind shares (object name, accessible
// name and description, hint, visibility, enabled, position) stays with the
// window. Which accessible interface a widget gets is chosen by its class
// (forms/accessible.h): Qt asks for it by object, not by kind.

#include <cstdint>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "formmodel/form_model.h"

namespace forms::detail {

// What an adapter needs of the window it builds for.
class ControlHost {
 public:
  virtual formmodel::FormModel& Model() const = 0;
  // The widget of a control built before; nullptr for an id that is none.
  virtual QWidget* Widget(formmodel::ControlId control) const = 0;
  // Ends an event of the model: mirrors its changes, tells its announcement,
  // shows its error boxes. Returns `completed`.
  virtual bool Finish(bool completed) = 0;
  // Shows the error boxes of a key or paste filter, whose edit is still
  // taking its change: nothing is mirrored yet.
  virtual void ShowNewErrorBoxes() = 0;

 protected:
  ~ControlHost() = default;
};

struct ControlAdapter {
  // A new widget in `parent` with the control's design and the model's state,
  // placed as designed (an auto-size label sized to its text).
  QWidget* (*build)(const ControlHost& host, formmodel::ControlId control, QWidget* parent);
  // Connects the widget's input to the model's events; every widget of the
  // window exists by then (a caption names a control built after it).
  void (*bind)(ControlHost& host, formmodel::ControlId control, QWidget* widget);
  // Writes what changed of its own aspects (formmodel::Aspect bits) into the
  // widget.
  void (*mirror)(const ControlHost& host, formmodel::ControlId control, QWidget* widget,
                 std::uint16_t aspects);
};

const ControlAdapter& AdapterOf(formmodel::Kind kind);

// The design's colours (kButtonFace, kWindowText: the desktop's) and fonts as
// Qt's.
QColor ToQColor(formmodel::Color color);
QFont ToQFont(const formmodel::Font& design);

// The width of the auto-size label `label` showing `text`, measured without
// showing it.
int LabelWidthFor(QWidget* label, std::string_view text);

}  // namespace forms::detail
