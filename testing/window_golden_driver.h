#pragma once

#include <string>
#include <string_view>

#include "forms/model_form.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_replay.h"

namespace testing_support {

// A tool's real window as a reference case drives it: mouse clicks on its
// controls; texts replaced as a paste would replace them (no key filter, a
// change event only for a different text). The texts compared are those the
// widgets show, and a hidden field's the model's; the error boxes are
// recorded while the driver lives.
class WindowGoldenDriver final : public GoldenDriver {
 public:
  explicit WindowGoldenDriver(const forms::ModelForm& window) : window_(window) {}

  void ClickSeries(int series_index) override;
  void Click(std::string_view radio_button) override;
  void SetEditText(std::string_view edit, const std::string& text) override;
  void ClickSpin(std::string_view spin_button, bool up) override;
  std::string Text(std::string_view control) const override;
  std::string ErrorBoxTexts() const override { return boxes_.JoinedTexts(); }

 private:
  const forms::ModelForm& window_;
  ErrorBoxRecorder boxes_;
};

}  // namespace testing_support
