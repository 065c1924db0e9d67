#include "calculator/calculator_form.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calculator/calculator_design.h"
#include "calculator/engineering_text.h"
#include "notation/utf8.h"

namespace calculator {

namespace {

// More characters than the widest text line can show in its narrowest glyphs:
// both lines are right-aligned and cut off at the left, so only their ends
// can show, and a pasted text of megabytes must not be laid out on every key.
// The memory list shows the start of each line.
constexpr std::size_t kShownCharacters = 400;

constexpr formmodel::Color kHelpHiddenGrey = 0xA0A0A0;

// What a screen reader is told besides the numbers.
constexpr std::string_view kLegendShownSpoken = "Tastenübersicht eingeblendet";
constexpr std::string_view kLegendHiddenSpoken = "Tastenübersicht ausgeblendet";
constexpr std::string_view kMemoryClearedSpoken = "Speicher gelöscht";
constexpr std::string_view kHelpSpoken = "Hilfe mit Fragezeichen";
constexpr std::string_view kHideHelpSpoken = "Hilfe ausblenden mit Fragezeichen";

// The legend beside the text lines and the panel, for screens too low for it
// below them: this far right of the tape's end and from the top, and as much
// room below and right of it.
constexpr int kBesideMargin = 8;

std::string ShownStart(std::string_view line) {
  return OneLineText(line.substr(0, notation::PrefixBytes(line, kShownCharacters)));
}

std::string ShownEnd(std::string_view text) {
  return OneLineText(notation::LastCharacters(text, kShownCharacters));
}

constexpr std::string_view kLineEndMark = "\u00B6";  // ¶
constexpr std::string_view kControlMark = "\u00B7";  // ·

bool IsLineEnd(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' || c == U'\u2028' ||
         c == U'\u2029';
}

// Control characters, and the marks and overrides of the bidirectional
// algorithm, which would reorder what stands around them.
bool IsInvisibleControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u061C' || c == U'\u200E' ||
         c == U'\u200F' || (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069');
}

}  // namespace

std::string OneLineText(std::string_view text) {
  const auto plain = [](char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x20 && b < 0x7F;
  };
  if (std::all_of(text.begin(), text.end(), plain)) return std::string(text);
  std::string shown;
  shown.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const char32_t c = notation::NextCodePoint(text, at);
    if (IsLineEnd(c)) {
      // CR LF is one line end.
      if (c == U'\r' && at < text.size() && text[at] == '\n') ++at;
      shown += kLineEndMark;
    } else if (IsInvisibleControl(c)) {
      shown += kControlMark;
    } else {
      shown.append(text.substr(start, at - start));
    }
  }
  return shown;
}

CalculatorForm::CalculatorForm(notation::DecimalSeparator separator, CalculatorPlatform& platform)
    : model_(WemblorDesign(), separator),
      state_{CalculatorState(separator), false, std::nullopt},
      platform_(platform) {
  model_.OnFormKeyDown([this](formmodel::KeyDown& key) { FormKeyDown(key); });
  model_.OnFormKeyPress([this](char32_t& key) { FormKeyPress(key); });
  model_.OnFormActivate([this] { FormActivate(); });
  state_.calculator.OnArrangeHelp([this] { ArrangeHelp(); });
}

const std::string& CalculatorForm::Text(std::string_view control) const {
  return model_.Text(model_.Id(control));
}

int CalculatorForm::OuterHeight() const { return model_.ClientHeight() + kFrameHeight; }

void CalculatorForm::FormCreate() {
  state_.calculator.Reset();
  model_.SetFontColor(controls::kLabelHilfe, kHelpHiddenGrey);
  model_.SetVisible(controls::kImageLegende, false);
  model_.SetItems(controls::kListBoxMemory, {});
  state_.listed_memory_revision.reset();
  ArrangeHelp();
  ShowState();
}

void CalculatorForm::FormActivate() {
  std::string said(model_.DesignOf(controls::kLabelInput).accessible_name);
  said += ' ';
  said += SpokenValue();
  said += ", ";
  said += state_.calculator.HelpShown() ? kHideHelpSpoken : kHelpSpoken;
  model_.Announce(std::move(said));
}

void CalculatorForm::FormKeyDown(formmodel::KeyDown& key) {
  state_.power_key_down = key.key == kVkPower;
  std::uint16_t code = key.key;
  const Heard before = Hear();
  try {
    if (state_.calculator.KeyDown(code, {.shift = key.shift, .alt = key.alt, .ctrl = key.ctrl},
                                  platform_)) {
      key.consumed = true;
    }
  } catch (...) {
    ShowState();
    AnnounceChanges(before, true);
    throw;
  }
  ShowState();
  // A key that is no command types its character next: that one tells.
  if (key.consumed) AnnounceChanges(before, true);
}

void CalculatorForm::FormKeyPress(char32_t& key) {
  if (std::exchange(state_.power_key_down, false) && key == U'^') return;
  const Heard before = Hear();
  // Enter and '=' finish the computation: their result is what was asked for.
  const bool finished = key == U'\r' || key == U'=';
  try {
    state_.calculator.TypeKey(key);
  } catch (...) {
    ShowState();
    AnnounceChanges(before, finished);
    throw;
  }
  ShowState();
  AnnounceChanges(before, finished);
}

std::string CalculatorForm::SpokenValue() const {
  // The value with its prefix as a word ("250 Nano" for 2,5e-7); a display
  // that reads as no value as it stands.
  const std::string& engineering = model_.Text(controls::kLabelTechnisch);
  if (engineering.empty()) return Spoken(model_.Text(controls::kLabelInput));
  return SpokenEngineeringText(engineering, model_.Separator());
}

std::string CalculatorForm::Spoken(std::string_view shown) const {
  return formmodel::SpokenResult({}, shown, model_.Design().failure);
}

CalculatorForm::Heard CalculatorForm::Hear() const {
  // The display as LabelInput shows it: a pasted text of megabytes is not
  // copied on every key.
  return {model_.Text(controls::kLabelInput), state_.calculator.ErrorShown(),
          state_.calculator.HelpShown(), state_.calculator.MemoryRevision()};
}

void CalculatorForm::AnnounceChanges(const Heard& before, bool finished) {
  using Urgency = formmodel::FormModel::Urgency;
  std::string said;
  const auto say = [&said](std::string_view part) {
    if (!said.empty()) said += ", ";
    said += part;
  };
  if (state_.calculator.HelpShown() != before.help) {
    say(state_.calculator.HelpShown() ? kLegendShownSpoken : kLegendHiddenSpoken);
  }
  if (state_.calculator.MemoryRevision() != before.memory_revision) {
    const std::vector<std::string>& memory = state_.calculator.MemoryList();
    const int stored = state_.calculator.LastStoredMemoryLine();
    if (memory.empty()) {
      say(kMemoryClearedSpoken);
    } else if (stored >= 0) {
      say(Spoken(ShownStart(memory[static_cast<std::size_t>(stored)])));
    }
  }
  const std::string& display = model_.Text(controls::kLabelInput);
  if (state_.calculator.ErrorShown()) {
    if (!before.error) say(kErrorSpoken);
  } else if (display != before.display || (finished && said.empty())) {
    const std::string value = SpokenValue();
    if (said.empty() && !finished) {
      model_.Announce(value, Urgency::kWhenIdle);
      return;
    }
    say(value);
  }
  if (!said.empty()) model_.Announce(std::move(said), Urgency::kNow);
}

void CalculatorForm::ArrangeHelp() {
  const int panel_top = model_.Top(controls::kPanelMemory);
  const int panel_bottom = panel_top + model_.DesignOf(controls::kPanelMemory).height;
  const bool help = state_.calculator.HelpShown();
  const bool memory = state_.calculator.MemoryPanelShown();
  // Only the two text lines, or down to below the memory panel.
  const int lines_outer_height = memory ? panel_bottom + 50 : panel_top + 30;
  int client_width = kClientWidth;
  int client_height = lines_outer_height - kFrameHeight;
  if (help) {
    const int legend_top = (memory ? panel_bottom : panel_top) + 20;
    const int below_height = legend_top + kHelpLegendHeight + 50 - kFrameHeight;
    const int beside_left = model_.Left(controls::kLabelAlles) +
                            model_.DesignOf(controls::kLabelAlles).width + kBesideMargin;
    const int beside_width = beside_left + kHelpLegendWidth + kBesideMargin;
    const ClientArea room = platform_.AvailableClientArea();
    if (below_height <= room.height || beside_width > room.width) {
      model_.Move(controls::kImageLegende, model_.DesignOf(controls::kImageLegende).left,
                  legend_top);
      client_height = below_height;
    } else {
      model_.Move(controls::kImageLegende, beside_left, kBesideMargin);
      client_width = beside_width;
      client_height = std::max(client_height, kBesideMargin + kHelpLegendHeight + kBesideMargin);
    }
    model_.SetFontColor(controls::kLabelHilfe, formmodel::kBlack);
    model_.SetText(controls::kLabelHilfe, kHelpShownText);
  } else {
    model_.SetText(controls::kLabelHilfe, kHelpHiddenText);
    model_.SetFontColor(controls::kLabelHilfe, kHelpHiddenGrey);
  }
  model_.SetClientSize(client_width, client_height);
  for (const CalculatorModel::Any control :
       std::initializer_list<CalculatorModel::Any>{controls::kImageLegende, controls::kLabelE1,
                                                   controls::kLabelE2, controls::kLabelVersion}) {
    model_.SetVisible(control, help);
  }
  model_.SetVisible(controls::kPanelMemory, memory);
}

void CalculatorForm::ShowState() {
  model_.SetText(controls::kLabelInput, ShownEnd(state_.calculator.DisplayText()));
  model_.SetText(controls::kLabelTechnisch, state_.calculator.EngineeringDisplayText());
  model_.SetText(controls::kLabelAlles, ShownEnd(state_.calculator.TapeText()));
  // The list's lines are made only when the memory changed: the starts of
  // nine full slots cost more than the key itself. And written only when they
  // read otherwise: the window rebuilds the list.
  const std::uint64_t revision = state_.calculator.MemoryRevision();
  if (state_.listed_memory_revision == revision) return;
  state_.listed_memory_revision = revision;
  std::vector<std::string> items;
  const std::vector<std::string>& lines = state_.calculator.MemoryList();
  items.reserve(lines.size());
  for (const std::string& line : lines) items.emplace_back(ShownStart(line));
  if (items != model_.Items(controls::kListBoxMemory)) {
    model_.SetItems(controls::kListBoxMemory, std::move(items));
  }
}

}  // namespace calculator
