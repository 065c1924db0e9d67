#include "calculator/window/form_rechner.h"

#include <utility>

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include "calculator/window/help_legend.h"
#include "forms/application.h"
#include "forms/error_box.h"
#include "forms/text.h"
#include "notation/utf8.h"

namespace calculator {

namespace {

// Runs its function when the scope ends, also by an exception.
template <typename Function>
class OnScopeExit {
 public:
  explicit OnScopeExit(Function function) : function_(std::move(function)) {}
  ~OnScopeExit() { function_(); }
  OnScopeExit(const OnScopeExit&) = delete;
  OnScopeExit& operator=(const OnScopeExit&) = delete;

 private:
  Function function_;
};

// More characters than the widest text line can show in its narrowest glyphs.
constexpr std::size_t kShownCharacters = 400;

const QColor kHelpHiddenGrey(160, 160, 160);
const QColor kTapeGrey(240, 240, 240);
const QColor kLabelBlue(0, 0, 255);

// Design geometry of the layout: the panel's place decides the heights.
constexpr int kPanelTop = 72;
constexpr int kPanelHeight = 161;
constexpr int kLegendLeft = 8;
constexpr int kLegendDesignTop = 92;
constexpr int kDesignOuterHeight = kPanelTop + 30;

QClipboard& SystemClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw ClipboardError();
  return *clipboard;
}

// A label of the window font in blue on white, shown with the help.
forms::Label* HelpCaption(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* label = new forms::Label(parent, text);
  label->SetBounds(left, top, width, 13);
  label->SetFontColor(kLabelBlue);
  label->SetBackgroundColor(Qt::white);
  label->hide();
  return label;
}

}  // namespace

void SetUpApplication() { forms::SetApplicationTitle(QString::fromLatin1(kApplicationTitle)); }

std::uint16_t VirtualKeyOf(int qt_key) {
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) {
    return static_cast<std::uint16_t>(kVkF1 + (qt_key - Qt::Key_F1));
  }
  // Qt codes letters and digits by their ASCII capitals, as virtual keys do.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) ||
      (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(qt_key);
  }
  switch (qt_key) {
    case Qt::Key_Dead_Circumflex:  // the German ^ key
    case Qt::Key_AsciiCircum:      // the same key without dead keys
    case Qt::Key_degree:           // the same key with Shift
      return kVkPower;
    default:
      return 0;
  }
}

TFormRechner::TFormRechner(QWidget* parent)
    : forms::Form(parent), state_(forms::LocaleDecimalSeparator()) {
  setObjectName(QStringLiteral("FormRechner"));
  SetBorder(Border::kSingle);
  SetCaption(QString::fromLatin1(kApplicationTitle) + QString(43, u' ') +
             QString::fromLatin1(forms::kMakerWebAddress));
  SetBackgroundColor(Qt::white);
  SetDefaultFont(forms::Font(QStringLiteral("MS Sans Serif"), 11));
  SetClientSize(kClientWidth, kDesignOuterHeight - kFrameHeight);
  BuildControls();

  state_.ArrangeHelpTarget = [this] { ArrangeHelp(); };
  OnKeyDown([this](forms::KeyDown& key) { FormKeyDown(key); });
  OnKeyPress([this](char32_t& key) { FormKeyPress(key); });
  RouteKeysFrom(ListBoxMemory);
  forms::Guard([this] { FormCreate(); });
}

void TFormRechner::BuildControls() {
  // Created in z-order: each control lies over the ones before it.
  LabelInput = new forms::Label(this, QStringLiteral("LabelInput"));
  LabelInput->setObjectName(QStringLiteral("LabelInput"));
  LabelInput->setFont(forms::Font(QStringLiteral("MS Sans Serif"), 16));
  LabelInput->SetAutoSize(false);
  LabelInput->SetAlignment(forms::Label::Alignment::kRight);
  LabelInput->SetBounds(136, 40, 318, 20);
  LabelInput->SetBackgroundColor(Qt::yellow);
  LabelInput->SetHint(QStringLiteral("Mit der Maus kann man hier nix machen!"));

  // Right-aligned at a fixed width: a long tape shows its end.
  LabelAlles = new forms::Label(this, QStringLiteral("LabelAlles"));
  LabelAlles->setObjectName(QStringLiteral("LabelAlles"));
  LabelAlles->setFont(forms::Font(QStringLiteral("Courier New"), 11));
  LabelAlles->SetAutoSize(false);
  LabelAlles->SetAlignment(forms::Label::Alignment::kRight);
  LabelAlles->SetBounds(8, 16, 449, 13);
  LabelAlles->SetBackgroundColor(kTapeGrey);

  ImageLegende = new forms::Image(this);
  ImageLegende->setObjectName(QStringLiteral("ImageLegende"));
  ImageLegende->setGeometry(kLegendLeft, kLegendDesignTop, kHelpLegendWidth, kHelpLegendHeight);
  ImageLegende->OnPaint([](QPainter& painter) { PaintHelpLegend(painter); });
  ImageLegende->hide();

  LabelHilfe = new forms::Label(this, QStringLiteral("? für Hilfe"));
  LabelHilfe->setObjectName(QStringLiteral("LabelHilfe"));
  LabelHilfe->SetBounds(8, 3, 0, 13);

  LabelE1 = HelpCaption(this, QStringLiteral("Gesamteingabe"), 56, 16, 74);
  LabelE1->setObjectName(QStringLiteral("LabelE1"));
  LabelE2 = HelpCaption(this, QStringLiteral("Aktueller Wert"), 56, 43, 67);
  LabelE2->setObjectName(QStringLiteral("LabelE2"));
  LabelVersion = HelpCaption(this, QStringLiteral("Version 1.5"), 400, 0, 53);
  LabelVersion->setObjectName(QStringLiteral("LabelVersion"));

  PanelMemory = new forms::Panel(this);
  PanelMemory->setObjectName(QStringLiteral("PanelMemory"));
  PanelMemory->setGeometry(16, kPanelTop, 273, kPanelHeight);
  PanelMemory->hide();

  Label2 = new forms::Label(PanelMemory, QStringLiteral("Speicher"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->SetBounds(8, 8, 42, 13);

  ListBoxMemory = new forms::ListBox(PanelMemory);
  ListBoxMemory->setObjectName(QStringLiteral("ListBoxMemory"));
  ListBoxMemory->setGeometry(8, 24, 257, 129);
  ListBoxMemory->SetBorder(false);
  ListBoxMemory->SetSorted(true);
  ListBoxMemory->SetItems({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
}

void TFormRechner::FormCreate() {
  const OnScopeExit show([this] { ShowState(); });
  state_.PendingCount = 0;
  state_.BracketDepth = 0;
  state_.ErrorShown = false;
  // assign, not = "0": g++ 12 warns falsely (-Wrestrict).
  state_.DisplayText.assign(1, '0');
  state_.EntryText.assign(1, '0');
  state_.TapeText.clear();
  LabelHilfe->SetFontColor(kHelpHiddenGrey);
  ImageLegende->hide();
  ListBoxMemory->Clear();
  shown_memory_.clear();
  state_.HelpShown = false;
  ArrangeHelp();
  state_.EntryDone = true;
}

void TFormRechner::ArrangeHelp() {
  const int panel_top = PanelMemory->y();
  const int panel_bottom = panel_top + PanelMemory->height();
  int outer_height = 0;
  if (state_.HelpShown) {
    const int legend_top = (state_.MemoryPanelShown ? panel_bottom : panel_top) + 20;
    ImageLegende->move(ImageLegende->x(), legend_top);
    outer_height = legend_top + ImageLegende->height() + 50;
    LabelHilfe->SetFontColor(Qt::black);
    LabelHilfe->SetText(QStringLiteral("? blendet Hilfe aus"));
  } else {
    // Only the two text lines, or down to below the memory panel.
    outer_height = state_.MemoryPanelShown ? panel_bottom + 50 : panel_top + 30;
    LabelHilfe->SetText(QStringLiteral("? für Hilfe"));
    LabelHilfe->SetFontColor(kHelpHiddenGrey);
  }
  SetClientSize(kClientWidth, outer_height - kFrameHeight);
  for (QWidget* control : {static_cast<QWidget*>(ImageLegende), static_cast<QWidget*>(LabelE1),
                           static_cast<QWidget*>(LabelE2), static_cast<QWidget*>(LabelVersion)}) {
    control->setVisible(state_.HelpShown);
  }
  PanelMemory->setVisible(state_.MemoryPanelShown);
}

void TFormRechner::FormKeyDown(forms::KeyDown& key) {
  const OnScopeExit show([this] { ShowState(); });
  std::uint16_t code = VirtualKeyOf(key.key);
  power_key_down_ = code == kVkPower;
  const KeyModifiers modifiers{.shift = (key.modifiers & Qt::ShiftModifier) != 0,
                               .alt = (key.modifiers & Qt::AltModifier) != 0,
                               .ctrl = (key.modifiers & Qt::ControlModifier) != 0};
  if (calculator::FormKeyDown(state_, code, modifiers, *this)) key.consumed = true;
}

void TFormRechner::FormKeyPress(char32_t& key) {
  // Without dead keys the ^ key also types '^'; the power key has put it on
  // the tape already.
  if (std::exchange(power_key_down_, false) && key == U'^') return;
  const OnScopeExit show([this] { ShowState(); });
  state_.TypeKey(key);
}

void TFormRechner::ShowState() {
  // Both lines are right-aligned and cut off at the left, so only their ends
  // can show; a pasted text of megabytes must not be laid out on every key.
  LabelInput->SetText(
      forms::ToQString(notation::LastCharacters(state_.DisplayText, kShownCharacters)));
  LabelAlles->SetText(
      forms::ToQString(notation::LastCharacters(state_.TapeText, kShownCharacters)));
  if (shown_memory_ != state_.MemoryList) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(state_.MemoryList.size()));
    for (const std::string& line : state_.MemoryList) {
      // The list shows the start of each line.
      lines.append(forms::ToQString(
          std::string_view(line).substr(0, notation::PrefixBytes(line, kShownCharacters))));
    }
    ListBoxMemory->SetItems(lines);
    shown_memory_ = state_.MemoryList;
  }
}

bool TFormRechner::ClipboardHasText() {
  // An empty clipboard may come without any data at all.
  const QMimeData* content = SystemClipboard().mimeData();
  return content != nullptr && content->hasText();
}

std::string TFormRechner::ClipboardText() { return forms::ToUtf8(SystemClipboard().text()); }

void TFormRechner::SetClipboardText(std::string_view text) {
  SystemClipboard().setText(forms::ToQString(text));
}

void TFormRechner::RequestClose() { close(); }

}  // namespace calculator
