#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QString>
#include <QTimer>
#include <QWidget>

#include "formmodel/form_model.h"
#include "forms/control_adapters.h"
#include "forms/form.h"

namespace forms {

// A tool's window over its formmodel::FormModel: it builds one widget for
// each control of the model's design (in table order, which is the stacking
// order within each parent), mirrors the model into the widgets after every
// event, and turns what the user does into the model's events:
//   typing, pasting, undo  -> FormModel::UserEdit (typed keys through
//                             FilterKey, pasted and dropped text through FilterText)
//   a radio button         -> Click        a radio group's item -> ChooseItem
//   a spin button's arrows -> ClickUp/Down the window's keys     -> FormKeyDown/Press
// For screen readers it gives each widget the design's accessible_name and
// accessible_description, makes a label with label_for the caption (buddy)
// of that control, has a named label read as "<name> <spoken value>"
// (FormModel::SpokenText), and tells the screen reader each announcement of
// the model (forms/announcer.h): at once, or after the user's pause when it
// waits for one. A widget is written only where it differs from the model,
// so the edit the user types in keeps its cursor, selection and undo; a text
// the program wrote into another edit shows from its start. The error boxes
// the model raised during an event show after the widgets took the new
// state; the focus then stays where it was.
// Every call from Qt into the model passes one boundary here (Dispatch,
// Filter, RunEvent): the model's guard has turned every error of the user's
// into an error box text, so an exception that still leaves it is a broken
// contract (notation::ContractError or another std::logic_error). It must
// not unwind through Qt's event delivery, which does not pass exceptions on:
// the program ends there with the exception's message (qFatal).
// The tool's window derives from it, holds its core (which holds the model)
// and adds only what is its own (a picture to draw, the clipboard):
//   TFormVeRaridi(separator) : core_(separator) {
//     Build(core_.Model());
//     RunEvent([this] { core_.FormCreate(); });
//   }
class ModelForm : public Form, private detail::ControlHost {
 public:
  explicit ModelForm(QWidget* parent = nullptr);

  // The widget of a control, by id or name; nullptr for an unknown name.
  QWidget* Widget(formmodel::ControlId control) const override;
  QWidget* Widget(std::string_view name) const;
  template <class T>
  T* WidgetAs(std::string_view name) const {
    return dynamic_cast<T*>(Widget(name));
  }

  // The model the window mirrors, as it is now.
  const formmodel::FormModel& ModelState() const { return *model_; }

  // Runs one event of the model (FormCreate, or any handler), then mirrors and
  // shows its error box, if any. Returns whether it ran to its end; a broken
  // contract ends the program.
  //   RunEvent([this] { core_.FormCreate(); });
  bool RunEvent(const formmodel::FormModel::Handler& handler);

  // How long the user must pause before an announcement that waits for a
  // pause (typing) is spoken: long enough for the echo of the next key to
  // come first, short enough to follow the typing. One that is due at once
  // is spoken when the event loop next runs, after the input event that
  // made it.
  static constexpr int kAnnouncementPauseMs = 700;
  // The announcement waiting to be spoken; empty when none waits.
  QString PendingAnnouncement() const { return pending_announcement_; }
  // Speaks the waiting announcement now (its timer does it).
  void AnnouncePending();

 protected:
  // Builds the window and its controls from `model`'s design and state, once.
  // The model must live as long as the window's widgets can raise events.
  void Build(formmodel::FormModel& model);

  formmodel::FormModel& Model() const override { return *model_; }

  bool Dispatch(const std::function<bool()>& event) override;

  // The window itself taking the focus (activated with no control focused,
  // or Tab from its only control) runs the model's Activate event.
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Builds the widget of a control by its kind's adapter (forms/control_adapters.h)
  // and gives it what every kind shares.
  void BuildControl(formmodel::ControlId control);
  void ChainTabs();
  void Filter(const std::function<void()>& filter) override;
  void MirrorAgain(formmodel::ControlId control, std::uint16_t aspects) override;
  // Writes every change of the model into the widgets, then shows the error
  // boxes raised since the last call. `completed` is passed through.
  bool Finish(bool completed);
  void Mirror(formmodel::ControlId control, std::uint16_t aspects);
  void ShowNewErrorBoxes();
  void TakeAnnouncement();
  // A control hidden while it had the focus gives it to the window.
  void KeepFocusShown();
  void Activated();

  formmodel::FormModel* model_ = nullptr;
  std::vector<QWidget*> widgets_;
  QString pending_announcement_;
  QTimer announcement_pause_;
};

}  // namespace forms
