#include "forms/model_form.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>
#include <QPointer>
#include <QtGlobal>

#include "forms/accessible.h"
#include "forms/accessible_events.h"
#include "forms/announcer.h"
#include "forms/error_box.h"
#include "forms/keys.h"
#include "forms/radio.h"
#include "forms/text.h"

namespace forms {

using formmodel::ControlDesign;
using formmodel::ControlId;

namespace {

// Runs `call`, a call from Qt into the model, and returns what it returns:
// the window's one boundary (ModelForm). What leaves the model's guard is
// no error of the user's but a broken contract, and Qt's event delivery
// passes no exception on: the program ends here, with the message.
template <class Call>
auto AtBoundary(const Call& call) -> decltype(call()) {
  try {
    return call();
  } catch (const std::exception& broken) {
    qFatal("%s", broken.what());
  } catch (...) {
    qFatal("an exception of unknown type left an event of the window");
  }
}

}  // namespace

ModelForm::ModelForm(QWidget* parent) : Form(parent) {
  // Before any control exists: Qt keeps the first interface it makes.
  InstallAccessibleInterfaces();
  announcement_pause_.setSingleShot(true);
  QObject::connect(&announcement_pause_, &QTimer::timeout, this, [this] { AnnouncePending(); });
}

void ModelForm::AnnouncePending() {
  announcement_pause_.stop();
  Announce(this, std::exchange(pending_announcement_, QString()));
  model_->AnnouncementSpoken();
}

void ModelForm::TakeAnnouncement() {
  std::optional<formmodel::FormModel::Announcement> announcement = model_->TakeAnnouncement();
  if (!announcement) return;
  pending_announcement_ = ToQString(announcement->text);
  if (pending_announcement_.isEmpty()) {
    // What was waiting is void now: the results read as the listener last
    // heard them.
    announcement_pause_.stop();
  } else if (announcement->urgency == formmodel::FormModel::Urgency::kNow) {
    // Once the input event that made it has been handled: a radio button
    // chosen with an arrow key takes the focus only after its click, and the
    // screen reader is to say the new focus first.
    announcement_pause_.start(0);
  } else {
    announcement_pause_.start(kAnnouncementPauseMs);
  }
}

void ModelForm::Build(formmodel::FormModel& model) {
  model_ = &model;
  const formmodel::FormDesign& design = model.Design();
  setObjectName(ToQString(design.name));
  SetBorder(design.sizeable ? Border::kSizeable : Border::kSingle);
  SetClientSize(model.ClientWidth(), model.ClientHeight());
  if (design.centred) SetPlacement(Placement::kScreenCenter);
  if (design.left >= 0 && design.top >= 0) SetPosition(design.left, design.top);
  SetCaption(ToQString(model.Caption()));
  if (!design.accessible_name.empty()) setAccessibleName(ToQString(design.accessible_name));
  SetBackgroundColor(detail::ToQColor(design.background));
  if (!design.font.family.empty()) SetDefaultFont(detail::ToQFont(design.font));

  widgets_.reserve(static_cast<std::size_t>(model.Count()));
  for (ControlId control = 0; control < model.Count(); ++control) BuildControl(control);
  for (ControlId control = 0; control < model.Count(); ++control) {
    detail::AdapterOf(model.DesignOf(control).kind).bind(*this, control, Widget(control));
  }
  ChainTabs();
  if (!design.focused.empty()) Widget(design.focused)->setFocus();

  OnKeyDown([this](KeyDown& key) {
    formmodel::KeyDown down{.key = VirtualKeyOf(key.key),
                            .shift = (key.modifiers & Qt::ShiftModifier) != 0,
                            .alt = (key.modifiers & Qt::AltModifier) != 0,
                            .ctrl = (key.modifiers & Qt::ControlModifier) != 0};
    Dispatch([&] { return model_->FormKeyDown(down); });
    key.consumed = down.consumed;
  });
  OnKeyPress([this](char32_t& key) { Dispatch([&] { return model_->FormKeyPress(key); }); });

  // The widgets show the model as it is now; older changes are no news.
  model.TakeChanges([](ControlId, std::uint16_t) {});
  // An auto-size label's width is that of its widget showing the text,
  // measured without showing it: the handler that asks has not finished.
  model.SetTextWidth([this](ControlId control, std::string_view text) {
    return detail::AdapterOf(model_->DesignOf(control).kind).text_width(Widget(control), text);
  });
}

QWidget* ModelForm::Widget(ControlId control) const {
  if (control < 0 || static_cast<std::size_t>(control) >= widgets_.size()) return nullptr;
  return widgets_[static_cast<std::size_t>(control)];
}

QWidget* ModelForm::Widget(std::string_view name) const {
  for (ControlId control = 0; control < model_->Count(); ++control) {
    if (model_->DesignOf(control).name == name) return Widget(control);
  }
  return nullptr;
}

void ModelForm::BuildControl(ControlId control) {
  const ControlDesign& design = model_->DesignOf(control);
  QWidget* parent = design.parent.empty() ? this : Widget(design.parent);
  QWidget* widget = detail::AdapterOf(design.kind).build(*this, control, parent);
  widget->setObjectName(ToQString(design.name));
  if (!design.accessible_name.empty()) {
    widget->setAccessibleName(ToQString(formmodel::FieldName(design)));
  }
  if (!design.accessible_description.empty()) {
    widget->setAccessibleDescription(ToQString(design.accessible_description));
  }
  if (!design.hint.empty()) widget->setToolTip(ToQString(design.hint));
  widget->setVisible(model_->Visible(control));
  widget->setEnabled(model_->Enabled(control));
  widgets_.push_back(widget);
}

void ModelForm::ChainTabs() {
  std::vector<std::pair<int, ControlId>> order;
  for (ControlId control = 0; control < model_->Count(); ++control) {
    const int place = model_->DesignOf(control).tab_order;
    if (place > 0) order.emplace_back(place, control);
  }
  std::sort(order.begin(), order.end());
  QWidget* previous = nullptr;
  for (const auto& [place, control] : order) {
    std::vector<QWidget*> stops{Widget(control)};
    // A radio group is entered at its items.
    if (auto* group = dynamic_cast<RadioGroup*>(stops.front())) {
      stops.clear();
      for (int i = 0; i < group->Count(); ++i) stops.push_back(group->Item(i));
    }
    for (QWidget* stop : stops) {
      if (previous != nullptr) setTabOrder(previous, stop);
      previous = stop;
    }
  }
}

bool ModelForm::RunEvent(const formmodel::FormModel::Handler& handler) {
  return Dispatch([&] { return model_->Run(handler); });
}

bool ModelForm::Dispatch(const std::function<bool()>& event) {
  return AtBoundary([&] { return Finish(event()); });
}

void ModelForm::Filter(const std::function<void()>& filter) {
  AtBoundary([&] {
    filter();
    ShowNewErrorBoxes();
  });
}

void ModelForm::MirrorAgain(ControlId control, std::uint16_t aspects) { Mirror(control, aspects); }

bool ModelForm::Finish(bool completed) {
  model_->TakeChanges(
      [this](ControlId control, std::uint16_t aspects) { Mirror(control, aspects); });
  KeepFocusShown();
  TakeAnnouncement();
  ShowNewErrorBoxes();
  return completed;
}

void ModelForm::KeepFocusShown() {
  QWidget* focused = focusWidget();
  if (focused == nullptr || focused == this || focused->isVisibleTo(this)) return;
  // Qt leaves the focus on a control hidden with its panel when no other
  // control takes it; keys and the screen reader would follow it nowhere.
  // The window takes it, and a screen reader learns so.
  setFocus(Qt::OtherFocusReason);
}

void ModelForm::Activated() {
  Dispatch([this] { return model_->Activate(); });
}

bool ModelForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    const QWidget* focused = focusWidget();
    if (focused == nullptr || focused == this) {
      // After the activation has reached the screen reader, which speaks the
      // window first.
      QMetaObject::invokeMethod(
          this, [this] { Activated(); }, Qt::QueuedConnection);
    }
  }
  return Form::event(event);
}

void ModelForm::focusInEvent(QFocusEvent* event) {
  Form::focusInEvent(event);
  // Tab from the only control that takes the focus brings it to the window.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
    QMetaObject::invokeMethod(
        this, [this] { Activated(); }, Qt::QueuedConnection);
  }
}

void ModelForm::Mirror(ControlId control, std::uint16_t aspects) {
  using namespace formmodel;
  if (control < 0) {
    if (aspects & kTextAspect) SetCaption(ToQString(model_->Caption()));
    if (aspects & kPositionAspect) SetClientSize(model_->ClientWidth(), model_->ClientHeight());
    return;
  }
  QWidget* widget = Widget(control);
  detail::AdapterOf(model_->DesignOf(control).kind).mirror(*this, control, widget, aspects);
  if ((aspects & kVisibleAspect) && widget->isVisibleTo(this) != model_->Visible(control)) {
    widget->setVisible(model_->Visible(control));
    detail::ReportVisibility(widget);
  }
  if (aspects & kEnabledAspect) widget->setEnabled(model_->Enabled(control));
  if (aspects & kPositionAspect) widget->move(model_->Left(control), model_->Top(control));
}

void ModelForm::ShowNewErrorBoxes() {
  std::vector<std::string> texts = model_->TakeErrorBoxTexts();
  if (texts.empty()) return;
  // The box takes the focus while it is up. When the window is active again,
  // Qt would give it to the first control that takes focus (the calculator's
  // memory list, its first line selected) where the window itself had it:
  // the keys go where they went before the box.
  QPointer<QWidget> had_focus = focusWidget();
  if (had_focus == nullptr) had_focus = this;
  for (const std::string& text : texts) ShowErrorBoxText(text);
  if (had_focus != nullptr && had_focus->isVisible()) had_focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace forms
