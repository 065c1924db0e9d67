#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "divider/controls.h"
#include "divider/divider_view.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

namespace divider {

class DividerSolver;

// The divider window without a toolkit: every text, visibility, the selected
// mode, the list of standard values and the left edges of the tolerance
// labels, starting from the window's design. Its edits raise their change
// events like the window's (only for a changed text, nested in the writer),
// bound to the solver as the window binds them, and every event runs under
// the window's error guard: a notation::Error that escapes a handler becomes
// an error box text. Tests, benchmarks and fuzzing drive the solver through it.
class DividerTextModel final : public DividerView {
 public:
  // A label's width in pixels for its text.
  using WidthFunction = std::function<int(Control control, std::string_view text)>;

  // Widths of a fixed-pitch font: pixels per character (UTF-8 code point).
  //   FixedPitch(6)(Control::LabelU2min, "2,475V") == 36
  static WidthFunction FixedPitch(int pixels_per_character);

  // One entry of the write log.
  struct Write {
    Control control;
    std::string text;
    int depth;  // 0 for a write by the outermost handler, 1 inside a change event, ...
  };

  DividerTextModel(notation::DecimalSeparator separator, WidthFunction width);

  DividerTextModel(const DividerTextModel&) = delete;
  DividerTextModel& operator=(const DividerTextModel&) = delete;

  // Binds the change events and the events below to the solver. Until then the
  // edits raise nothing.
  void Bind(DividerSolver& solver);

  // --- Events, each under the error guard ---------------------------------
  void Create();                    // FormCreate
  void ClickRadioButton(int mode);  // checks RadioButton<mode>, then RadioButtonClick
  void ClickSeries(int series_index);
  // The up or down half of SpinButtonR1, SpinButtonR2 or SpinButtonStrom.
  void ClickSpinUp(Control spin_button);
  void ClickSpinDown(Control spin_button);
  // Typing a new text into an edit is SetText.

  // --- What the window shows -----------------------------------------------
  bool Visible(Control control) const;
  int LabelU2istTop() const { return label_u2ist_top_; }
  const notation::StandardValueList& StandardValues() const { return list_; }
  const std::vector<std::string>& ErrorBoxTexts() const { return error_box_texts_; }
  // How many recalculations started (BeforeRecalculate calls).
  int Recalculations() const { return recalculations_; }
  int PendingEventRuns() const { return pending_event_runs_; }

  // Every SetText from now on, changed or not, with its nesting depth.
  void StartWriteLog() { write_log_enabled_ = true; }
  const std::vector<Write>& WriteLog() const { return write_log_; }

  // --- DividerView -----------------------------------------------------------
  std::string Text(Control control) const override;
  void SetText(Control control, std::string_view text) override;
  int SelectedMode() const override { return selected_mode_; }
  void BeforeRecalculate() override;
  void ShowStandardValues(const notation::StandardValueList& list) override;
  void ProcessPendingEvents() override { ++pending_event_runs_; }
  int Width(Control control) const override;
  int Left(Control control) const override;
  void SetLeft(Control control, int left) override;

 private:
  template <class Handler>
  void Guarded(Handler&& handler);
  void ClickSpinButton(Control spin_button, bool up);

  static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

  WidthFunction width_;
  DividerSolver* solver_ = nullptr;
  std::array<std::string, kControlCount> texts_;
  std::array<bool, kControlCount> visible_{};
  std::array<int, kControlCount> left_{};
  int label_u2ist_top_ = kLabelU2istDesignTop;
  int selected_mode_ = 1;
  notation::StandardValueList list_;
  std::vector<std::string> error_box_texts_;
  int recalculations_ = 0;
  int pending_event_runs_ = 0;
  int depth_ = 0;
  int handler_depth_ = 0;  // handlers running; above 1 means nested
  bool write_log_enabled_ = false;
  std::vector<Write> write_log_;
};

}  // namespace divider
