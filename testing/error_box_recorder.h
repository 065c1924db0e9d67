#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/error_box.h"

namespace testing_support {

// One error box as it would have been shown (UTF-8).
struct RecordedErrorBox {
  std::string title;
  std::string text;
};

// While alive, error boxes are recorded instead of shown, so that nothing
// blocks a test. Restores the presenter before it when it goes.
//   ErrorBoxRecorder boxes;
//   forms::ShowErrorBoxText("Integerüberlauf.");
//   boxes.Texts() == {"Integerüberlauf."}
class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();
  ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
  ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

  const std::vector<RecordedErrorBox>& Boxes() const { return boxes_; }
  std::vector<std::string> Texts() const;
  // The texts in order, joined as the reference tables write them:
  // "Integerüberlauf. ## Division durch Null."
  std::string JoinedTexts(std::string_view separator = " ## ") const;
  void Clear() { boxes_.clear(); }
  // Runs `action` after recording each box, while it would be up: what
  // happens during a box (a timer that fires) or what the window shows then.
  void WhileShown(std::function<void()> action) { while_shown_ = std::move(action); }

 private:
  std::vector<RecordedErrorBox> boxes_;
  std::function<void()> while_shown_;
  forms::ErrorBoxPresenter previous_;
};

}  // namespace testing_support
