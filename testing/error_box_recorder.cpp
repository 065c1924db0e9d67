/*
 * Puts in place a presenter that records each error box's title and text as UTF-8, in place of
 * showing it. It keeps the presenter it replaced and restores it on destruction.
 */
#include "testing/error_box_recorder.h"

#include "forms/text.h"
#include "testing/golden_tsv.h"

namespace testing_support {

ErrorBoxRecorder::ErrorBoxRecorder()
    : previous_(forms::SetErrorBoxPresenter([this](const QString& title, const QString& text) {
        boxes_.push_back({forms::ToUtf8(title), forms::ToUtf8(text)});
        // The action runs after the box is stored, so it already finds that box in Texts.
        if (while_shown_) while_shown_();
      })) {}

ErrorBoxRecorder::~ErrorBoxRecorder() { forms::SetErrorBoxPresenter(std::move(previous_)); }

std::vector<std::string> ErrorBoxRecorder::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(boxes_.size());
  for (const RecordedErrorBox& box : boxes_) texts.push_back(box.text);
  return texts;
}

std::string ErrorBoxRecorder::JoinedTexts(std::string_view separator) const {
  return Joined(Texts(), separator);
}

}  // namespace testing_support
