#include "divider/window/form_doruvovovavorar.h"

#include <cstddef>
#include <iterator>

#include <QColor>
#include <QFont>
#include <QStringList>

#include "divider/key_filters.h"
#include "forms/application.h"
#include "forms/colors.h"
#include "forms/error_box.h"
#include "forms/text.h"

namespace divider {

namespace {

constexpr int kFontPixels = 11;
constexpr int kDotsFontPixels = 16;
constexpr int kWebAddressFontPixels = 29;

QFont WindowFont(int pixel_size) {
  return forms::Font(QStringLiteral("MS Sans Serif"), pixel_size);
}

forms::Label* PlainLabel(QWidget* parent, const char* text, int left, int top) {
  auto* label = new forms::Label(parent, QString::fromUtf8(text));
  label->SetBounds(left, top, 0, 0);
  return label;
}

// Red text on white: a computed result.
void ShowAsResult(forms::Label* label) {
  label->SetFontColor(forms::kRed);
  label->SetBackgroundColor(forms::kWhite);
}

forms::Shape* Resistor(QWidget* parent, int left, int top) {
  auto* shape = new forms::Shape(parent);
  shape->setGeometry(left, top, 25, 65);
  shape->SetBrushColor(forms::kWhite);
  shape->SetPenColor(forms::kBlack);
  shape->SetPenWidth(3);
  return shape;
}

forms::Shape* Bar(QWidget* parent, int left, int top, int width, int height) {
  auto* shape = new forms::Shape(parent);
  shape->setGeometry(left, top, width, height);
  shape->SetBrushColor(forms::kBlack);
  shape->SetPenColor(forms::kBlack);
  shape->SetPenWidth(1);
  return shape;
}

forms::Shape* Node(QWidget* parent, int left, int top) {
  auto* shape = new forms::Shape(parent, forms::Shape::Kind::kCircle);
  shape->setGeometry(left, top, 12, 12);
  shape->SetBrushColor(forms::kMaroon);
  shape->SetPenWidth(0);
  return shape;
}

forms::SpinButton* Spin(QWidget* parent, int left, int top, const char* accessible_name) {
  auto* spin = new forms::SpinButton(parent);
  spin->setGeometry(left, top, 20, 41);
  spin->setAccessibleName(QString::fromUtf8(accessible_name));
  return spin;
}

forms::RadioButton* ModeButton(QWidget* parent, const char* caption, int top, int width) {
  auto* button = new forms::RadioButton(parent, QString::fromUtf8(caption));
  button->setGeometry(16, top, width, 17);
  return button;
}

}  // namespace

void SetUpApplication() { forms::SetApplicationTitle(QString::fromLatin1(kApplicationTitle)); }

TFormDoruvovovavorar::TFormDoruvovovavorar(QWidget* parent)
    : forms::Form(parent), separator_(forms::LocaleDecimalSeparator()), solver_(*this, separator_) {
  setObjectName(QStringLiteral("FormDoruvovovavorar"));
  SetBorder(Border::kSingle);
  SetClientSize(kClientWidth, kClientHeight);
  SetPlacement(Placement::kScreenCenter);
  SetCaption(QString::fromLatin1(kApplicationTitle));
  SetBackgroundColor(forms::ButtonFaceColor());
  SetDefaultFont(WindowFont(kFontPixels));

  // Creation order is stacking order: shapes and labels first, then the
  // inputs and containers above them.
  BuildCircuit();
  BuildWindowLabels();
  BuildInputs();
  SetTabOrder();
  BindHandlers();

  forms::Guard([this] { FormCreate(); });
}

void TFormDoruvovovavorar::Register(Control control, QWidget* widget) {
  widgets_[Index(control)] = widget;
  widget->setObjectName(QString::fromUtf8(ControlName(control)));
  widget->setVisible(DesignVisible(control));
}

forms::Label* TFormDoruvovovavorar::SolverLabel(QWidget* parent, Control control, int left,
                                                int top) {
  auto* label = new forms::Label(parent, forms::ToQString(DesignText(control, separator_)));
  label->SetBounds(left, top, 0, 0);
  labels_[Index(control)] = label;
  Register(control, label);
  return label;
}

forms::Edit* TFormDoruvovovavorar::SolverEdit(QWidget* parent, Control control, int left, int top,
                                              int width, const QString& accessible_name) {
  auto* edit = new forms::Edit(parent, forms::ToQString(DesignText(control, separator_)));
  edit->setGeometry(left, top, width, 21);
  edit->setAccessibleName(accessible_name);
  edits_[Index(control)] = edit;
  Register(control, edit);
  return edit;
}

void TFormDoruvovovavorar::BuildCircuit() {
  Shape1 = Resistor(this, 136, 128);
  Shape2 = Resistor(this, 136, 216);
  Shape3 = Bar(this, 147, 192, 3, 25);
  Shape4 = Bar(this, 147, 280, 3, 25);
  Shape5 = Bar(this, 147, 104, 3, 25);
  Shape6 = Bar(this, 150, 200, 163, 3);
  Shape7 = Bar(this, 48, 104, 100, 3);
  Shape8 = Bar(this, 48, 304, 265, 3);
  // The node dots cover the ends of the bars.
  Shape9 = Node(this, 143, 196);
  Shape10 = Node(this, 143, 300);
}

void TFormDoruvovovavorar::BuildWindowLabels() {
  LabelStrom = SolverLabel(this, Control::LabelStrom, 96, 88);
  ShowAsResult(LabelStrom);
  LabelU2ist = SolverLabel(this, Control::LabelU2ist, 272, kLabelU2istDesignTop);
  ShowAsResult(LabelU2ist);
  Label4 = PlainLabel(this, "U1", 40, 168);
  Label5 = PlainLabel(this, "U2", 272, 224);
  Label6 = PlainLabel(this, "R1", 168, 224);
  Label7 = PlainLabel(this, "R2", 168, 136);
  LabelR2 = SolverLabel(this, Control::LabelR2, 168, 152);
  LabelR2->SetFontColor(forms::kRed);
  LabelR1 = SolverLabel(this, Control::LabelR1, 168, 240);
  LabelR1->SetFontColor(forms::kRed);
  LabelU1V = SolverLabel(this, Control::LabelU1V, 85, 188);
  LabelU2V = SolverLabel(this, Control::LabelU2V, 333, 244);
  LabelAbweichung = SolverLabel(this, Control::LabelAbweichung, 272, 280);
  LabelU1ist = SolverLabel(this, Control::LabelU1ist, 40, 184);
  ShowAsResult(LabelU1ist);

  LabelR2Watt = SolverLabel(this, Control::LabelR2Watt, 116, 136);
  LabelR1Watt = SolverLabel(this, Control::LabelR1Watt, 116, 224);
  // The power figures grow to the left, away from the resistors: their right
  // edges stay at 133.
  for (forms::Label* label : {LabelR2Watt, LabelR1Watt}) {
    label->SetAlignment(forms::Label::Alignment::kRight);
    label->SetBounds(116, label->y(), 17, 13);
  }

  Label13 = PlainLabel(this, "Werte", 664, 24);
  Label18 = PlainLabel(this, forms::kMakerWebAddress, 48, 328);
  QFont web_font = WindowFont(kWebAddressFontPixels);
  web_font.setItalic(true);
  Label18->setFont(web_font);
  Label18->SetFontColor(forms::kSilver);
  Label19 = PlainLabel(this, "V1.4", 2, 8);
  QFont version_font = WindowFont(kFontPixels);
  version_font.setItalic(true);
  Label19->setFont(version_font);
  Label19->SetFontColor(forms::kSilver);
}

void TFormDoruvovovavorar::BuildInputs() {
  EditR2 = SolverEdit(this, Control::EditR2, 168, 152, 49, QStringLiteral("R2"));
  EditR1 = SolverEdit(this, Control::EditR1, 168, 240, 49, QStringLiteral("R1"));
  EditU2 = SolverEdit(this, Control::EditU2, 272, 240, 57, QStringLiteral("U2"));
  EditU1 = SolverEdit(this, Control::EditU1, 40, 184, 41, QStringLiteral("U1"));

  RadioGroupE = new forms::RadioGroup(this, QStringLiteral("Reihe"));
  RadioGroupE->setGeometry(592, 24, 65, 169);
  RadioGroupE->SetItems({QStringLiteral("E6"), QStringLiteral("E12"), QStringLiteral("E24")});
  RadioGroupE->SetItemIndex(1);

  ListBoxR1 = new forms::ListBox(this);
  ListBoxR1->setGeometry(664, 40, 65, 153);

  BuildModeGroup();
  BuildCurrentRange();

  // Above the current range, whose blank corner they share.
  SpinButtonR1 = Spin(this, 216, 232, "R1");
  Register(Control::SpinButtonR1, SpinButtonR1);
  SpinButtonR2 = Spin(this, 216, 144, "R2");
  Register(Control::SpinButtonR2, SpinButtonR2);
  SpinButtonStrom = Spin(this, 72, 74, "Strom");
  Register(Control::SpinButtonStrom, SpinButtonStrom);

  BuildToleranceGroup();
}

void TFormDoruvovovavorar::BuildModeGroup() {
  GroupBox1 = new forms::GroupBox(this, QStringLiteral("Parameter"));
  GroupBox1->setGeometry(360, 24, 193, 169);
  Label14 = PlainLabel(GroupBox1, "Gegeben", 33, 24);
  Label15 = PlainLabel(GroupBox1, "Gesucht", 128, 24);
  // Each label names what its mode seeks, on the row of its button: a 13 pixel
  // label centred on a 17 pixel button.
  Label16 = PlainLabel(GroupBox1, "U2", 128, 50);
  Label17 = PlainLabel(GroupBox1, "R1, R2", 128, 74);
  Label9 = PlainLabel(GroupBox1, "R2", 128, 98);
  Label10 = PlainLabel(GroupBox1, "R1", 128, 122);
  Label20 = PlainLabel(GroupBox1, "U1", 128, 146);
  RadioButton1 = ModeButton(GroupBox1, "U1, R1, R2", 48, 113);
  RadioButton2 = ModeButton(GroupBox1, "U1, U2", 72, 113);
  RadioButton3 = ModeButton(GroupBox1, "U1, U2, R1", 96, 89);
  RadioButton4 = ModeButton(GroupBox1, "U1, U2, R2", 120, 89);
  RadioButton5 = ModeButton(GroupBox1, "U2, R1, R2", 144, 89);
  mode_buttons_ = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  RadioButton1->SetChecked(true);
}

void TFormDoruvovovavorar::BuildCurrentRange() {
  PanelCurrentRange = new forms::Panel(this);
  PanelCurrentRange->setGeometry(80, 16, 129, 65);
  Register(Control::PanelCurrentRange, PanelCurrentRange);
  Label11 = PlainLabel(PanelCurrentRange, "Imax", 16, 12);
  Label2 = PlainLabel(PanelCurrentRange, "mA", 96, 10);
  Label12 = PlainLabel(PanelCurrentRange, "Imin", 16, 36);
  Label3 = PlainLabel(PanelCurrentRange, "mA", 96, 34);
  EditStromMax =
      SolverEdit(PanelCurrentRange, Control::EditStromMax, 48, 8, 41, QStringLiteral("Imax"));
  EditStromMin =
      SolverEdit(PanelCurrentRange, Control::EditStromMin, 48, 32, 41, QStringLiteral("Imin"));
}

void TFormDoruvovovavorar::BuildToleranceGroup() {
  GroupBoxToleranz = new forms::GroupBox(this, QStringLiteral("Toleranz"));
  GroupBoxToleranz->setGeometry(416, 240, 321, 113);
  QWidget* group = GroupBoxToleranz;
  Label22 = PlainLabel(group, "Widerstände", 12, 30);
  Label21 = PlainLabel(group, "%", 113, 32);
  LabelUtoleranz = SolverLabel(group, Control::LabelUtoleranz, 11, 60);
  Label24 = PlainLabel(group, "Delta", 11, 76);
  // The dots go below the ends and the difference, which may reach into them.
  Label3Punkte = SolverLabel(group, Control::Label3Punkte, DesignLeft(Control::Label3Punkte), 52);
  QFont dots_font = WindowFont(kDotsFontPixels);
  dots_font.setBold(true);
  Label3Punkte->setFont(dots_font);
  LabelU2min = SolverLabel(group, Control::LabelU2min, DesignLeft(Control::LabelU2min), 60);
  ShowAsResult(LabelU2min);
  LabelU2max = SolverLabel(group, Control::LabelU2max, DesignLeft(Control::LabelU2max), 60);
  ShowAsResult(LabelU2max);
  LabelU2Delta = SolverLabel(group, Control::LabelU2Delta, DesignLeft(Control::LabelU2Delta), 76);
  ShowAsResult(LabelU2Delta);
  LabelDeltaProzent =
      SolverLabel(group, Control::LabelDeltaProzent, DesignLeft(Control::LabelDeltaProzent), 90);
  LabelDeltaProzent->SetHint(QString::fromUtf8(kDeltaProzentHint));
  EditToleranz = SolverEdit(group, Control::EditToleranz, 78, 28, 33, QStringLiteral("Toleranz"));
}

void TFormDoruvovovavorar::SetTabOrder() {
  QWidget* const chain[] = {EditR2,
                            EditR1,
                            EditU2,
                            EditU1,
                            RadioGroupE->Item(0),
                            RadioGroupE->Item(1),
                            RadioGroupE->Item(2),
                            ListBoxR1,
                            RadioButton2,
                            RadioButton1,
                            RadioButton3,
                            RadioButton4,
                            RadioButton5,
                            EditStromMin,
                            EditStromMax,
                            SpinButtonR1,
                            SpinButtonR2,
                            SpinButtonStrom,
                            EditToleranz};
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TFormDoruvovovavorar::BindHandlers() {
  for (forms::RadioButton* button : mode_buttons_) {
    button->OnClick([this] { RadioButtonClick(); });
  }
  for (forms::Edit* edit : {EditU1, EditU2, EditR1, EditR2}) {
    edit->OnChange([this] { RadioButtonClick(); });
  }
  EditStromMax->OnChange([this] { EditStromMinMaxChange(); });
  EditStromMin->OnChange([this] { EditStromMinMaxChange(); });
  EditToleranz->OnChange([this] { EditToleranzChange(); });

  EditU1->OnKeyPress([this](char32_t& key) { EditU1KeyPress(key); });
  EditU2->OnKeyPress([this](char32_t& key) { EditU2KeyPress(key); });
  EditR1->OnKeyPress([this](char32_t& key) { EditR1KeyPress(key); });
  EditR2->OnKeyPress([this](char32_t& key) { EditR2KeyPress(key); });
  EditStromMax->OnKeyPress([this](char32_t& key) { EditStromMaxKeyPress(key); });
  EditStromMin->OnKeyPress([this](char32_t& key) { EditStromMinKeyPress(key); });
  EditToleranz->OnKeyPress([this](char32_t& key) { EditToleranzKeyPress(key); });

  RadioGroupE->OnClick([this] { RadioGroupEClick(); });
  SpinButtonR1->OnUpClick([this] { SpinButtonR1UpClick(); });
  SpinButtonR1->OnDownClick([this] { SpinButtonR1DownClick(); });
  SpinButtonR2->OnUpClick([this] { SpinButtonR2UpClick(); });
  SpinButtonR2->OnDownClick([this] { SpinButtonR2DownClick(); });
  SpinButtonStrom->OnUpClick([this] { SpinButtonStromUpClick(); });
  SpinButtonStrom->OnDownClick([this] { SpinButtonStromDownClick(); });
}

// --- Handlers -----------------------------------------------------------

void TFormDoruvovovavorar::FormCreate() { solver_.FormCreate(); }

void TFormDoruvovovavorar::RadioButtonClick() { solver_.RadioButtonClick(); }

void TFormDoruvovovavorar::EditStromMinMaxChange() { solver_.EditChanged(Control::EditStromMax); }

void TFormDoruvovovavorar::EditToleranzChange() { solver_.EditChanged(Control::EditToleranz); }

void TFormDoruvovovavorar::RadioGroupEClick() {
  solver_.RadioGroupEClick(RadioGroupE->ItemIndex());
}

void TFormDoruvovovavorar::NumericKeyPress(char32_t& key) const {
  key = NumericKeyFilter(key, separator_).value_or(0);
}

void TFormDoruvovovavorar::EditU1KeyPress(char32_t& key) { NumericKeyPress(key); }
void TFormDoruvovovavorar::EditU2KeyPress(char32_t& key) { NumericKeyPress(key); }
void TFormDoruvovovavorar::EditStromMaxKeyPress(char32_t& key) { NumericKeyPress(key); }
void TFormDoruvovovavorar::EditStromMinKeyPress(char32_t& key) { NumericKeyPress(key); }
void TFormDoruvovovavorar::EditToleranzKeyPress(char32_t& key) { NumericKeyPress(key); }
void TFormDoruvovovavorar::EditR1KeyPress(char32_t& key) {
  key = ResistorKeyFilter(key).value_or(0);
}
void TFormDoruvovovavorar::EditR2KeyPress(char32_t& key) {
  key = ResistorKeyFilter(key).value_or(0);
}

void TFormDoruvovovavorar::SpinButtonR1UpClick() { solver_.SpinButtonR1UpClick(); }
void TFormDoruvovovavorar::SpinButtonR1DownClick() { solver_.SpinButtonR1DownClick(); }
void TFormDoruvovovavorar::SpinButtonR2UpClick() { solver_.SpinButtonR2UpClick(); }
void TFormDoruvovovavorar::SpinButtonR2DownClick() { solver_.SpinButtonR2DownClick(); }
void TFormDoruvovovavorar::SpinButtonStromUpClick() { solver_.StepCurrentUp(); }
void TFormDoruvovovavorar::SpinButtonStromDownClick() { solver_.StepCurrentDown(); }

// --- DividerView ------------------------------------------------------------

std::string TFormDoruvovovavorar::Text(Control control) const {
  if (const forms::Edit* edit = edits_[Index(control)]) return forms::ToUtf8(edit->text());
  if (const forms::Label* label = labels_[Index(control)]) return forms::ToUtf8(label->text());
  return {};
}

void TFormDoruvovovavorar::SetText(Control control, std::string_view text) {
  if (forms::Edit* edit = edits_[Index(control)]) {
    edit->SetText(forms::ToQString(text));
  } else if (forms::Label* label = labels_[Index(control)]) {
    label->SetText(forms::ToQString(text));
  }
}

int TFormDoruvovovavorar::SelectedMode() const {
  for (std::size_t i = 0; i < mode_buttons_.size(); ++i) {
    if (mode_buttons_[i]->isChecked()) return static_cast<int>(i) + 1;
  }
  return 1;
}

void TFormDoruvovovavorar::BeforeRecalculate() {
  const int mode = SelectedMode();
  for (const ModeLayoutRow& row : ModeLayoutTable()) {
    Widget(row.control)->setVisible(row.visible[static_cast<std::size_t>(mode - 1)]);
  }
  LabelU2ist->move(LabelU2ist->x(), LabelU2istTop(mode));
}

void TFormDoruvovovavorar::ShowStandardValues(const notation::StandardValueList& list) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(list.texts.size()));
  for (const std::string& text : list.texts) items.append(forms::ToQString(text));
  ListBoxR1->SetItems(items);
  ListBoxR1->SetItemIndex(list.selected_index);
}

int TFormDoruvovovavorar::Width(Control control) const { return Widget(control)->width(); }

int TFormDoruvovovavorar::Left(Control control) const { return Widget(control)->x(); }

void TFormDoruvovovavorar::SetLeft(Control control, int left) {
  QWidget* widget = Widget(control);
  widget->move(left, widget->y());
}

}  // namespace divider
