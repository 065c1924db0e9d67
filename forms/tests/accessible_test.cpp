// What assistive technology reads from the forms controls, through Qt's
// accessibility interfaces (the ones AT-SPI serves on Linux).

#include "forms/accessible.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/spin_button.h"

namespace forms {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

std::string Name(QAccessibleInterface* accessible) {
  return accessible->text(QAccessible::Name).toStdString();
}

// Records the accessibility events the forms controls send for `object`
// while alive, as "name", "text -old +new", "text +new", "text -old".
class AccessibleEvents {
 public:
  explicit AccessibleEvents(const QObject* object) {
    previous_ = SetAccessibleEventObserver([this, object](const QAccessibleEvent& event) {
      if (event.object() == object) Record(event);
    });
  }
  ~AccessibleEvents() { SetAccessibleEventObserver(std::move(previous_)); }
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  std::vector<std::string> Take() { return std::exchange(events_, {}); }

 private:
  void Record(const QAccessibleEvent& event) {
    switch (event.type()) {
      case QAccessible::NameChanged:
        events_.push_back("name");
        break;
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

  AccessibleEventObserver previous_;
  std::vector<std::string> events_;
};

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
  Form form;
  Panel panel(&form);
  panel.setAccessibleName("Strombereich");
  QAccessibleInterface* pane = Accessible(&panel);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->role(), QAccessible::Pane);
  EXPECT_EQ(Name(pane), "Strombereich");
}

TEST(AccessibleLabel, ANamedResultReadsItsNameWithItsTextAsValueAndText) {
  QWidget window;
  Label result(&window, "I=1,467645mA");
  result.setAccessibleName("Strom");
  Label caption(&window, "Umax");
  struct Case {
    Label* label;
    const char* name;
    const char* text;
  };
  for (const Case& c : {Case{&result, "Strom", "I=1,467645mA"}, Case{&caption, "Umax", "Umax"}}) {
    QAccessibleInterface* accessible = Accessible(c.label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText) << c.name;
    EXPECT_EQ(Name(accessible), c.name);
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), c.text) << c.name;
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr) << c.name;
    EXPECT_EQ(text->characterCount(), static_cast<int>(std::string(c.text).size())) << c.name;
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.text) << c.name;
  }
  // The text follows the label.
  result.SetText("I=-?-");
  EXPECT_EQ(Accessible(&result)->textInterface()->text(0, 5), "I=-?-");
  EXPECT_EQ(Name(Accessible(&result)), "Strom");
}

TEST(AccessibleLabel, CharactersLieWhereTheLabelDrawsThem) {
  QWidget window;
  window.resize(300, 100);
  Label left(&window, "146,5mW");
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
    EXPECT_EQ(text->offsetAtPoint(last.center()), text->characterCount() - 1);
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
  }
}

TEST(AccessibleLabel, ATextChangeIsReported) {
  QWidget window;
  Label caption(&window, "? für Hilfe");
  Label result(&window, "0");
  result.setAccessibleName("Ergebnis");
  Label display(&window, "0");
  display.setAccessibleName("Aktueller Wert");
  display.SetAnnounceChanges(true);
  struct Case {
    Label* label;
    const char* text;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // Unnamed: the text is the name (whose change QLabel reports itself).
      {&caption, "? blendet Hilfe aus", {"text -? für Hilfe +? blendet Hilfe aus"}},
      // Named: the name stays, the text changes.
      {&result, "9400", {"text -0 +9400"}},
      {&result, "", {"text -9400"}},
      {&result, "1", {"text +1"}},
      {&result, "1", {}},  // unchanged
      // Announcing: the name is reported as changed with every text.
      {&display, "4k7", {"name", "text -0 +4k7"}},
      {&display, "4k7", {}},
  };
  for (const Case& c : cases) {
    AccessibleEvents events(c.label);
    c.label->SetText(QString::fromUtf8(c.text));
    EXPECT_EQ(events.Take(), c.events) << c.label->accessibleName().toStdString() << " " << c.text;
  }
}

TEST(AccessibleLabel, AnExplicitDescriptionWinsOverTheHint) {
  QWidget window;
  Label display(&window, "0");
  display.SetHint("Mit der Maus kann man hier nix machen!");
  EXPECT_EQ(Accessible(&display)->text(QAccessible::Description),
            "Mit der Maus kann man hier nix machen!");
  display.setAccessibleDescription("Ergebnis der Eingabe");
  EXPECT_EQ(Accessible(&display)->text(QAccessible::Description), "Ergebnis der Eingabe");
  EXPECT_EQ(display.toolTip(), "Mit der Maus kann man hier nix machen!");
}

TEST(AccessibleLabel, ACaptionIsTheLabelOfItsBuddy) {
  QWidget window;
  Label caption(&window, "U1");
  Edit field(&window, "1000");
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
  ASSERT_EQ(accessible->childCount(), 2);
  EXPECT_EQ(accessible->child(0)->role(), QAccessible::Button);
  EXPECT_EQ(Name(accessible->child(0)), "nächster Wert");
  EXPECT_EQ(Name(accessible->child(1)), "vorheriger Wert");

  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
  actions->doAction(QAccessibleActionInterface::increaseAction());
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  accessible->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(events, "udu");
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
  EXPECT_EQ(image->imageDescription(), "Tastenbelegung");
  EXPECT_EQ(image->imageSize(), QSize(453, 578));
}

}  // namespace
}  // namespace forms
