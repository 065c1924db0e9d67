/*
 * Holds the divider window in memory. Texts, visibility and left edges start from the window's
 * design. Writing a changed text into an edit raises the solver's change handler, nested inside
 * the writer. Every event passes through Guarded, which does nothing until Bind has set the solver
 * and turns a notation::Error escaping the outermost handler into an error box text.
 * BeforeRecalculate applies the layout table row for the selected mode.
 */
#include "divider/divider_text_model.h"

#include <utility>

#include "divider/divider_solver.h"
#include "notation/errors.h"

namespace divider {

namespace {

int CodePoints(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point counts
    // once: "2,475V" gives 6 and "Ω" (two bytes) gives 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

DividerTextModel::WidthFunction DividerTextModel::FixedPitch(int pixels_per_character) {
  // The control is ignored, so every label gets the same pitch.
  return [pixels_per_character](Control, std::string_view text) {
    return pixels_per_character * CodePoints(text);
  };
}

DividerTextModel::DividerTextModel(notation::DecimalSeparator separator, WidthFunction width)
    : width_(std::move(width)) {
  // Control values are taken to run from 0 to kControlCount−1, one array slot each.
  for (int i = 0; i < kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    texts_[Index(control)] = DesignText(control, separator);
    visible_[Index(control)] = DesignVisible(control);
    left_[Index(control)] = DesignLeft(control);
  }
}

void DividerTextModel::Bind(DividerSolver& solver) { solver_ = &solver; }

template <class Handler>
void DividerTextModel::Guarded(Handler&& handler) {
  // Before Bind, events and change handlers are dropped without effect.
  if (solver_ == nullptr) return;
  // A handler raised by a write of the program runs as if called directly: its
  // error goes back to the code that wrote the text (a mode then shows its
  // failure marks), so one failure gives one error box, at the outermost event.
  ++handler_depth_;
  // Leave lowers the depth on every exit, a throw included, so the next event starts from the
  // right count.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{handler_depth_};
  // A nested handler is not caught, so its error unwinds into the SetText of the writing mode.
  if (handler_depth_ > 1) {
    handler(*solver_);
    return;
  }
  try {
    handler(*solver_);
  } catch (const notation::Error& error) {
    error_box_texts_.push_back(notation::ErrorBoxText(error.what()));
  }
}

void DividerTextModel::Create() {
  Guarded([](DividerSolver& solver) { solver.FormCreate(); });
}

void DividerTextModel::ClickRadioButton(int mode) {
  // The mode is stored before the handler runs so that SelectedMode already reports it.
  selected_mode_ = mode;
  Guarded([](DividerSolver& solver) { solver.RadioButtonClick(); });
}

void DividerTextModel::ClickSeries(int series_index) {
  Guarded([series_index](DividerSolver& solver) { solver.RadioGroupEClick(series_index); });
}

void DividerTextModel::ClickSpinUp(Control spin_button) { ClickSpinButton(spin_button, true); }

void DividerTextModel::ClickSpinDown(Control spin_button) { ClickSpinButton(spin_button, false); }

void DividerTextModel::ClickSpinButton(Control spin_button, bool up) {
  Guarded([spin_button, up](DividerSolver& solver) {
    switch (spin_button) {
      case Control::SpinButtonR1:
        up ? solver.SpinButtonR1UpClick() : solver.SpinButtonR1DownClick();
        break;
      case Control::SpinButtonR2:
        up ? solver.SpinButtonR2UpClick() : solver.SpinButtonR2DownClick();
        break;
      case Control::SpinButtonStrom:
        up ? solver.StepCurrentUp() : solver.StepCurrentDown();
        break;
      default:
        break;
    }
  });
}

bool DividerTextModel::Visible(Control control) const { return visible_[Index(control)]; }

std::string DividerTextModel::Text(Control control) const { return texts_[Index(control)]; }

void DividerTextModel::SetText(Control control, std::string_view text) {
  // Logged before the comparison, so unchanged writes are recorded too, with the writer's depth.
  if (write_log_enabled_) write_log_.push_back({control, std::string(text), depth_});
  std::string& held = texts_[Index(control)];
  // An unchanged text raises no event, which ends chains of nested runs writing the same results.
  if (held == text) return;
  held = text;
  if (!IsEdit(control)) return;
  // depth_ is only the nesting depth recorded in the write log, apart from handler_depth_.
  ++depth_;
  Guarded([control](DividerSolver& solver) { solver.EditChanged(control); });
  --depth_;
}

void DividerTextModel::BeforeRecalculate() {
  ++recalculations_;
  const int mode = selected_mode_;
  for (const ModeLayoutRow& row : ModeLayoutTable()) {
    // Modes 1 to 5 select columns 0 to 4 of each row.
    visible_[Index(row.control)] = row.visible[static_cast<std::size_t>(mode - 1)];
  }
  label_u2ist_top_ = divider::LabelU2istTop(mode);
}

void DividerTextModel::ShowStandardValues(const notation::StandardValueList& list) { list_ = list; }

int DividerTextModel::Width(Control control) const { return width_(control, Text(control)); }

int DividerTextModel::Left(Control control) const { return left_[Index(control)]; }

void DividerTextModel::SetLeft(Control control, int left) { left_[Index(control)] = left; }

}  // namespace divider
