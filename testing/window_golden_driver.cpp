/*
 * Carries out reference-table steps on a real window: it clicks its controls with QTest, changes
 * line edits directly, and reads texts back from the widgets or, for hidden fields, from the
 * window's model.
 */
#include "testing/window_golden_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "forms/radio.h"
#include "forms/spin_button.h"
#include "forms/text.h"

namespace testing_support {

void WindowGoldenDriver::ClickSeries(int series_index) {
  // The series are the items of RadioGroupE, addressed by their index.
  QTest::mouseClick(window_.WidgetAs<forms::RadioGroup>("RadioGroupE")->Item(series_index),
                    Qt::LeftButton);
}

void WindowGoldenDriver::Click(std::string_view radio_button) {
  QTest::mouseClick(window_.Widget(radio_button), Qt::LeftButton);
}

void WindowGoldenDriver::SetEditText(std::string_view edit, const std::string& text) {
  auto* line = window_.WidgetAs<QLineEdit>(edit);
  // Selecting everything first makes the insert replace the whole text, as a paste would, without
  // any key events.
  line->selectAll();
  line->insert(forms::ToQString(text));
}

void WindowGoldenDriver::ClickSpin(std::string_view spin_button, bool up) {
  const auto* spin = window_.WidgetAs<forms::SpinButton>(spin_button);
  QTest::mouseClick(up ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
}

std::string WindowGoldenDriver::Text(std::string_view control) const {
  // The cast result is tested, so a control that is not a line edit is read as a label.
  if (const auto* edit = window_.WidgetAs<QLineEdit>(control)) {
    // A hidden field takes its text only when shown: the model holds it.
    if (!edit->isVisibleTo(&window_)) {
      return window_.ModelState().Text(window_.ModelState().Id(control));
    }
    return forms::ToUtf8(edit->text());
  }
  return forms::ToUtf8(window_.WidgetAs<QLabel>(control)->text());
}

}  // namespace testing_support
