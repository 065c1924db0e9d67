#include "forms/model_form.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>

#include "formmodel/spoken.h"
#include "forms/accessible.h"
#include "forms/accessible_events.h"
#include "forms/announcer.h"
#include "forms/application.h"
#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/error_box.h"
#include "forms/image.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/shape.h"
#include "forms/spin_button.h"
#include "forms/text.h"

namespace forms {

namespace {

using formmodel::ControlDesign;
using formmodel::ControlId;
using formmodel::Kind;

// The height of an edit field when the design gives none.
constexpr int kEditHeight = 21;

QColor ToQColor(formmodel::Color color) {
  if (color == formmodel::kButtonFace) return ButtonFaceColor();
  return QColor::fromRgb(static_cast<QRgb>(color));
}

bool IsSet(formmodel::Color color) { return color != formmodel::kDefaultColor; }

QFont ToQFont(const formmodel::Font& design) {
  QFont font = Font(ToQString(design.family), design.pixels);
  font.setBold(design.bold);
  font.setItalic(design.italic);
  return font;
}

QStringList ToQStringList(const std::vector<std::string>& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) list.append(ToQString(line));
  return list;
}

}  // namespace

ModelForm::ModelForm(QWidget* parent) : Form(parent) {
  // Before any control exists: Qt keeps the first interface it makes.
  InstallAccessibleInterfaces();
  announcement_pause_.setSingleShot(true);
  announcement_pause_.setInterval(kAnnouncementPauseMs);
  QObject::connect(&announcement_pause_, &QTimer::timeout, this, [this] { AnnouncePending(); });
}

void ModelForm::AnnouncePending() {
  announcement_pause_.stop();
  Announce(this, std::exchange(pending_announcement_, QString()));
}

void ModelForm::TakeAnnouncement() {
  std::optional<formmodel::FormModel::Announcement> announcement = model_->TakeAnnouncement();
  if (!announcement) return;
  pending_announcement_ = ToQString(announcement->text);
  if (announcement->urgency == formmodel::FormModel::Urgency::kNow) {
    AnnouncePending();
  } else {
    announcement_pause_.start();
  }
}

QString ModelForm::SpokenLabel(ControlId control, std::string_view text) const {
  const std::string_view name = model_->DesignOf(control).accessible_name;
  if (name.empty()) return QString();
  return ToQString(formmodel::SpokenResult(name, text));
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
  SetBackgroundColor(ToQColor(design.background));
  if (!design.font.family.empty()) SetDefaultFont(ToQFont(design.font));

  widgets_.reserve(static_cast<std::size_t>(model.Count()));
  for (ControlId control = 0; control < model.Count(); ++control) BuildControl(control);
  for (ControlId control = 0; control < model.Count(); ++control) BindControl(control);
  ChainTabs();
  if (!design.focused.empty()) Widget(design.focused)->setFocus();

  OnKeyDown([this](KeyDown& key) {
    formmodel::KeyDown down{.key = VirtualKeyOf(key.key),
                            .shift = (key.modifiers & Qt::ShiftModifier) != 0,
                            .alt = (key.modifiers & Qt::AltModifier) != 0,
                            .ctrl = (key.modifiers & Qt::ControlModifier) != 0};
    Finish(model_->FormKeyDown(down));
    key.consumed = down.consumed;
  });
  OnKeyPress([this](char32_t& key) { Finish(model_->FormKeyPress(key)); });

  // The widgets show the model as it is now; older changes are no news.
  model.TakeChanges([](ControlId, std::uint16_t) {});
  // An auto-size label's width is that of its widget showing the text.
  model.SetTextWidth([this](ControlId control, std::string_view text) {
    auto* label = static_cast<Label*>(Widget(control));
    label->SetText(ToQString(text), SpokenLabel(control, text));
    return label->width();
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
  const QString text = ToQString(model_->Text(control));
  QWidget* widget = nullptr;
  switch (design.kind) {
    case Kind::kLabel: {
      auto* label = new Label(parent, text);
      if (!design.font.family.empty()) label->setFont(ToQFont(design.font));
      label->SetAlignment(design.align == formmodel::Align::kRight ? Label::Alignment::kRight
                                                                   : Label::Alignment::kLeft);
      label->SetAutoSize(design.auto_size);
      label->SetBounds(design.left, design.top, design.width, design.height);
      if (IsSet(design.font_color)) label->SetFontColor(ToQColor(design.font_color));
      if (IsSet(design.background)) label->SetBackgroundColor(ToQColor(design.background));
      label->SetText(text, SpokenLabel(control, model_->Text(control)));
      widget = label;
      break;
    }
    case Kind::kEdit: {
      auto* edit = new Edit(parent, text);
      edit->setGeometry(design.left, design.top, design.width,
                        design.height > 0 ? design.height : kEditHeight);
      widget = edit;
      break;
    }
    case Kind::kSpinButton:
      widget = new SpinButton(parent);
      break;
    case Kind::kRadioButton: {
      auto* button = new RadioButton(parent, text);
      button->SetChecked(model_->Checked(control));
      widget = button;
      break;
    }
    case Kind::kRadioGroup: {
      auto* group = new RadioGroup(parent, text);
      group->setGeometry(design.left, design.top, design.width, design.height);
      group->SetItems(ToQStringList(model_->Items(control)));
      group->SetItemIndex(model_->ItemIndex(control));
      widget = group;
      break;
    }
    case Kind::kListBox: {
      auto* list = new ListBox(parent);
      list->SetBorder(design.border);
      list->SetItems(ToQStringList(model_->Items(control)));
      list->SetItemIndex(model_->ItemIndex(control));
      widget = list;
      break;
    }
    case Kind::kGroupBox:
      widget = new GroupBox(parent, text);
      break;
    case Kind::kPanel: {
      auto* panel = new Panel(parent);
      if (IsSet(design.background)) panel->SetColor(ToQColor(design.background));
      widget = panel;
      break;
    }
    case Kind::kRectangle:
    case Kind::kCircle: {
      auto* shape = new Shape(
          parent, design.kind == Kind::kCircle ? Shape::Kind::kCircle : Shape::Kind::kRectangle);
      if (IsSet(design.background)) shape->SetBrushColor(ToQColor(design.background));
      if (IsSet(design.pen_color)) shape->SetPenColor(ToQColor(design.pen_color));
      shape->SetPenWidth(design.pen_width);
      widget = shape;
      break;
    }
    case Kind::kImage:
      widget = new Image(parent);
      break;
  }
  widget->setObjectName(ToQString(design.name));
  if (design.kind != Kind::kLabel && design.kind != Kind::kEdit &&
      design.kind != Kind::kRadioGroup) {
    widget->setGeometry(design.left, design.top, design.width, design.height);
  }
  if (!design.accessible_name.empty()) widget->setAccessibleName(ToQString(design.accessible_name));
  if (!design.accessible_description.empty()) {
    widget->setAccessibleDescription(ToQString(design.accessible_description));
  }
  if (!design.hint.empty()) widget->setToolTip(ToQString(design.hint));
  widget->setVisible(model_->Visible(control));
  widget->setEnabled(model_->Enabled(control));
  widgets_.push_back(widget);
}

void ModelForm::BindControl(ControlId control) {
  QWidget* widget = Widget(control);
  const ControlDesign& design = model_->DesignOf(control);
  switch (design.kind) {
    case Kind::kLabel:
      // Only now: the control it names may come later in the table.
      if (!design.label_for.empty())
        static_cast<Label*>(widget)->setBuddy(Widget(design.label_for));
      break;
    case Kind::kEdit: {
      auto* edit = static_cast<Edit*>(widget);
      edit->OnKeyPress([this, control](char32_t& key) {
        model_->FilterKey(control, key);
        ShowNewErrorBoxes();
      });
      // A pasted or dropped text as if typed: each character through the filter.
      edit->OnPaste([this, control](const QString& text) {
        const std::string filtered = model_->FilterText(control, ToUtf8(text));
        ShowNewErrorBoxes();
        return ToQString(filtered);
      });
      QObject::connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
        Finish(model_->UserEdit(control, ToUtf8(text)));
      });
      break;
    }
    case Kind::kRadioButton:
      static_cast<RadioButton*>(widget)->OnClick(
          [this, control] { Finish(model_->Click(control)); });
      break;
    case Kind::kRadioGroup: {
      auto* group = static_cast<RadioGroup*>(widget);
      group->OnClick(
          [this, control, group] { Finish(model_->ChooseItem(control, group->ItemIndex())); });
      break;
    }
    case Kind::kSpinButton: {
      auto* spin = static_cast<SpinButton*>(widget);
      spin->OnUpClick([this, control] { return Finish(model_->ClickUp(control)); });
      spin->OnDownClick([this, control] { return Finish(model_->ClickDown(control)); });
      break;
    }
    default:
      break;
  }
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
  return Finish(model_->Run(handler));
}

bool ModelForm::Finish(bool completed) {
  model_->TakeChanges(
      [this](ControlId control, std::uint16_t aspects) { Mirror(control, aspects); });
  TakeAnnouncement();
  ShowNewErrorBoxes();
  return completed;
}

void ModelForm::Mirror(ControlId control, std::uint16_t aspects) {
  using namespace formmodel;
  if (control < 0) {
    if (aspects & kTextAspect) SetCaption(ToQString(model_->Caption()));
    if (aspects & kPositionAspect) SetClientSize(model_->ClientWidth(), model_->ClientHeight());
    return;
  }
  QWidget* widget = Widget(control);
  const Kind kind = model_->DesignOf(control).kind;
  if (aspects & kTextAspect) {
    const QString text = ToQString(model_->Text(control));
    if (kind == Kind::kLabel) {
      static_cast<Label*>(widget)->SetText(text, SpokenLabel(control, model_->Text(control)));
    } else if (kind == Kind::kEdit) {
      auto* edit = static_cast<Edit*>(widget);
      if (edit->text() != text) edit->SetProgramText(text);
    } else if (kind == Kind::kRadioButton) {
      static_cast<RadioButton*>(widget)->setText(text);
    } else if (kind == Kind::kGroupBox || kind == Kind::kRadioGroup) {
      static_cast<QGroupBox*>(widget)->setTitle(text);
    }
  }
  if ((aspects & kVisibleAspect) && widget->isVisibleTo(this) != model_->Visible(control)) {
    widget->setVisible(model_->Visible(control));
    detail::ReportVisibility(widget);
  }
  if (aspects & kEnabledAspect) widget->setEnabled(model_->Enabled(control));
  if ((aspects & kCheckedAspect) && kind == Kind::kRadioButton) {
    static_cast<RadioButton*>(widget)->SetChecked(model_->Checked(control));
  }
  if (aspects & (kItemsAspect | kItemIndexAspect)) {
    if (auto* list = dynamic_cast<ListBox*>(widget)) {
      if (aspects & kItemsAspect) list->SetItems(ToQStringList(model_->Items(control)));
      if (list->ItemIndex() != model_->ItemIndex(control)) {
        list->SetItemIndex(model_->ItemIndex(control));
      }
    } else if (auto* group = dynamic_cast<RadioGroup*>(widget)) {
      if (aspects & kItemsAspect) group->SetItems(ToQStringList(model_->Items(control)));
      if (group->ItemIndex() != model_->ItemIndex(control)) {
        group->SetItemIndex(model_->ItemIndex(control));
      }
    }
  }
  if (aspects & kPositionAspect) widget->move(model_->Left(control), model_->Top(control));
  if ((aspects & kFontColorAspect) && kind == Kind::kLabel) {
    const Color color = model_->FontColor(control);
    static_cast<Label*>(widget)->SetFontColor(IsSet(color) ? ToQColor(color) : QColor(Qt::black));
  }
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
