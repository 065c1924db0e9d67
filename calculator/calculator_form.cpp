#include "calculator/calculator_form.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "calculator/calculator_design.h"
#include "notation/utf8.h"

namespace calculator {

namespace {

// More characters than the widest text line can show in its narrowest glyphs:
// both lines are right-aligned and cut off at the left, so only their ends
// can show, and a pasted text of megabytes must not be laid out on every key.
// The memory list shows the start of each line.
constexpr std::size_t kShownCharacters = 400;

constexpr formmodel::Color kHelpHiddenGrey = 0xA0A0A0;

std::string_view ShownStart(std::string_view line) {
  return line.substr(0, notation::PrefixBytes(line, kShownCharacters));
}

}  // namespace

CalculatorForm::CalculatorForm(notation::DecimalSeparator separator, CalculatorPlatform& platform)
    : model_(WemblorDesign(), separator), calculator_(separator), platform_(platform) {
  const formmodel::FormModel& m = model_;
  LabelInput_ = m.Id("LabelInput");
  LabelAlles_ = m.Id("LabelAlles");
  ImageLegende_ = m.Id("ImageLegende");
  LabelHilfe_ = m.Id("LabelHilfe");
  LabelE1_ = m.Id("LabelE1");
  LabelE2_ = m.Id("LabelE2");
  LabelVersion_ = m.Id("LabelVersion");
  PanelMemory_ = m.Id("PanelMemory");
  ListBoxMemory_ = m.Id("ListBoxMemory");

  model_.OnFormKeyDown([this](formmodel::KeyDown& key) { FormKeyDown(key); });
  model_.OnFormKeyPress([this](char32_t& key) { FormKeyPress(key); });
  calculator_.OnArrangeHelp([this] { ArrangeHelp(); });
}

const std::string& CalculatorForm::Text(std::string_view control) const {
  return model_.Text(model_.Id(control));
}

int CalculatorForm::OuterHeight() const { return model_.ClientHeight() + kFrameHeight; }

void CalculatorForm::Restore(const Snapshot& snapshot) {
  model_.Restore(snapshot.model);
  calculator_ = snapshot.calculator;
  power_key_down_ = snapshot.power_key_down;
}

void CalculatorForm::FormCreate() {
  calculator_.Reset();
  model_.SetFontColor(LabelHilfe_, kHelpHiddenGrey);
  model_.SetVisible(ImageLegende_, false);
  model_.SetItems(ListBoxMemory_, {});
  ArrangeHelp();
  ShowState();
}

void CalculatorForm::FormKeyDown(formmodel::KeyDown& key) {
  power_key_down_ = key.key == kVkPower;
  std::uint16_t code = key.key;
  try {
    if (calculator_.KeyDown(code, {.shift = key.shift, .alt = key.alt, .ctrl = key.ctrl},
                            platform_)) {
      key.consumed = true;
    }
  } catch (...) {
    ShowState();
    throw;
  }
  ShowState();
}

void CalculatorForm::FormKeyPress(char32_t& key) {
  if (std::exchange(power_key_down_, false) && key == U'^') return;
  try {
    calculator_.TypeKey(key);
  } catch (...) {
    ShowState();
    throw;
  }
  ShowState();
}

void CalculatorForm::ArrangeHelp() {
  const int panel_top = model_.Top(PanelMemory_);
  const int panel_bottom = panel_top + model_.DesignOf(PanelMemory_).height;
  const bool help = calculator_.HelpShown();
  const bool memory = calculator_.MemoryPanelShown();
  int outer_height = 0;
  if (help) {
    const int legend_top = (memory ? panel_bottom : panel_top) + 20;
    model_.Move(ImageLegende_, model_.Left(ImageLegende_), legend_top);
    outer_height = legend_top + model_.DesignOf(ImageLegende_).height + 50;
    model_.SetFontColor(LabelHilfe_, formmodel::kBlack);
    model_.SetText(LabelHilfe_, "? blendet Hilfe aus");
  } else {
    // Only the two text lines, or down to below the memory panel.
    outer_height = memory ? panel_bottom + 50 : panel_top + 30;
    model_.SetText(LabelHilfe_, "? für Hilfe");
    model_.SetFontColor(LabelHilfe_, kHelpHiddenGrey);
  }
  model_.SetClientSize(kClientWidth, outer_height - kFrameHeight);
  for (const formmodel::ControlId control : {ImageLegende_, LabelE1_, LabelE2_, LabelVersion_}) {
    model_.SetVisible(control, help);
  }
  model_.SetVisible(PanelMemory_, memory);
}

void CalculatorForm::ShowState() {
  model_.SetText(LabelInput_,
                 notation::LastCharacters(calculator_.DisplayText(), kShownCharacters));
  model_.SetText(LabelAlles_, notation::LastCharacters(calculator_.TapeText(), kShownCharacters));
  // The list is written only when its lines change: the window rebuilds it.
  const std::vector<std::string>& lines = calculator_.MemoryList();
  const std::vector<std::string>& shown = model_.Items(ListBoxMemory_);
  if (std::equal(lines.begin(), lines.end(), shown.begin(), shown.end(),
                 [](const std::string& line, const std::string& item) {
                   return ShownStart(line) == item;
                 })) {
    return;
  }
  std::vector<std::string> items;
  items.reserve(lines.size());
  for (const std::string& line : lines) items.emplace_back(ShownStart(line));
  model_.SetItems(ListBoxMemory_, std::move(items));
}

}  // namespace calculator
