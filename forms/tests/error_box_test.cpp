/*
 * Checks how error texts reach the user: through a recorder that captures title and text in place
 * of a real box, and through the real Qt message box when the presenter is set to an empty one.
 * The title is the one given to SetApplicationTitle, or the program file's name when none is set;
 * each test that sets a title clears it again afterwards. The real box runs a modal event loop
 * that returns only once it is accepted, so it is inspected and closed from a timer that fires
 * inside that loop.
 */
#include "forms/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "forms/application.h"
#include "notation/errors.h"
#include "testing/error_box_recorder.h"

namespace forms {
namespace {

TEST(ErrorBox, ShowsTheTextUnderTheApplicationTitle) {
  testing_support::ErrorBoxRecorder boxes;
  SetApplicationTitle("Wemblor");
  ShowErrorBoxText("Integerüberlauf.");
  SetApplicationTitle(QString());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Wemblor");
  EXPECT_EQ(boxes.Boxes()[0].text, "Integerüberlauf.");
}

TEST(ErrorBox, WithoutATitleTheProgramFilesNameServes) {
  testing_support::ErrorBoxRecorder boxes;
  ShowErrorBoxText("Division durch Null.");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  // The name of this program file serves as the title.
  EXPECT_EQ(boxes.Boxes()[0].title, "forms_tests");
  EXPECT_EQ(boxes.Boxes()[0].text, "Division durch Null.");
}

TEST(ErrorBox, TheRealBoxIsModalWithErrorIconAndOneOkButton) {
  // Returns the presenter it replaces; an empty one selects the real box, and the old one is put
  // back at the end.
  const ErrorBoxPresenter test_presenter = SetErrorBoxPresenter({});
  SetApplicationTitle("Doruvovovavorar");
  bool inspected = false;
  // The box blocks in its own event loop: look at it from there, then close it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Doruvovovavorar");
    EXPECT_EQ(box->text(), "'<b>' ist kein gültiger Gleitkommawert.");
    // Plain text, so "<b>" shows as written instead of turning on bold.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    inspected = true;
    box->accept();
  });
  ShowErrorBoxText("'<b>' ist kein gültiger Gleitkommawert.");
  SetApplicationTitle(QString());
  SetErrorBoxPresenter(test_presenter);
  EXPECT_TRUE(inspected);
}

TEST(ErrorBox, TheRealBoxShowsTheEndsOfAHugeMessage) {
  const ErrorBoxPresenter test_presenter = SetErrorBoxPresenter({});
  // A pasted text of a megabyte quoted in full would take Qt minutes to lay out.
  const std::string text = "9" + std::string(1'000'000, '1') + "8";
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
  // The error text quotes the million-character input that could not be converted.
  ShowErrorBoxText(notation::ErrorBoxText(notation::ConversionError(text).what()));
  SetErrorBoxPresenter(test_presenter);
  // Of the quoted input the box keeps its first 79 characters ('9' and 78 ones) and its last 45
  // (44 ones and '8'), joined by a single ellipsis character, U+2026.
  EXPECT_EQ(shown, "'9" + QString(78, '1') + QChar(0x2026) + QString(44, '1') +
                       "8' ist kein gültiger Gleitkommawert.");
}

}  // namespace
}  // namespace forms
