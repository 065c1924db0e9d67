#include "hvdivider/window/form_veraridi.h"

#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include "forms/application.h"
#include "forms/colors.h"
#include "forms/error_box.h"
#include "forms/shape.h"
#include "forms/text.h"

namespace hvdivider {

namespace {

// The right-aligned result labels end here, just left of the resistor symbols.
constexpr int kResultRightEdge = 137;

enum class Drawn { kWire, kResistor, kDot };

struct ShapeLayout {
  const char* name;
  Drawn drawn;
  int left, top, width, height;
};

// The schematic, in drawing order: wires first, the resistor symbols over
// their ends, the junction dots on top.
constexpr ShapeLayout kSchematic[] = {
    {"Shape7", Drawn::kWire, 56, 32, 100, 3},         // top wire from the input
    {"Shape5", Drawn::kWire, 155, 32, 3, 25},         // down to the first chain resistor
    {"Shape14", Drawn::kWire, 155, 120, 3, 19},       // below it
    {"Shape21", Drawn::kWire, 155, 150, 3, 9},        // the three dashes: the rest of the chain
    {"Shape11", Drawn::kWire, 155, 161, 3, 9},        //
    {"Shape15", Drawn::kWire, 155, 173, 3, 9},        //
    {"Shape12", Drawn::kWire, 155, 192, 3, 19},       // above the last chain resistor
    {"Shape3", Drawn::kWire, 155, 272, 3, 25},        // from the chain to R1
    {"Shape6", Drawn::kWire, 158, 280, 163, 3},       // output wire to the load
    {"Shape17", Drawn::kWire, 283, 279, 3, 18},       // down to the load
    {"Shape19", Drawn::kWire, 286, 280, 163, 3},      // on to the U2 terminal
    {"Shape4", Drawn::kWire, 155, 360, 3, 25},        // R1 down to the common wire
    {"Shape18", Drawn::kWire, 283, 360, 3, 25},       // RL down to the common wire
    {"Shape8", Drawn::kWire, 56, 384, 393, 3},        // common wire
    {"Shape13", Drawn::kResistor, 144, 56, 25, 65},   // first chain resistor
    {"Shape1", Drawn::kResistor, 144, 208, 25, 65},   // last chain resistor
    {"Shape2", Drawn::kResistor, 144, 296, 25, 65},   // R1
    {"Shape16", Drawn::kResistor, 272, 296, 25, 65},  // RL
    {"Shape9", Drawn::kDot, 151, 276, 12, 12},        // output node
    {"Shape20", Drawn::kDot, 279, 276, 12, 12},       // at the load
    {"Shape10", Drawn::kDot, 151, 380, 12, 12},       // below R1
    {"Shape22", Drawn::kDot, 279, 380, 12, 12},       // below RL
};

struct CaptionLayout {
  const char* name;
  int left, top;
  const char* caption;
};

// The captions that never change, black.
constexpr CaptionLayout kCaptions[] = {
    {"Label4", 8, 152, "U1"},     {"LabelU1V", 85, 172, "V"},  {"Label7", 208, 48, "Umax"},
    {"Label10", 264, 68, "V"},    {"Label9", 208, 96, "Pmax"}, {"Label13", 264, 116, "mW"},
    {"Label6", 176, 304, "R1"},   {"Label14", 304, 304, "RL"}, {"Label5", 432, 304, "U2"},
    {"Label1", 432, 40, "Werte"},
};

void AddShape(QWidget* parent, const ShapeLayout& layout) {
  auto* shape =
      new forms::Shape(parent, layout.drawn == Drawn::kDot ? forms::Shape::Kind::kCircle
                                                           : forms::Shape::Kind::kRectangle);
  shape->setObjectName(layout.name);
  shape->setGeometry(layout.left, layout.top, layout.width, layout.height);
  switch (layout.drawn) {
    case Drawn::kWire:
      shape->SetBrushColor(Qt::black);
      break;
    case Drawn::kResistor:
      shape->SetPenWidth(3);
      break;
    case Drawn::kDot:
      shape->SetBrushColor(forms::kMaroon);
      shape->SetPenWidth(0);
      break;
  }
}

forms::Edit* AddEdit(QWidget* parent, const char* name, const QString& accessible_name, int left,
                     int top, int width, const std::string& text) {
  auto* edit = new forms::Edit(parent, forms::ToQString(text));
  edit->setObjectName(name);
  edit->setAccessibleName(accessible_name);
  edit->setGeometry(left, top, width, 21);
  return edit;
}

forms::Label* AddLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  auto* label = new forms::Label(parent, text);
  label->setObjectName(name);
  label->SetBounds(left, top, label->width(), label->height());
  return label;
}

// A label that keeps its right edge at kResultRightEdge and grows to the left.
forms::Label* AddRightLabel(QWidget* parent, const char* name, int left, int top,
                            const QString& text) {
  forms::Label* label = AddLabel(parent, name, left, top, text);
  label->SetAlignment(forms::Label::Alignment::kRight);
  label->SetBounds(left, top, kResultRightEdge - left, label->height());
  return label;
}

forms::Label* Red(forms::Label* label) {
  label->SetFontColor(forms::kRed);
  return label;
}

forms::Label* RedOnWhite(forms::Label* label) {
  label->SetFontColor(forms::kRed);
  label->SetBackgroundColor(forms::kWhite);
  return label;
}

// A silver italic caption whose line is at most `line_height` pixels high:
// the font is `font_height` pixels, or less where the substitute font's line
// would be taller than the design's (at 35 pixels Liberation Sans needs 40,
// and the web address would lose its descenders below the client area).
void AddSilverLabel(QWidget* parent, const char* name, int left, int top, const QString& text,
                    int font_height, int line_height) {
  QFont font = forms::Font("MS Sans Serif", font_height);
  font.setItalic(true);
  while (font.pixelSize() > 1 && QFontMetrics(font).height() > line_height) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  forms::Label* label = AddLabel(parent, name, left, top, text);
  label->setFont(font);
  label->SetFontColor(forms::kSilver);
}

void Show(forms::Label* label, const std::optional<std::string>& text) {
  if (text) label->SetText(forms::ToQString(*text));
}

}  // namespace

TFormVeRaridi::TFormVeRaridi(notation::DecimalSeparator separator) : form_(separator) {
  SetCaption("Doruvovovavorar HV");
  SetBorder(Border::kSizeable);
  SetClientSize(kClientWidth, kClientHeight);
  SetPosition(kLeft, kTop);
  SetBackgroundColor(forms::ButtonFaceColor());
  SetDefaultFont(forms::Font("MS Sans Serif", 11));

  for (const ShapeLayout& layout : kSchematic) AddShape(this, layout);

  // Created in tab order, which Qt's focus chain follows.
  const HvInitialTexts initial = form_.InitialTexts();
  EditUmax = AddEdit(this, "EditUmax", "Umax", 208, 64, 49, initial.EditUmax);
  EditU2 = AddEdit(this, "EditU2", "U2", 432, 320, 57, initial.EditU2);
  EditU1 = AddEdit(this, "EditU1", "U1", 8, 168, 73, initial.EditU1);
  SpinButtonR2 = new forms::SpinButton(this);
  SpinButtonR2->setObjectName("SpinButtonR2");
  SpinButtonR2->setAccessibleName("RL");
  SpinButtonR2->setGeometry(352, 312, 20, 41);
  EditPmax = AddEdit(this, "EditPmax", "Pmax", 208, 112, 49, initial.EditPmax);
  EditRlast = AddEdit(this, "EditRlast", "RL", 304, 320, 49, initial.EditRlast);
  RadioGroupE = new forms::RadioGroup(this, "Reihe");
  RadioGroupE->setObjectName("RadioGroupE");
  RadioGroupE->setGeometry(360, 40, 65, 169);
  RadioGroupE->SetItems({"E6", "E12", "E24"});
  RadioGroupE->SetItemIndex(1);
  ListBoxR1 = new forms::ListBox(this);
  ListBoxR1->setObjectName("ListBoxR1");
  ListBoxR1->setGeometry(432, 56, 65, 153);

  // The design texts of the first four results are replaced by FormCreate's
  // computation; the other three show their names only if it fails.
  LabelStrom = RedOnWhite(AddLabel(this, "LabelStrom", 104, 16, "I=1,666666mA"));
  LabelR2V = AddRightLabel(this, "LabelR2V", 90, 64, "LabelR2V");
  LabelR2Watt = AddRightLabel(this, "LabelR2Watt", 74, 112, "LabelR2Watt");
  LabelR2 = Red(AddLabel(this, "LabelR2", 176, 232, "R2"));
  LabelR1Watt = AddRightLabel(this, "LabelR1Watt", 74, 312, "LabelR1Watt");
  LabelR1 = Red(AddLabel(this, "LabelR1", 176, 320, "R1"));
  LabelU2ist = RedOnWhite(AddLabel(this, "LabelU2ist", 432, 344, "2,5"));
  LabelAbweichung = AddLabel(this, "LabelAbweichung", 432, 360, "Abweichung: 0%");
  LabelU1ist = RedOnWhite(AddLabel(this, "LabelU1ist", 8, 192, "2,5"));
  LabelU1ist->hide();
  for (const CaptionLayout& caption : kCaptions) {
    AddLabel(this, caption.name, caption.left, caption.top, caption.caption);
  }
  AddSilverLabel(this, "Label19", 2, 8, "V1.5", 11, 13);
  AddSilverLabel(this, "Label2", 104, 392, forms::kMakerWebAddress, 35, 37);

  for (forms::Edit* edit : {EditU1, EditU2, EditUmax, EditPmax}) {
    edit->OnChange([this] { EditUmaxChange(); });
  }
  EditRlast->OnChange([this] { EditRlastChange(); });
  RadioGroupE->OnClick([this] { RadioGroupEClick(); });
  SpinButtonR2->OnUpClick([this] { SpinButtonR2UpClick(); });
  SpinButtonR2->OnDownClick([this] { SpinButtonR2DownClick(); });

  forms::Guard([this] { FormCreate(); });
  EditUmax->setFocus();
}

void TFormVeRaridi::FormCreate() {
  ShowList(form_.FormCreate());
  RecalculateHv();
}

void TFormVeRaridi::EditUmaxChange() { RecalculateHv(); }

void TFormVeRaridi::EditRlastChange() {
  if (form_.EditRlastChange(forms::ToUtf8(EditRlast->text()))) RecalculateHv();
}

void TFormVeRaridi::RadioGroupEClick() {
  ShowList(form_.RadioGroupEClick(RadioGroupE->ItemIndex()));
  RecalculateHv();
}

void TFormVeRaridi::SpinButtonR2UpClick() {
  EditRlast->SetText(forms::ToQString(form_.SpinButtonR2UpClick(forms::ToUtf8(EditRlast->text()))));
}

void TFormVeRaridi::SpinButtonR2DownClick() {
  EditRlast->SetText(
      forms::ToQString(form_.SpinButtonR2DownClick(forms::ToUtf8(EditRlast->text()))));
}

void TFormVeRaridi::RecalculateHv() {
  const std::string u1 = forms::ToUtf8(EditU1->text());
  const std::string u2 = forms::ToUtf8(EditU2->text());
  const std::string umax = forms::ToUtf8(EditUmax->text());
  const std::string pmax = forms::ToUtf8(EditPmax->text());
  const HvLabelTexts texts = form_.RecalculateHv({u1, u2, umax, pmax}).labels;
  Show(LabelR1, texts.LabelR1);
  Show(LabelR2, texts.LabelR2);
  Show(LabelStrom, texts.LabelStrom);
  Show(LabelU2ist, texts.LabelU2ist);
  Show(LabelR2V, texts.LabelR2V);
  Show(LabelAbweichung, texts.LabelAbweichung);
  Show(LabelR1Watt, texts.LabelR1Watt);
  Show(LabelR2Watt, texts.LabelR2Watt);
}

void TFormVeRaridi::ShowList(const notation::StandardValueList& list) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(list.texts.size()));
  for (const std::string& text : list.texts) items.append(forms::ToQString(text));
  ListBoxR1->SetItems(items);
  ListBoxR1->SetItemIndex(list.selected_index);
}

}  // namespace hvdivider
