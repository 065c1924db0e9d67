#pragma once

// How the window (ModelForm) handles each kind of control, in one place per
// kind: its adapter builds the widget from the design and the model's state,
// connects the widget's input to the model's events, and writes the model's
// changes into the widget. What every kind shares (object name, accessible
// name and description, hint, visibility, enabled, position) stays with the
// window. Which accessible interface a widget gets is chosen by its class
// (forms/accessible.h): Qt asks for it by object, not by kind.

#include <cstdint>
#include <functional>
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
  // Runs one event of the model, `event`, which calls into it and returns
  // whether its handlers ran to the end, then ends it: mirrors its changes,
  // tells its announcement, shows its error boxes. Returns what `event`
  // returned. What the user does reaches the model only through here and
  // Filter, the window's boundary (ModelForm): an exception that leaves the
  // model there ends the program with its message.
  virtual bool Dispatch(const std::function<bool()>& event) = 0;
  // Runs a key or paste filter of an edit, which is still taking its change:
  // only the filter's error boxes show, nothing is mirrored yet.
  virtual void Filter(const std::function<void()>& filter) = 0;
  // Writes the given aspects of a control into its widget again: a label
  // whose reading another one ends reads otherwise when that one changes.
  virtual void MirrorAgain(formmodel::ControlId control, std::uint16_t aspects) = 0;

 protected:
  ~ControlHost() = default;
};

// The adapter of one kind of control. Its parts take the widget as the
// class its build made (forms/control_adapters.cpp: one template casts it).
struct ControlAdapter {
  formmodel::Kind kind;
  // A new widget in `parent` with the control's design and the model's state,
  // placed as designed (an auto-size label sized to its text).
  QWidget* (*build)(const ControlHost& host, formmodel::ControlId control, QWidget* parent);
  // Connects the widget's input to the model's events; every widget of the
  // window exists by then (a caption names a control built after it).
  void (*bind)(ControlHost& host, formmodel::ControlId control, QWidget* widget);
  // Writes what changed of its own aspects (formmodel::Aspect bits) into the
  // widget.
  void (*mirror)(ControlHost& host, formmodel::ControlId control, QWidget* widget,
                 std::uint16_t aspects);
  // The width the widget takes showing `text`, measured without showing it
  // (auto-size labels); the widget's width for the other kinds.
  int (*text_width)(QWidget* widget, std::string_view text);
};

const ControlAdapter& AdapterOf(formmodel::Kind kind);

// The design's colours (kButtonFace, kWindowText: the desktop's) and fonts as
// Qt's.
QColor ToQColor(formmodel::Color color);
QFont ToQFont(const formmodel::Font& design);

}  // namespace forms::detail
