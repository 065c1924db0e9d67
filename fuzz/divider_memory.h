#pragma once

#include "divider/divider_form.h"

namespace fuzz {

// What a divider form holds besides its model, for StartedForms: the
// solver's memory.
struct SolverMemory {
  static divider::DividerSolver::Memory Take(const divider::DividerForm& form) {
    return form.Solver().CurrentMemory();
  }
  static void Give(divider::DividerForm& form, const divider::DividerSolver::Memory& memory) {
    form.Solver().SetMemory(memory);
  }
};

}  // namespace fuzz
