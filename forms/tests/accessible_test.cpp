// What assistive technology reads from the forms controls, through Qt's
// accessibility interfaces (the ones AT-SPI serves on Linux).

#include "forms/accessible.h"
#include "forms/accessible_events.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include "forms/accessible_text.h"
#include "forms/announcer.h"
#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/shape.h"
#include "forms/spin_button.h"

namespace forms {
namespace {

// Returns Qt's accessibility interface for the object, or nullptr when none serves it.
QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Reads the Name text and dereferences `accessible`, so callers pass only interfaces already
// checked for nullptr.
std::string Name(QAccessibleInterface* accessible) {
  return accessible->text(QAccessible::Name).toStdString();
}

// Records the accessibility events the forms controls send for `object`
// while alive (Qt's own reach no one on the offscreen platform), as
// "text -old +new", "text +new", "text -old", "other".
class AccessibleEvents {
 public:
  // Installs an observer that records only the events whose object is `object`. While this
  // recorder lives, the previous observer gets nothing; it is kept so that the destructor can put
  // it back, and nested recorders therefore unwind in reverse order.
  explicit AccessibleEvents(const QObject* object) {
    previous_ = SetAccessibleEventObserver([this, object](const QAccessibleEvent& event) {
      if (event.object() == object) Record(event);
    });
  }
  // Reinstalls the observer that was in place before this recorder.
  ~AccessibleEvents() { SetAccessibleEventObserver(std::move(previous_)); }
  // Copying is deleted because the installed lambda captures `this`; a copy would leave the
  // observer pointing at the original.
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  // Returns what was recorded so far and empties the list, so each call covers only the events
  // since the last one.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

 private:
  // Turns each event into one string. TextUpdated gives both parts, even when one is empty;
  // inserts and removals give one part. Any other type becomes "other", so a test still sees that
  // something was sent.
  void Record(const QAccessibleEvent& event) {
    switch (event.type()) {
      case QAccessible::TextUpdated: {
        const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
        events_.push_back("text -" + update.textRemoved().toStdString() + " +" +
                          update.textInserted().toStdString());
        break;
      }
      case QAccessible::TextInserted:
        events_.push_back(
            "text +" +
            static_cast<const QAccessibleTextInsertEvent&>(event).textInserted().toStdString());
        break;
      case QAccessible::TextRemoved:
        events_.push_back(
            "text -" +
            static_cast<const QAccessibleTextRemoveEvent&>(event).textRemoved().toStdString());
        break;
      default:
        events_.push_back("other");
        break;
    }
  }

  // The observer that was current before construction, restored by the destructor.
  AccessibleEventObserver previous_;
  std::vector<std::string> events_;
};

// The window holds two shapes, a label and an edit but lists only the label and the edit. The
// field is child 1 rather than 3, a shape has index -1, and the field's parent leads back to the
// window.
TEST(AccessibleForm, IsAWindowNamedByItsCaptionWhoseChildrenLeaveOutTheShapes) {
  Form form;
  form.SetCaption("Doruvovovavorar HV");
  Shape wire(&form);
  Label caption(&form, "U1");
  Shape dot(&form, Shape::Kind::kCircle);
  Edit field(&form, "1000");
  QAccessibleInterface* window = Accessible(&form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(Name(window), "Doruvovovavorar HV");
  ASSERT_EQ(window->childCount(), 2);
  EXPECT_EQ(window->child(0)->object(), &caption);
  EXPECT_EQ(window->child(1)->object(), &field);
  EXPECT_EQ(window->indexOfChild(Accessible(&field)), 1);
  EXPECT_EQ(window->indexOfChild(Accessible(&wire)), -1);
  EXPECT_EQ(Accessible(&field)->parent(), window);
}

// A panel holds controls; a plain QFrame would read as another window's frame.
TEST(AccessiblePanel, IsAPane) {
  // A Panel must report the Pane role and the name it was given.
  Form form;
  Panel panel(&form);
  panel.setAccessibleName("Strombereich");
  QAccessibleInterface* pane = Accessible(&panel);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->role(), QAccessible::Pane);
  EXPECT_EQ(Name(pane), "Strombereich");
}

// In the first case a label has both an explicit name and a spoken text: its Name is the name, and
// its Value and text interface give the spoken text. In the second case a plain caption reads its
// shown text in all three.
TEST(AccessibleLabel, ANamedResultReadsItsNameWithItsSpokenTextAsValueAndText) {
  QWidget window;
  Label result(&window);
  result.SetText("I=1,467645mA", "Strom 1,467645mA");
  result.setAccessibleName("Strom");
  Label caption(&window, "Umax");
  struct Case {
    Label* label;
    const char* name;
    const char* text;
  };
  for (const Case& c :
       {Case{&result, "Strom", "Strom 1,467645mA"}, Case{&caption, "Umax", "Umax"}}) {
    QAccessibleInterface* accessible = Accessible(c.label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText) << c.name;
    EXPECT_EQ(Name(accessible), c.name);
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), c.text) << c.name;
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr) << c.name;
    // characterCount is compared with the UTF-8 byte count of c.text. These match only because
    // both cases are plain ASCII.
    EXPECT_EQ(text->characterCount(), static_cast<int>(std::string(c.text).size())) << c.name;
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.text) << c.name;
    // One attribute run over the whole text: read as one.
    int start = -1;
    int end = -1;
    // Attributes are asked for at offset 1, yet the run must start at 0 and end at the text's end.
    text->attributes(1, &start, &end);
    EXPECT_EQ(start, 0) << c.name;
    EXPECT_EQ(end, text->characterCount()) << c.name;
  }
  // The text follows the label; its characters stay inside it.
  result.SetText("I=-?-", "Strom keine Lösung");
  QAccessibleTextInterface* text = Accessible(&result)->textInterface();
  EXPECT_EQ(text->text(0, text->characterCount()), "Strom keine Lösung");
  EXPECT_EQ(Name(Accessible(&result)), "Strom");
  // The label's bounds are built in global coordinates, the system characterRect reports in.
  const QRect bounds(result.mapToGlobal(QPoint(0, 0)), result.size());
  for (int offset = 0; offset < text->characterCount(); ++offset) {
    EXPECT_TRUE(bounds.contains(text->characterRect(offset))) << offset;
  }
}

TEST(AccessibleLabel, CharactersLieWhereTheLabelDrawsThem) {
  QWidget window;
  window.resize(300, 100);
  Label left(&window, "146,5mW");
  // The left label gets no size. The right one is fixed at 200 x 13 and right-aligned, so its text
  // ends far from its left edge.
  left.SetBounds(20, 10, 0, 0);
  Label right(&window, "146,5mW");
  right.SetAutoSize(false);
  right.SetAlignment(Label::Alignment::kRight);
  right.SetBounds(20, 40, 200, 13);
  window.show();
  for (Label* label : {&left, &right}) {
    QAccessibleTextInterface* text = Accessible(label)->textInterface();
    const QRect first = text->characterRect(0);
    const QRect last = text->characterRect(text->characterCount() - 1);
    const QRect bounds(label->mapToGlobal(QPoint(0, 0)), label->size());
    // The label's y is printed with a failure to tell the two labels apart.
    EXPECT_TRUE(bounds.contains(first)) << label->y();
    EXPECT_TRUE(bounds.contains(last)) << label->y();
    // The text starts at the contents' left edge, or, right-aligned, ends at
    // their right edge.
    const QRect contents(label->mapToGlobal(label->contentsRect().topLeft()),
                         label->contentsRect().size());
    if (label == &right) {
      EXPECT_EQ(last.right(), contents.right());
    } else {
      EXPECT_EQ(first.left(), contents.left());
    }
    // Each rectangle's centre must map back to its own offset, so hit testing agrees with
    // characterRect.
    EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1);
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
  }
}

// A label's new text is read when asked for, and sends no text change: a
// screen reader passes over what labels insert, and the events of a
// keystroke that rewrites many results would bury its announcement.
TEST(AccessibleLabel, AChangeOfWhatItReadsSendsNoTextChange) {
  QWidget window;
  Label caption(&window, "? für Hilfe");
  Label result(&window, "0");
  result.setAccessibleName("Ergebnis");
  struct Case {
    Label* label;
    const char* text;
    const char* spoken;
    const char* heard;
  };
  // Each case gives the shown text, the spoken text and what is heard. An empty spoken text makes
  // the label read its shown text, down to the empty result.
  const Case cases[] = {
      {&caption, "? blendet Hilfe aus", "", "? blendet Hilfe aus"},
      {&result, "9400", "", "9400"},
      {&result, "", "", ""},
      {&result, "I=1mA", "Strom 1mA", "Strom 1mA"},
      {&result, "I=-?-", "Strom keine Lösung", "Strom keine Lösung"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh recorder in the loop body, so its events are checked on their own.
    // The previous observer is back before the next case.
    AccessibleEvents events(c.label);
    c.label->SetText(QString::fromUtf8(c.text), QString::fromUtf8(c.spoken));
    EXPECT_EQ(events.Take(), std::vector<std::string>{}) << c.text;
    EXPECT_EQ(Accessible(c.label)->text(QAccessible::Value).toStdString(), c.heard) << c.text;
  }
}

// The text queries a screen reader, a magnifier or a braille driver makes,
// at every offset from -1 to the length + 1 and every boundary, on a label
// and an edit: each answers at once (the walk is bounded) with a span inside
// the text and the text of that span.
TEST(AccessibleText, EveryQueryAtEveryOffsetAnswersWithinTheText) {
  QWidget window;
  Label label(&window);
  Edit edit(&window);
  const QAccessible::TextBoundaryType boundaries[] = {
      QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
  // The texts cover empty, one character, digits and letters mixed, a comma, a space and a line
  // break.
  for (const char* shown : {"", "5", "100", "1K5", "5,0", "10 kV", "Zeile eins.\nZeile zwei"}) {
    label.SetText(QString::fromUtf8(shown));
    edit.setText(QString::fromUtf8(shown));
    for (QObject* control : {static_cast<QObject*>(&label), static_cast<QObject*>(&edit)}) {
      QAccessibleTextInterface* text = Accessible(control)->textInterface();
      ASSERT_NE(text, nullptr);
      const QString whole = text->text(0, text->characterCount());
      const int size = text->characterCount();
      for (const QAccessible::TextBoundaryType boundary : boundaries) {
        // Offsets -1 and size + 1 lie outside the text. For "" the size is 0, so offsets -1, 0 and
        // 1 are tried.
        for (int offset = -1; offset <= size + 1; ++offset) {
          const std::string where = std::string(shown) + " at " + std::to_string(offset) +
                                    " boundary " + std::to_string(boundary);
          int start = 0;
          int end = 0;
          // Values 0, 1 and 2 of `which` pick textAtOffset, textBeforeOffset and textAfterOffset.
          for (int which = 0; which < 3; ++which) {
            const QString got = which == 0 ? text->textAtOffset(offset, boundary, &start, &end)
                                : which == 1
                                    ? text->textBeforeOffset(offset, boundary, &start, &end)
                                    : text->textAfterOffset(offset, boundary, &start, &end);
            // A negative start means there is no item. End must then be -1 and the text empty, and
            // the span checks are skipped.
            if (start < 0) {
              EXPECT_EQ(end, -1) << where;
              EXPECT_TRUE(got.isEmpty()) << where;
              continue;
            }
            EXPECT_LE(0, start) << where;
            EXPECT_LE(start, end) << where;
            EXPECT_LE(end, size) << where;
            // The text returned must equal the span cut from the whole text, so the reported
            // bounds match what is read.
            EXPECT_EQ(got, whole.mid(start, end - start)) << where << " which " << which;
            // An item at the offset must contain it, its end included. An item before it must end
            // at or before the offset, and an item after it must start at or after it.
            if (which == 0) {
              EXPECT_TRUE(start <= offset && offset <= end) << where;
            } else if (which == 1) {
              EXPECT_LE(end, offset) << where;
            } else {
              EXPECT_GE(start, offset) << where;
            }
          }
        }
      }
      // One attribute run over the whole text, wherever asked.
      for (int offset = 0; offset <= size; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << shown;
        EXPECT_EQ(end, size) << shown;
      }
    }
  }
}

TEST(AccessibleText, ItemsAreCharactersWordsAndLines) {
  struct Case {
    const char* text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    TextItem which;
    const char* item;
    int start;
    int end;
  };
  using QA = QAccessible;
  // TextSpanOf is checked directly. In "10 kV" at offset 5 with WordBoundary, kAt gives "kV" (3,
  // 5), kBefore gives the space (2, 3) and kAfter gives nothing (-1, -1). "5,0" and "1K5" each
  // read as one word.
  const Case cases[] = {
      {"10 kV", 0, QA::WordBoundary, TextItem::kAt, "10", 0, 2},
      {"10 kV", 2, QA::WordBoundary, TextItem::kAt, " ", 2, 3},
      {"10 kV", 5, QA::WordBoundary, TextItem::kAt, "kV", 3, 5},  // the end: the last word
      {"10 kV", 5, QA::WordBoundary, TextItem::kAfter, "", -1, -1},
      {"10 kV", 5, QA::WordBoundary, TextItem::kBefore, " ", 2, 3},
      {"10 kV", 0, QA::WordBoundary, TextItem::kAfter, " ", 2, 3},
      {"10 kV", 0, QA::WordBoundary, TextItem::kBefore, "", -1, -1},
      {"5,0", 1, QA::WordBoundary, TextItem::kAt, "5,0", 0, 3},  // one number
      {"1K5", 3, QA::WordBoundary, TextItem::kAt, "1K5", 0, 3},
      {"10 kV", 5, QA::CharBoundary, TextItem::kAt, "", 5, 5},
      {"10 kV", 5, QA::CharBoundary, TextItem::kBefore, "V", 4, 5},
      {"10 kV", 0, QA::CharBoundary, TextItem::kAt, "1", 0, 1},
      {"100", 0, QA::LineBoundary, TextItem::kAt, "100", 0, 3},
      {"100", 3, QA::LineBoundary, TextItem::kAt, "100", 0, 3},
      {"a\nb", 0, QA::LineBoundary, TextItem::kAt, "a\n", 0, 2},
      {"a\nb", 0, QA::LineBoundary, TextItem::kAfter, "b", 2, 3},
      {"a\nb", 3, QA::ParagraphBoundary, TextItem::kBefore, "a\n", 0, 2},
      {"10 kV", 2, QA::NoBoundary, TextItem::kAt, "10 kV", 0, 5},
      {"", 0, QA::WordBoundary, TextItem::kAt, "", 0, 0},
      {"10 kV", -1, QA::WordBoundary, TextItem::kAt, "", -1, -1},
      {"10 kV", 6, QA::LineBoundary, TextItem::kAt, "", -1, -1},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const TextSpan span = TextSpanOf(text, c.offset, c.boundary, c.which);
    const std::string where = std::string(c.text) + " at " + std::to_string(c.offset);
    EXPECT_EQ(span.start, c.start) << where;
    EXPECT_EQ(span.end, c.end) << where;
    // The item text is compared only when a span exists.
    if (span.start >= 0) {
      EXPECT_EQ(text.mid(span.start, span.end - span.start), c.item) << where;
    }
  }
}

// What a screen reader reads of a field on Tab: its name and its whole value,
// also the last character; what it may change, through the field's filter.
TEST(AccessibleEdit, ReadsItsWholeValueAndEditsThroughTheFilter) {
  QWidget window;
  window.resize(200, 50);
  Edit field(&window, "1K5");
  field.setAccessibleName("R2");
  field.setGeometry(10, 10, 60, 21);
  // The paste filter upper-cases what it gets, so text entered through the editable interface
  // arrives upper-cased.
  field.OnPaste([](const QString& text) { return text.toUpper(); });
  window.show();
  QAccessibleInterface* accessible = Accessible(&field);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_EQ(Name(accessible), "R2");
  EXPECT_EQ(accessible->text(QAccessible::Value), "1K5");
  EXPECT_TRUE(accessible->state().editable);
  QAccessibleTextInterface* text = accessible->textInterface();
  ASSERT_NE(text, nullptr);
  int start = 0;
  int end = 0;
  EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), "1K5");
  // Offset 3 is the end of "1K5", yet the word there is still read whole.
  EXPECT_EQ(text->textAtOffset(3, QAccessible::WordBoundary, &start, &end), "1K5");
  // Every character lies inside the field, left to right.
  const QRect bounds(field.mapToGlobal(QPoint(0, 0)), field.size());
  for (int offset = 0; offset < 3; ++offset) {
    EXPECT_TRUE(bounds.contains(text->characterRect(offset))) << offset;
    if (offset > 0) {
      // Each character must start to the right of the one before it.
      EXPECT_LT(text->characterRect(offset - 1).left(), text->characterRect(offset).left());
    }
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(offset).center()), offset);
  }
  // Selection 0 is set to characters 1 to 3, and reading it back must give the same bounds.
  text->setSelection(0, 1, 3);
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  std::vector<QString> edited;
  // textEdited is collected to show that each accessible edit counts as a user edit, once per
  // call.
  QObject::connect(&field, &QLineEdit::textEdited,
                   [&edited](const QString& now) { edited.push_back(now); });
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  // Replacing "K" at 1..2 with "k" passes the filter, which makes it "K" again. The text stays
  // "1K5", yet an edit is still reported.
  editable->replaceText(1, 2, "k");
  EXPECT_EQ(field.text(), "1K5");  // through the filter: the user's edit, as a paste
  // Inserting "k" at the end gives "1K5K", and deleting the first character then gives "K5K".
  editable->insertText(3, "k");
  editable->deleteText(0, 1);
  EXPECT_EQ(field.text(), "K5K");
  EXPECT_EQ(edited, (std::vector<QString>{"1K5", "1K5K", "K5K"}));
}

// An announcement is a text inserted into a new child of what has the focus
// (the focused control, the current line of a focused list, else the
// window), selected as a whole, which a screen reader speaks. The last ones
// stay for a screen reader that comes to their events late.
TEST(Announcer, TellsTheTextAsTheFocusedObjectsSelectedChild) {
  Form form;
  Edit field(&form, "5");
  ListBox list(&form);
  list.SetItems({"F1: 5", "F3: 7"});
  list.SetItemIndex(1);
  form.show();
  field.setFocus();
  QApplication::setActiveWindow(&form);
  std::vector<std::pair<QString, QAccessibleInterface*>> said;
  std::vector<QAccessible::Id> ids;
  // The observer keeps only TextInserted events without an object. It checks that each is selected
  // from 0 to its length and is not static text, then records its text, its parent and its id.
  const AccessibleEventObserver previous =
      SetAccessibleEventObserver([&](const QAccessibleEvent& event) {
        if (event.type() != QAccessible::TextInserted || event.object() != nullptr) return;
        QAccessibleInterface* announcement = event.accessibleInterface();
        QAccessibleTextInterface* text = announcement->textInterface();
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, text->characterCount());
        EXPECT_NE(announcement->role(), QAccessible::StaticText);  // a screen reader skips labels
        said.emplace_back(text->text(0, end), announcement->parent());
        ids.push_back(event.uniqueId());
      });
  Announce(&form, "R1 22K, R2 22K");
  // The empty announcement sends no event, which is why three announcements are expected from the
  // first four calls.
  Announce(&form, "");  // nothing to say
  list.setFocus();
  // With the list focused, the parent is the list's focused child: line "F3: 7", selected above.
  Announce(&form, "4");
  form.setFocus();
  // With the form itself focused, the form becomes the parent.
  Announce(&form, "keine Lösung");
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], std::make_pair(QString("R1 22K, R2 22K"), Accessible(&field)));
  EXPECT_EQ(said[1], std::make_pair(QString("4"), Accessible(&list)->focusChild()));
  EXPECT_EQ(said[1].second->text(QAccessible::Name), "F3: 7");
  EXPECT_EQ(said[2], std::make_pair(QString("keine Lösung"), Accessible(&form)));
  // Kept for a while, then gone.
  EXPECT_NE(QAccessible::accessibleInterface(ids[0]), nullptr);
  // Sixteen more announcements drop the first one's interface while the newest stays, so older
  // announcements are released once enough follow.
  for (int i = 0; i < 16; ++i) Announce(&form, "noch eins");
  // The earlier observer is restored before the final checks.
  SetAccessibleEventObserver(previous);
  EXPECT_EQ(QAccessible::accessibleInterface(ids[0]), nullptr);
  EXPECT_NE(QAccessible::accessibleInterface(ids.back()), nullptr);
}

TEST(AccessibleLabel, AnExplicitDescriptionWinsOverTheHint) {
  QWidget window;
  Label display(&window, "0");
  // Until a description is set, the tooltip serves as the description.
  display.setToolTip("Mit der Maus kann man hier nix machen!");
  EXPECT_EQ(Accessible(&display)->text(QAccessible::Description),
            "Mit der Maus kann man hier nix machen!");
  display.setAccessibleDescription("Ergebnis der Eingabe");
  EXPECT_EQ(Accessible(&display)->text(QAccessible::Description), "Ergebnis der Eingabe");
  // Setting the description leaves the tooltip itself unchanged.
  EXPECT_EQ(display.toolTip(), "Mit der Maus kann man hier nix machen!");
}

TEST(AccessibleLabel, ACaptionIsTheLabelOfItsBuddy) {
  QWidget window;
  Label caption(&window, "U1");
  Edit field(&window, "1000");
  // setBuddy must produce both relations: the caption labels the field, and the field is labelled
  // by the caption.
  caption.setBuddy(&field);
  const auto labelled = Accessible(&caption)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first->object(), &field);
  const auto labels = Accessible(&field)->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), &caption);
  // A field without a name of its own takes its caption's.
  EXPECT_EQ(Name(Accessible(&field)), "U1");
}

TEST(AccessibleSpinButton, IsANamedSpinBoxWithNamedHalvesThatSteps) {
  QWidget window;
  SpinButton spin(&window);
  spin.setGeometry(10, 10, 20, 41);
  spin.setAccessibleName("RL Schritt");
  std::string events;
  // The handlers log 'u' or 'd' and return true, so nothing counts as failed.
  spin.OnUpClick([&] {
    events += 'u';
    return true;
  });
  spin.OnDownClick([&] {
    events += 'd';
    return true;
  });
  window.show();
  QAccessibleInterface* accessible = Accessible(&spin);
  EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
  EXPECT_EQ(Name(accessible), "RL Schritt");
  // The two children are the halves in stacking order, upper first, named by kUpArrowName and
  // kDownArrowName.
  ASSERT_EQ(accessible->childCount(), 2);
  EXPECT_EQ(accessible->child(0)->role(), QAccessible::Button);
  EXPECT_EQ(Name(accessible->child(0)), "nächster Wert");
  EXPECT_EQ(Name(accessible->child(1)), "vorheriger Wert");

  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
  actions->doAction(QAccessibleActionInterface::increaseAction());
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  // Increase and decrease on the spin box, then press on the upper half, each raise one event,
  // giving "udu".
  accessible->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(events, "udu");
  // The decrease action is bound to the Down key, the key that SpinButton's keyPressEvent turns
  // into the lower arrow's event.
  EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::decreaseAction()),
            QStringList{"Down"});
}

TEST(AccessibleImage, IsAGraphicWithNameAndDescription) {
  QWidget window;
  Image legend(&window);
  legend.resize(453, 578);
  legend.setAccessibleName("Hilfe");
  legend.setAccessibleDescription("Tastenbelegung");
  QAccessibleInterface* accessible = Accessible(&legend);
  EXPECT_EQ(accessible->role(), QAccessible::Graphic);
  EXPECT_EQ(Name(accessible), "Hilfe");
  EXPECT_EQ(accessible->text(QAccessible::Description), "Tastenbelegung");
  QAccessibleImageInterface* image = accessible->imageInterface();
  ASSERT_NE(image, nullptr);
  // The image interface repeats the accessible description, and its size is the widget's size as
  // resized above.
  EXPECT_EQ(image->imageDescription(), "Tastenbelegung");
  EXPECT_EQ(image->imageSize(), QSize(453, 578));
}

}  // namespace
}  // namespace forms
