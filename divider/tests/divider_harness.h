#pragma once

#include "divider/divider_solver.h"
#include "divider/divider_text_model.h"
#include "notation/number_text.h"

namespace divider::test {

// A solver bound to an in-memory window with 6-pixel characters, before
// FormCreate.
struct Harness {
  explicit Harness(notation::DecimalSeparator separator = notation::DecimalSeparator(U','))
      : model(separator, DividerTextModel::FixedPitch(6)), solver(model, separator) {
    model.Bind(solver);
  }

  // The same after FormCreate.
  static Harness Started(notation::DecimalSeparator separator = notation::DecimalSeparator(U',')) {
    return Harness(separator, true);
  }

  std::string Text(Control control) const { return model.Text(control); }
  void Set(Control control, std::string_view text) { model.SetText(control, text); }

  DividerTextModel model;
  DividerSolver solver;

 private:
  Harness(notation::DecimalSeparator separator, bool create) : Harness(separator) {
    if (create) model.Create();
  }
};

}  // namespace divider::test
