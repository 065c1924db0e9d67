#include "forms/control_adapters.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

#include "formmodel/design_colors.h"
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
Plain* BuildPlain(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* widget = new Plain(parent);
  PlaceAsDesigned(widget, DesignOf(host, control));
  return widget;
}

// The parts a kind has no use for.
template <class Widget>
void NoBinding(ControlHost& /*host*/, ControlId /*control*/, Widget* /*widget*/) {}
template <class Widget>
void NothingToMirror(ControlHost& /*host*/, ControlId /*control*/, Widget* /*widget*/,
                     std::uint16_t /*aspects*/) {}
template <class Widget>
int ItsWidth(Widget* widget, std::string_view /*text*/) {
  return widget->width();
}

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

// The colour of the label's text (formmodel::TextColorOn): the model's font
// colour, black where the desktop's would stand on a background the design
// fixes; kDefaultColor for the desktop's text colour.
formmodel::Color TextColor(const ControlHost& host, ControlId control) {
  return formmodel::TextColorOn(host.Model().FontColor(control),
                                formmodel::BackgroundBehind(host.Model().Design(), control));
}

Label* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* label = new Label(parent, TextOf(host, control));
  if (!design.font.family.empty()) label->setFont(ToQFont(design.font));
  label->SetAlignment(design.align == formmodel::Align::kRight ? Label::Alignment::kRight
                                                               : Label::Alignment::kLeft);
  label->SetAutoSize(design.auto_size);
  label->SetBounds(design.left, design.top, design.width, design.height);
  // Otherwise it inherits the desktop's text colour.
  if (const formmodel::Color color = TextColor(host, control); IsSet(color)) {
    label->SetFontColor(ToQColor(color));
  }
  if (IsSet(design.background)) label->SetBackgroundColor(ToQColor(design.background));
  label->SetText(TextOf(host, control), Spoken(host, control));
  label->SetReadElsewhere(!design.read_with.empty());
  return label;
}

void Bind(ControlHost& host, ControlId control, Label* label) {
  const std::string_view named = DesignOf(host, control).label_for;
  if (!named.empty()) label->setBuddy(host.Widget(host.Model().Id(named)));
}

void Mirror(ControlHost& host, ControlId control, Label* label, std::uint16_t aspects) {
  if (aspects & formmodel::kTextAspect) {
    label->SetText(TextOf(host, control), Spoken(host, control));
  }
  // The label whose reading this one ends reads otherwise now.
  const std::string_view with = DesignOf(host, control).read_with;
  if (!with.empty() && (aspects & (formmodel::kTextAspect | formmodel::kVisibleAspect))) {
    host.MirrorAgain(host.Model().Id(with), formmodel::kTextAspect);
  }
  if (aspects & formmodel::kFontColorAspect) {
    const formmodel::Color color = TextColor(host, control);
    label->SetFontColor(IsSet(color)
                            ? ToQColor(color)
                            : label->parentWidget()->palette().color(QPalette::WindowText));
  }
}

int TextWidth(Label* label, std::string_view text) { return label->WidthFor(ToQString(text)); }

}  // namespace label

namespace edit {

Edit* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* edit = new Edit(parent, TextOf(host, control));
  edit->setGeometry(design.left, design.top, design.width,
                    design.height > 0 ? design.height : kEditHeight);
  return edit;
}

void Bind(ControlHost& host, ControlId control, Edit* edit) {
  edit->OnKeyPress([&host, control](char32_t& key) {
    host.Filter([&] { host.Model().FilterKey(control, key); });
  });
  // A pasted or dropped text as if typed: each character through the filter.
  edit->OnPaste([&host, control](const QString& text) {
    std::string filtered;
    host.Filter([&] { filtered = host.Model().FilterText(control, ToUtf8(text)); });
    return ToQString(filtered);
  });
  QObject::connect(edit, &QLineEdit::textEdited, edit, [&host, control](const QString& text) {
    host.Dispatch([&] { return host.Model().UserEdit(control, ToUtf8(text)); });
  });
}

void Mirror(ControlHost& host, ControlId control, Edit* edit, std::uint16_t aspects) {
  // A hidden field takes its text when it is shown: the divider writes every
  // result into the hidden fields of the sought values, and each write would
  // send a screen reader events about a field it cannot reach.
  if (!(aspects & (formmodel::kTextAspect | formmodel::kVisibleAspect)) ||
      !host.Model().Visible(control)) {
    return;
  }
  const QString text = TextOf(host, control);
  // The field being typed in already shows it, with its cursor and undo.
  if (edit->text() != text) edit->SetProgramText(text);
}

}  // namespace edit

namespace spin_button {

void Bind(ControlHost& host, ControlId control, SpinButton* spin) {
  spin->OnUpClick(
      [&host, control] { return host.Dispatch([&] { return host.Model().ClickUp(control); }); });
  spin->OnDownClick(
      [&host, control] { return host.Dispatch([&] { return host.Model().ClickDown(control); }); });
}

}  // namespace spin_button

namespace radio_button {

RadioButton* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* button = new RadioButton(parent, TextOf(host, control));
  button->SetChecked(host.Model().Checked(control));
  PlaceAsDesigned(button, DesignOf(host, control));
  return button;
}

void Bind(ControlHost& host, ControlId control, RadioButton* button) {
  button->OnClick([&host, control] { host.Dispatch([&] { return host.Model().Click(control); }); });
}

void Mirror(ControlHost& host, ControlId control, RadioButton* button, std::uint16_t aspects) {
  if (aspects & formmodel::kTextAspect) button->setText(TextOf(host, control));
  if (aspects & formmodel::kCheckedAspect) button->SetChecked(host.Model().Checked(control));
}

}  // namespace radio_button

namespace radio_group {

RadioGroup* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* group = new RadioGroup(parent, TextOf(host, control));
  PlaceAsDesigned(group, DesignOf(host, control));
  group->SetItems(ToQStringList(host.Model().Items(control)));
  group->SetItemIndex(host.Model().ItemIndex(control));
  return group;
}

void Bind(ControlHost& host, ControlId control, RadioGroup* group) {
  group->OnClick([&host, control, group] {
    host.Dispatch([&] { return host.Model().ChooseItem(control, group->ItemIndex()); });
  });
}

void Mirror(ControlHost& host, ControlId control, RadioGroup* group, std::uint16_t aspects) {
  if (aspects & formmodel::kTextAspect) group->setTitle(TextOf(host, control));
  MirrorLines(host, control, group, aspects);
}

}  // namespace radio_group

namespace list_box {

ListBox* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* list = new ListBox(parent);
  list->SetBorder(design.border);
  SetLines(host, control, list);
  list->SetItemIndex(host.Model().ItemIndex(control));
  PlaceAsDesigned(list, design);
  return list;
}

void Mirror(ControlHost& host, ControlId control, ListBox* list, std::uint16_t aspects) {
  MirrorLines(host, control, list, aspects);
}

}  // namespace list_box

namespace group_box {

GroupBox* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  auto* group = new GroupBox(parent, TextOf(host, control));
  PlaceAsDesigned(group, DesignOf(host, control));
  return group;
}

void Mirror(ControlHost& host, ControlId control, GroupBox* group, std::uint16_t aspects) {
  if (aspects & formmodel::kTextAspect) group->setTitle(TextOf(host, control));
}

}  // namespace group_box

namespace panel {

Panel* Build(const ControlHost& host, ControlId control, QWidget* parent) {
  const ControlDesign& design = DesignOf(host, control);
  auto* panel = new Panel(parent);
  if (IsSet(design.background)) panel->SetColor(ToQColor(design.background));
  PlaceAsDesigned(panel, design);
  return panel;
}

}  // namespace panel

namespace shape {

Shape* Build(const ControlHost& host, ControlId control, QWidget* parent) {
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

// The widget an adapter's build made, as the class it made: the one cast of
// the adapters, which get back only the widgets their builds made.
template <class Widget>
Widget* AsBuilt(QWidget* widget) {
  return static_cast<Widget*>(widget);
}

// The adapter of the kind `kind`, whose build makes a `Widget`: its other
// parts get the widget back as that class (AsBuilt).
template <Kind kind, class Widget, Widget* (*build)(const ControlHost&, ControlId, QWidget*),
          void (*bind)(ControlHost&, ControlId, Widget*),
          void (*mirror)(ControlHost&, ControlId, Widget*, std::uint16_t),
          int (*text_width)(Widget*, std::string_view) = &ItsWidth<Widget>>
constexpr ControlAdapter Adapter() {
  return {
      kind,
      [](const ControlHost& host, ControlId control, QWidget* parent) -> QWidget* {
        return build(host, control, parent);
      },
      [](ControlHost& host, ControlId control, QWidget* widget) {
        bind(host, control, AsBuilt<Widget>(widget));
      },
      [](ControlHost& host, ControlId control, QWidget* widget, std::uint16_t aspects) {
        mirror(host, control, AsBuilt<Widget>(widget), aspects);
      },
      [](QWidget* widget, std::string_view text) {
        return text_width(AsBuilt<Widget>(widget), text);
      },
  };
}

// One adapter per formmodel::Kind, at the place of its value.
constexpr ControlAdapter kAdapters[] = {
    Adapter<Kind::kLabel, Label, &label::Build, &label::Bind, &label::Mirror, &label::TextWidth>(),
    Adapter<Kind::kEdit, Edit, &edit::Build, &edit::Bind, &edit::Mirror>(),
    Adapter<Kind::kSpinButton, SpinButton, &BuildPlain<SpinButton>, &spin_button::Bind,
            &NothingToMirror<SpinButton>>(),
    Adapter<Kind::kRadioButton, RadioButton, &radio_button::Build, &radio_button::Bind,
            &radio_button::Mirror>(),
    Adapter<Kind::kRadioGroup, RadioGroup, &radio_group::Build, &radio_group::Bind,
            &radio_group::Mirror>(),
    Adapter<Kind::kListBox, ListBox, &list_box::Build, &NoBinding<ListBox>, &list_box::Mirror>(),
    Adapter<Kind::kGroupBox, GroupBox, &group_box::Build, &NoBinding<GroupBox>,
            &group_box::Mirror>(),
    Adapter<Kind::kPanel, Panel, &panel::Build, &NoBinding<Panel>, &NothingToMirror<Panel>>(),
    Adapter<Kind::kRectangle, Shape, &shape::Build, &NoBinding<Shape>, &NothingToMirror<Shape>>(),
    Adapter<Kind::kCircle, Shape, &shape::Build, &NoBinding<Shape>, &NothingToMirror<Shape>>(),
    Adapter<Kind::kImage, Image, &BuildPlain<Image>, &NoBinding<Image>, &NothingToMirror<Image>>(),
};
static_assert(std::size(kAdapters) == static_cast<std::size_t>(Kind::kImage) + 1,
              "one adapter for every kind of control");
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kAdapters); ++i) {
        if (static_cast<std::size_t>(kAdapters[i].kind) != i) return false;
      }
      return true;
    }(),
    "each adapter at the place of its kind");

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
  if (color == formmodel::kWindowText) return WindowTextColor();
  return QColor::fromRgb(static_cast<QRgb>(color));
}

QFont ToQFont(const formmodel::Font& design) {
  QFont font = Font(ToQString(design.family), design.pixels);
  font.setBold(design.bold);
  font.setItalic(design.italic);
  return font;
}

}  // namespace forms::detail
