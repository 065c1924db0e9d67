// The high-voltage divider solver fed random numbers (huge, tiny, negative,
// zero) and the window's logic fed random texts. SolveHvDivider never
// throws; its status follows the failure rules; a solved design uses table
// entries, a chain of at least one resistor and finite figures, and matches
// a step-by-step design (chain lengthened one resistor at a time, every pair
// tried in checked arithmetic) whenever that one finishes within a bounded
// number of steps. RecalculateHv shows the failure marks for Failed and
// unreadable fields, and never an infinity or NaN.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "hvdivider/hv_divider_form.h"
#include "hvdivider/hv_solver.h"
#include "hvdivider/tests/hv_reference_design.h"
#include "notation/checked_math.h"
#include "notation/standard_series.h"

namespace {

using hvdivider::HvDividerResult;
using hvdivider::HvDividerStatus;
using notation::Extended;

// Steps of the chain loop the step-by-step design takes before it gives up
// (the solver itself bisects and has no such bound).
constexpr std::int64_t kMaxChainSteps = 100'000;

struct Inputs {
  double U1, U2, Umax, Pmax, RL, limit;
};

std::string Describe(const Inputs& in) {
  return "U1 " + fuzz::Describe(in.U1) + " U2 " + fuzz::Describe(in.U2) + " Umax " +
         fuzz::Describe(in.Umax) + " Pmax " + fuzz::Describe(in.Pmax) + " RL " +
         fuzz::Describe(in.RL) + " limit " + fuzz::Describe(in.limit);
}

std::string Describe(const HvDividerResult& r) {
  constexpr const char* kStatus[] = {"Solved", "NoCandidate", "Failed"};
  return std::string(kStatus[static_cast<int>(r.status)]) + " n " + std::to_string(r.ChainCount) +
         " R1 " + fuzz::Describe(r.R1) + " R2 " + fuzz::Describe(r.R2) + " I " +
         fuzz::Describe(r.I) + " Uout " + fuzz::Describe(r.Uout) + " deviation " +
         fuzz::Describe(r.deviation);
}

bool IsEntry(const notation::StandardValueTable& table, double value) {
  for (int i = 0; i < table.count; ++i) {
    if (table.values[static_cast<std::size_t>(i)] == value) return true;
  }
  return false;
}

void Solve(fuzz::FuzzInput& input) {
  notation::StandardValueTable table;
  const int series = input.IntInRange(0, notation::kStandardSeriesCount);
  if (series < notation::kStandardSeriesCount) {
    notation::BuildStandardValueTable(table, series, input.IntInRange(-3, 0));
  }
  Inputs in{input.FiniteDouble(), input.FiniteDouble(), input.FiniteDouble(),
            input.FiniteDouble(), input.FiniteDouble(), hvdivider::kChainResistorLimit};
  if (input.Byte() < 32) in.limit = input.FiniteDouble();
  const auto context = [&] { return Describe(in) + " table of " + std::to_string(table.count); };

  const HvDividerResult result =
      hvdivider::SolveHvDivider(in.U1, in.U2, in.Umax, in.Pmax, in.RL, table, in.limit);

  const double P = static_cast<double>(static_cast<Extended>(in.Pmax) / 1000);
  if (!(P > 0) || !(in.Umax > 0) || !(in.U1 > 0) || in.U1 == in.U2 ||
      (in.RL == 0 && table.count > 0)) {
    FUZZ_CHECK(result.status == HvDividerStatus::Failed, context() + ": " + Describe(result));
  }
  if (result.status == HvDividerStatus::Solved) {
    FUZZ_CHECK(result.ChainCount >= 1, context() + ": " + Describe(result));
    FUZZ_CHECK(IsEntry(table, result.R1) && IsEntry(table, result.R2),
               context() + ": " + Describe(result));
    for (const double figure : {result.I, result.Uout, result.chain_resistor_voltage,
                                result.deviation, result.power_r1, result.power_chain_resistor}) {
      FUZZ_CHECK(std::isfinite(figure), context() + ": " + Describe(result));
    }
  } else {
    FUZZ_CHECK(result.ChainCount == 0 && result.R1 == 0 && result.I == 0,
               context() + ": " + Describe(result));
  }
  const std::optional<HvDividerResult> expected = hvdivider::reference::SolveLiterally(
      in.U1, in.U2, in.Umax, in.Pmax, in.RL, table, in.limit, kMaxChainSteps);
  if (expected) {
    FUZZ_CHECK(hvdivider::reference::SameResult(result, *expected),
               context() + ": " + Describe(result) + ", step by step " + Describe(*expected));
  }
}

// The window's logic on texts: the form reads the four fields and shows
// either the solved labels or the failure marks.
void Recalculate(fuzz::FuzzInput& input) {
  const notation::DecimalSeparator separator = input.Separator();
  hvdivider::HvDividerForm form(separator);
  formmodel::FormModel& model = form.Model();
  model.Run([&] { form.FormCreate(); });
  if (input.Bool())
    model.ChooseItem(model.Id("RadioGroupE"),
                     input.IntInRange(0, notation::kStandardSeriesCount - 1));
  const std::string load = input.Text(16);
  model.UserEdit(model.Id("EditRlast"), load);
  std::string fields[4];
  const char* const names[4] = {"EditU1", "EditU2", "EditUmax", "EditPmax"};
  for (int i = 0; i < 4; ++i) {
    fields[i] = input.Bool()
                    ? input.Text(24)
                    : notation::RealToText(input.FiniteDouble(), notation::FloatStyle::kGeneral, 15,
                                           0, separator);
    model.UserEdit(model.Id(names[i]), fields[i]);
  }
  form.RecalculateHv();
  const auto context = [&] {
    return "fields " + fuzz::Quoted(fields[0]) + " " + fuzz::Quoted(fields[1]) + " " +
           fuzz::Quoted(fields[2]) + " " + fuzz::Quoted(fields[3]) + " load " + fuzz::Quoted(load);
  };
  FUZZ_CHECK(model.ErrorBoxTexts().empty(), context());
  const char* const labels[] = {"LabelR1",  "LabelR2",         "LabelStrom",  "LabelU2ist",
                                "LabelR2V", "LabelAbweichung", "LabelR1Watt", "LabelR2Watt"};
  for (const char* label : labels) {
    const std::string& text = form.Text(label);
    FUZZ_CHECK(text.find("INF") == std::string::npos && text.find("NAN") == std::string::npos,
               context() + ": " + fuzz::Quoted(text));
  }
  switch (form.LastStatus()) {
    case hvdivider::HvRecalculation::Solved:
      for (const char* label : labels) {
        FUZZ_CHECK(form.Text(label).find("-?-") == std::string::npos, context());
      }
      break;
    case hvdivider::HvRecalculation::NoCandidate:
      break;
    case hvdivider::HvRecalculation::Failed:
    case hvdivider::HvRecalculation::Unreadable:
      FUZZ_CHECK(form.Text("LabelR1") == "-?-" && form.Text("LabelR2") == "-?-" &&
                     form.Text("LabelU2ist") == "-?-" && form.Text("LabelAbweichung") == "-?-" &&
                     form.Text("LabelStrom") == "I=-?-",
                 context());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  if (input.Bool()) {
    Recalculate(input);
  } else {
    Solve(input);
  }
  return 0;
}
