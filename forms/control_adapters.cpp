#include "forms/control_adapters.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QStringList>

#include "forms/application.h"
#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/shape.h"
#include "forms/spin_button.h"
#include "forms/text.h"
#include "notation/errors.h"

namespace forms::detail {

namespace {

using formmodel::ControlDesign;
using formmodel::ControlId;
using formmodel::Kind;

// The height of an edit field when the design gives none.
constexpr int kEditHeight = 21;

bool IsSet(formmodel::Color color) { return color != formmodel::kDefaultColor; }

QStringList ToQStringList(const std::vector<std::string>& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) list.append(ToQString(line));
  return list;
}

const ControlDesign& DesignOf(const ControlHost& host, ControlId control) {
  return host.Model().DesignOf(control);
}

QString TextOf(const ControlHost& host, ControlId control) {
  return ToQString(host.Model().Text(control));
}

void PlaceAsDesigned(QWidget* widget, const ControlDesign& design) {
  widget->setGeometry(design.left, design.top, design.width, design.height);
}

// A widget that takes nothing from the design but its place.
template <class Plain>
QWidget* BuildPlain(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* widget = new Plain(parent);
  PlaceAsDesigned(widget, DesignOf(host, control));
  return widget;
}

// The parts a kind has no use for.
void NoBinding(ControlHost& /*host*/, ControlId /*control*/, QWidget* /*widget*/) {}
void NothingToMirror(const ControlHost& /*host*/, ControlId /*control*/, QWidget* /*widget*/,
                     std::uint16_t /*aspects*/) {}

// What a screen reader reads for each line of a list.
QStringList SpokenItems(const ControlHost& host, ControlId control) {
  QStringList spoken;
  const auto count = static_cast<int>(host.Model().Items(control).size());
  spoken.reserve(count);
  for (int i = 0; i < count; ++i) spoken.append(ToQString(host.Model().SpokenItem(control, i)));
  return spoken;
}

void SetLines(const ControlHost& host, ControlId control, ListBox* list) {
  list->SetItems(ToQStringList(host.Model().Items(control)), SpokenItems(host, control));
}

void SetLines(const ControlHost& host, ControlId control, RadioGroup* group) {
  group->SetItems(ToQStringList(host.Model().Items(control)));
}

// The lines and the selected one of a list box or a radio group.
template <class Lines>
void MirrorLines(const ControlHost& host, ControlId control, Lines* lines, std::uint16_t aspects) {
  if (aspects & formmodel::kItemsAspect) SetLines(host, control, lines);
  if ((aspects & (formmodel::kItemsAspect | formmodel::kItemIndexAspect)) &&
      lines->ItemIndex() != host.Model().ItemIndex(control)) {
    lines->SetItemIndex(host.Model().ItemIndex(control));
  }
}

namespace label {

// What a screen reader reads for the label: "<name> <value>" for a named
// result (FormModel::SpokenText); empty (the text itself) for any other.
QString Spoken(const ControlHost& host, ControlId control) {
  if (DesignOf(host, control).accessible_name.empty()) return QString();
  return ToQString(host.Model().SpokenText(control));
}

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* label = new Label(parent, TextOf(host, control));
  if (!design.font.family.empty()) label->setFont(ToQFont(design.font));
  label->SetAlignment(design.align == formmodel::Align::kRight ? Label::Alignment::kRight
                                                               : Label::Alignment::kLeft);
  label->SetAutoSize(design.auto_size);
  label->SetBounds(design.left, design.top, design.width, design.height);
  if (IsSet(design.font_color)) label->SetFontColor(ToQColor(design.font_color));
  if (IsSet(design.background)) label->SetBackgroundColor(ToQColor(design.background));
  label->SetText(TextOf(host, control), Spoken(host, control));
  label->SetReadElsewhere(!design.read_with.empty());
  return label;
}

void Bind(ControlHost& host, ControlId control, QWidget* widget) {
  const std::string_view named = DesignOf(host, control).label_for;
  if (!named.empty()) {
    static_cast<Label*>(widget)->setBuddy(host.Widget(host.Model().Id(named)));
  }
}

void Mirror(const ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
  auto* label = static_cast<Label*>(widget);
  if (aspects & formmodel::kTextAspect) {
    label->SetText(TextOf(host, control), Spoken(host, control));
  }
  // The label whose reading this one ends reads otherwise now.
  const std::string_view with = DesignOf(host, control).read_with;
  if (!with.empty() && (aspects & (formmodel::kTextAspect | formmodel::kVisibleAspect))) {
    const ControlId read = host.Model().Id(with);
    static_cast<Label*>(host.Widget(read))->SetText(TextOf(host, read), Spoken(host, read));
  }
  if (aspects & formmodel::kFontColorAspect) {
    const formmodel::Color color = host.Model().FontColor(control);
    label->SetFontColor(IsSet(color) ? ToQColor(color) : QColor(Qt::black));
  }
}

}  // namespace label

namespace edit {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* edit = new Edit(parent, TextOf(host, control));
  edit->setGeometry(design.left, design.top, design.width,
                    design.height > 0 ? design.height : kEditHeight);
  return edit;
}

void Bind(ControlHost& host, ControlId control, QWidget* widget) {
  auto* edit = static_cast<Edit*>(widget);
  edit->OnKeyPress([&host, control](char32_t& key) {
    host.Model().FilterKey(control, key);
    host.ShowNewErrorBoxes();
  });
  // A pasted or dropped text as if typed: each character through the filter.
  edit->OnPaste([&host, control](const QString& text) {
    const std::string filtered = host.Model().FilterText(control, ToUtf8(text));
    host.ShowNewErrorBoxes();
    return ToQString(filtered);
  });
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&host, control](const QString& text) {
    host.Finish(host.Model().UserEdit(control, ToUtf8(text)));
  });
}

void Mirror(const ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
  // A hidden field takes its text when it is shown: the divider writes every
  // result into the hidden fields of the sought values, and each write would
  // send a screen reader events about a field it cannot reach.
  if (!(aspects & (formmodel::kTextAspect | formmodel::kVisibleAspect)) ||
      !host.Model().Visible(control)) {
    return;
  }
  auto* edit = static_cast<Edit*>(widget);
  const QString text = TextOf(host, control);
  // The field being typed in already shows it, with its cursor and undo.
  if (edit->text() != text) edit->SetProgramText(text);
}

}  // namespace edit

namespace spin_button {

void Bind(ControlHost& host, ControlId control, QWidget* widget) {
  auto* spin = static_cast<SpinButton*>(widget);
  spin->OnUpClick([&host, control] { return host.Finish(host.Model().ClickUp(control)); });
  spin->OnDownClick([&host, control] { return host.Finish(host.Model().ClickDown(control)); });
}

}  // namespace spin_button

namespace radio_button {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* button = new RadioButton(parent, TextOf(host, control));
  button->SetChecked(host.Model().Checked(control));
  PlaceAsDesigned(button, DesignOf(host, control));
  return button;
}

void Bind(ControlHost& host, ControlId control, QWidget* widget) {
  static_cast<RadioButton*>(widget)->OnClick(
      [&host, control] { host.Finish(host.Model().Click(control)); });
}

void Mirror(const ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
  auto* button = static_cast<RadioButton*>(widget);
  if (aspects & formmodel::kTextAspect) button->setText(TextOf(host, control));
  if (aspects & formmodel::kCheckedAspect) button->SetChecked(host.Model().Checked(control));
}

}  // namespace radio_button

namespace radio_group {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* group = new RadioGroup(parent, TextOf(host, control));
  PlaceAsDesigned(group, DesignOf(host, control));
  group->SetItems(ToQStringList(host.Model().Items(control)));
  group->SetItemIndex(host.Model().ItemIndex(control));
  return group;
}

void Bind(ControlHost& host, ControlId control, QWidget* widget) {
  auto* group = static_cast<RadioGroup*>(widget);
  group->OnClick([&host, control, group] {
    host.Finish(host.Model().ChooseItem(control, group->ItemIndex()));
  });
}

void Mirror(const ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
  auto* group = static_cast<RadioGroup*>(widget);
  if (aspects & formmodel::kTextAspect) group->setTitle(TextOf(host, control));
  MirrorLines(host, control, group, aspects);
}

}  // namespace radio_group

namespace list_box {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* list = new ListBox(parent);
  list->SetBorder(design.border);
  SetLines(host, control, list);
  list->SetItemIndex(host.Model().ItemIndex(control));
  PlaceAsDesigned(list, design);
  return list;
}

void Mirror(const ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
  MirrorLines(host, control, static_cast<ListBox*>(widget), aspects);
}

}  // namespace list_box

namespace group_box {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* group = new GroupBox(parent, TextOf(host, control));
  PlaceAsDesigned(group, DesignOf(host, control));
  return group;
}

void Mirror(const ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
  if (aspects & formmodel::kTextAspect) {
    static_cast<GroupBox*>(widget)->setTitle(TextOf(host, control));
  }
}

}  // namespace group_box

namespace panel {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* panel = new Panel(parent);
  if (IsSet(design.background)) panel->SetColor(ToQColor(design.background));
  PlaceAsDesigned(panel, design);
  return panel;
}

}  // namespace panel

namespace shape {

QWidget* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* shape = new Shape(
      parent, design.kind == Kind::kCircle ? Shape::Kind::kCircle : Shape::Kind::kRectangle);
  if (IsSet(design.background)) shape->SetBrushColor(ToQColor(design.background));
  if (IsSet(design.pen_color)) shape->SetPenColor(ToQColor(design.pen_color));
  shape->SetPenWidth(design.pen_width);
  PlaceAsDesigned(shape, design);
  return shape;
}

}  // namespace shape

// One adapter per formmodel::Kind, in the order of its values.
constexpr ControlAdapter kAdapters[] = {
    {&label::Build, &label::Bind, &label::Mirror},                       // kLabel
    {&edit::Build, &edit::Bind, &edit::Mirror},                          // kEdit
    {&BuildPlain<SpinButton>, &spin_button::Bind, &NothingToMirror},     // kSpinButton
    {&radio_button::Build, &radio_button::Bind, &radio_button::Mirror},  // kRadioButton
    {&radio_group::Build, &radio_group::Bind, &radio_group::Mirror},     // kRadioGroup
    {&list_box::Build, &NoBinding, &list_box::Mirror},                   // kListBox
    {&group_box::Build, &NoBinding, &group_box::Mirror},                 // kGroupBox
    {&panel::Build, &NoBinding, &NothingToMirror},                       // kPanel
    {&shape::Build, &NoBinding, &NothingToMirror},                       // kRectangle
    {&shape::Build, &NoBinding, &NothingToMirror},                       // kCircle
    {&BuildPlain<Image>, &NoBinding, &NothingToMirror},                  // kImage
};
static_assert(std::size(kAdapters) == static_cast<std::size_t>(Kind::kImage) + 1,
              "one adapter for every kind of control");

}  // namespace

const ControlAdapter& AdapterOf(Kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= std::size(kAdapters)) {
    throw notation::ContractError("no adapter for this kind of control");
  }
  return kAdapters[index];
}

QColor ToQColor(formmodel::Color color) {
  if (color == formmodel::kButtonFace) return ButtonFaceColor();
  return QColor::fromRgb(static_cast<QRgb>(color));
}

QFont ToQFont(const formmodel::Font& design) {
  QFont font = Font(ToQString(design.family), design.pixels);
  font.setBold(design.bold);
  font.setItalic(design.italic);
  return font;
}

int LabelWidthFor(QWidget* label, std::string_view text) {
  return static_cast<Label*>(label)->WidthFor(ToQString(text));
}

}  // namespace forms::detail
