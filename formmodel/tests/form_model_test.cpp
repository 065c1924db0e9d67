#include "formmodel/form_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "notation/errors.h"
#include "testing/model_state.h"

namespace formmodel {
namespace {

constexpr ControlDesign kControls[] = {
    {.name = "EditA", .kind = Kind::kEdit, .text = "1,5", .localized = true},
    {.name = "EditB", .kind = Kind::kEdit, .text = "b"},
    {.name = "LabelC", .kind = Kind::kLabel, .text = "U1, U2", .visible = false},
    {.name = "Group", .kind = Kind::kGroupBox, .text = "Modus"},
    {.name = "Radio1", .kind = Kind::kRadioButton, .parent = "Group", .checked = true},
    {.name = "Radio2", .kind = Kind::kRadioButton, .parent = "Group"},
    {.name = "RadioElsewhere", .kind = Kind::kRadioButton, .checked = true},
    {.name = "Series",
     .kind = Kind::kRadioGroup,
     .text = "Reihe",
     .items = "E6\nE12\nE24",
     .item_index = 1},
    {.name = "Spin", .kind = Kind::kSpinButton},
    {.name = "List", .kind = Kind::kListBox},
    {.name = "Sorted", .kind = Kind::kListBox, .items = "b\na\nc", .item_index = 0, .sorted = true},
};

constexpr FormDesign kDesign = {.name = "Test",
                                .caption = "Test",
                                .client_width = 200,
                                .client_height = 100,
                                .controls = kControls};

// A model with a few controls and a log of the handlers that ran.
struct Fixture {
  Fixture() : model(kDesign, notation::DecimalSeparator(U'.')) {}
  ControlId Id(std::string_view name) const { return model.Id(name); }

  FormModel model;
  std::vector<std::string> log;
};

TEST(FormModel, StartsWithTheDesign) {
  Fixture f;
  EXPECT_EQ(f.model.Text(f.Id("EditA")), "1.5");  // localized: the separator replaces the comma
  EXPECT_EQ(f.model.Text(f.Id("LabelC")), "U1, U2");
  EXPECT_FALSE(f.model.Visible(f.Id("LabelC")));
  EXPECT_TRUE(f.model.Checked(f.Id("Radio1")));
  EXPECT_EQ(f.model.Items(f.Id("Series")), (std::vector<std::string>{"E6", "E12", "E24"}));
  EXPECT_EQ(f.model.ItemIndex(f.Id("Series")), 1);
  EXPECT_EQ(f.model.ClientHeight(), 100);
  EXPECT_THROW(f.model.Id("Nothing"), notation::ContractError);
}

// A core's ids are places in the one table it was compiled against: a model
// built from another table, or from a part of it, refuses them.
TEST(FormModel, RequireControlsAcceptsOnlyTheTableTheModelWasBuiltFrom) {
  Fixture f;
  EXPECT_NO_THROW(f.model.RequireControls(kControls));
  constexpr ControlDesign kOther[] = {{.name = "EditA"}, {.name = "EditB"}};
  for (const std::span<const ControlDesign> other :
       {std::span<const ControlDesign>(kOther),
        std::span<const ControlDesign>(kControls).first(2)}) {
    EXPECT_THROW(f.model.RequireControls(other), notation::ContractError) << other.size();
  }
}

TEST(FormModel, AChangedEditTextRaisesItsHandlerNestedInTheWriter) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  const ControlId b = f.Id("EditB");
  f.model.OnChange(a, [&] {
    f.log.push_back("A:" + f.model.Text(a));
    f.model.SetText(b, "from A");
    f.log.push_back("A done");
  });
  f.model.OnChange(b, [&] { f.log.push_back("B:" + f.model.Text(b)); });

  EXPECT_TRUE(f.model.UserEdit(a, "2"));
  // B's handler ran inside A's write, before A's handler went on.
  EXPECT_EQ(f.log, (std::vector<std::string>{"A:2", "B:from A", "A done"}));

  // The same text again raises nothing, neither typed nor written.
  f.log.clear();
  EXPECT_TRUE(f.model.UserEdit(a, "2"));
  f.model.SetText(b, "from A");
  EXPECT_TRUE(f.log.empty());
  // A label never raises anything.
  f.model.SetText(f.Id("LabelC"), "x");
  EXPECT_TRUE(f.log.empty());
}

TEST(FormModel, AnErrorOfANestedChangeComesOutOfTheWriteAndGivesOneBox) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  const ControlId b = f.Id("EditB");
  f.model.OnChange(a, [&] {
    try {
      f.model.SetText(b, "fails at " + f.model.Text(a));
    } catch (const notation::OverflowError&) {
      f.log.push_back("A saw the overflow");
      throw;
    }
  });
  f.model.OnChange(b, [] { throw notation::OverflowError(); });

  EXPECT_FALSE(f.model.UserEdit(a, "3"));
  EXPECT_EQ(f.log, std::vector<std::string>{"A saw the overflow"});
  EXPECT_EQ(f.model.ErrorBoxTexts(), std::vector<std::string>{"Gleitkommaüberlauf."});
  // The text stays as written; the nesting is undone, so the next event is
  // outermost again and has a box of its own.
  EXPECT_EQ(f.model.Text(b), "fails at 3");
  EXPECT_FALSE(f.model.UserEdit(a, "4"));
  EXPECT_EQ(f.model.ErrorBoxTexts().size(), 2u);
}

TEST(FormModel, EveryErrorButABrokenContractBecomesABoxText) {
  Fixture f;
  struct Case {
    std::function<void()> handler;
    std::string box;
  };
  const Case cases[] = {
      {[] { throw notation::ConversionError("k5"); }, "'k5' ist kein gültiger Gleitkommawert."},
      {[] { throw std::runtime_error("Fertig."); }, "Fertig."},
      {[] { throw 42; }, "Unbekannter Fehler."},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(f.model.Run(c.handler));
    EXPECT_EQ(f.model.TakeErrorBoxTexts(), std::vector<std::string>{c.box});
  }
  EXPECT_TRUE(f.model.Run([] {}));
  EXPECT_TRUE(f.model.ErrorBoxTexts().empty());
}

// A programming error leaves the event, also from a nested change, and shows
// no box; the next event has its guard again.
TEST(FormModel, ABrokenContractPassesTheGuard) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  f.model.OnChange(a, [&] { f.model.Text(f.model.Count()); });
  const std::function<void()> broken[] = {
      [&] { f.model.Id("EditZ"); },
      [&] { f.model.SetVisible(-1, true); },
      [&] { f.model.SetText(a, "nested"); },
      [] { throw std::out_of_range("index 7"); },
  };
  for (const auto& handler : broken) {
    EXPECT_THROW(f.model.Run(handler), std::logic_error);
    EXPECT_TRUE(f.model.ErrorBoxTexts().empty());
  }
  EXPECT_FALSE(f.model.Run([] { throw notation::OverflowError(); }));
  EXPECT_EQ(f.model.TakeErrorBoxTexts(), std::vector<std::string>{"Gleitkommaüberlauf."});
}

// A handler that answers every change of its edit with a new text would
// recurse until the stack overflows; the bound ends it with a broken contract.
TEST(FormModel, ChangeHandlersNestOnlySoDeep) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  int changes = 0;
  f.model.OnChange(a, [&] {
    ++changes;
    f.model.SetText(a, f.model.Text(a) + "x");
  });
  EXPECT_THROW(f.model.UserEdit(a, "1"), notation::ContractError);
  EXPECT_EQ(changes, FormModel::kMaxNestedChanges);
  EXPECT_TRUE(f.model.ErrorBoxTexts().empty());
  // Unwound: the next change starts at the top and nests as deep again.
  changes = 0;
  EXPECT_THROW(f.model.UserEdit(a, "2"), notation::ContractError);
  EXPECT_EQ(changes, FormModel::kMaxNestedChanges);
}

TEST(FormModel, RadioButtonsOfASetExcludeEachOther) {
  Fixture f;
  const ControlId one = f.Id("Radio1");
  const ControlId two = f.Id("Radio2");
  f.model.OnClick(two, [&] { f.log.push_back("click"); });
  EXPECT_TRUE(f.model.Click(two));
  EXPECT_TRUE(f.model.Click(two));  // a click on the checked one runs the handler too
  EXPECT_EQ(f.log.size(), 2u);
  EXPECT_FALSE(f.model.Checked(one));
  EXPECT_TRUE(f.model.Checked(two));
  EXPECT_EQ(f.model.CheckedInSet(one), two);
  // Another parent is another set.
  EXPECT_TRUE(f.model.Checked(f.Id("RadioElsewhere")));
  // A control that is no radio button belongs to no set.
  for (const std::string_view other : {"EditA", "LabelC", "Group", "Series", "Sorted"}) {
    EXPECT_EQ(f.model.CheckedInSet(f.Id(other)), -1) << other;
  }
}

TEST(FormModel, ARadioGroupRaisesItsClickForAnotherItemOnly) {
  Fixture f;
  const ControlId series = f.Id("Series");
  f.model.OnClick(series, [&] { f.log.push_back(std::to_string(f.model.ItemIndex(series))); });
  f.model.ChooseItem(series, 1);
  f.model.ChooseItem(series, 2);
  f.model.SetItemIndex(series, 0);  // by the program: no event
  EXPECT_EQ(f.log, std::vector<std::string>{"2"});
  EXPECT_EQ(f.model.ItemIndex(series), 0);
  f.model.SetItemIndex(series, 7);  // out of range selects none
  EXPECT_EQ(f.model.ItemIndex(series), -1);
}

TEST(FormModel, KeyFiltersReplaceOrDropTypedAndPastedCharacters) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  f.model.OnKeyPress(a, [](char32_t& key) {
    if (key == U'k') key = U'K';
    if (key == U'-') key = 0;
    if (key == U'!') throw notation::RangeCheckError();
  });
  char32_t key = U'k';
  EXPECT_TRUE(f.model.FilterKey(a, key));
  EXPECT_EQ(key, U'K');
  key = U'-';
  EXPECT_FALSE(f.model.FilterKey(a, key));
  EXPECT_EQ(f.model.FilterText(a, "-4k7\xC2\xB5"), "4K7\xC2\xB5");
  // A failing filter drops its character and shows its box.
  EXPECT_EQ(f.model.FilterText(a, "1!2"), "12");
  EXPECT_EQ(f.model.TakeErrorBoxTexts(), std::vector<std::string>{"Fehler bei Bereichsprüfung."});
  // An edit without a filter takes every character but control characters.
  EXPECT_EQ(f.model.FilterText(f.Id("EditB"), "a\tb-"), "ab-");
}

TEST(FormModel, SpinButtonsAndFormKeysReachTheirHandlers) {
  Fixture f;
  const ControlId spin = f.Id("Spin");
  f.model.OnUpClick(spin, [&] { f.log.push_back("up"); });
  f.model.OnDownClick(spin, [] { throw notation::RangeCheckError(); });
  f.model.OnFormKeyDown([&](KeyDown& key) {
    if (key.key == 112 && key.shift) key.consumed = true;
  });
  f.model.OnFormKeyPress([&](char32_t& key) { f.log.push_back(std::string(1, char(key))); });
  EXPECT_TRUE(f.model.ClickUp(spin));
  EXPECT_FALSE(f.model.ClickDown(spin));  // the repeat of a held arrow stops on this
  KeyDown f1{.key = 112, .shift = true};
  EXPECT_TRUE(f.model.FormKeyDown(f1));
  EXPECT_TRUE(f1.consumed);
  char32_t x = U'x';
  EXPECT_TRUE(f.model.FormKeyPress(x));
  EXPECT_EQ(f.log, (std::vector<std::string>{"up", "x"}));
}

TEST(FormModel, ReportsEachChangedControlOnceWithWhatChanged) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  const ControlId label = f.Id("LabelC");
  const ControlId list = f.Id("List");
  f.model.SetText(a, "7");
  f.model.SetVisible(label, true);
  f.model.SetText(label, "y");
  f.model.SetVisible(a, true);  // no change: it is visible
  f.model.SetItems(list, {"10R", "12R"}, 1);
  f.model.Move(label, 5, 6);
  f.model.SetClientSize(200, 150);

  std::vector<std::pair<ControlId, std::uint16_t>> seen;
  f.model.TakeChanges(
      [&](ControlId control, std::uint16_t aspects) { seen.emplace_back(control, aspects); });
  EXPECT_EQ(seen, (std::vector<std::pair<ControlId, std::uint16_t>>{
                      {-1, kPositionAspect},
                      {a, kTextAspect},
                      {label, kVisibleAspect | kTextAspect | kPositionAspect},
                      {list, kItemsAspect | kItemIndexAspect}}));
  seen.clear();
  f.model.TakeChanges(
      [&](ControlId control, std::uint16_t aspects) { seen.emplace_back(control, aspects); });
  EXPECT_TRUE(seen.empty());
}

// Results a listener is told of, and controls that are not.
constexpr ControlDesign kResultControls[] = {
    {.name = "EditIn", .kind = Kind::kEdit, .accessible_name = "U1", .announce_changes = true},
    {.name = "LabelStrom", .text = "I=1mA", .accessible_name = "Strom", .announce_changes = true},
    {.name = "LabelU2", .text = "1V", .accessible_name = "U2 erreicht", .announce_changes = true},
    {.name = "LabelLater",
     .text = "3",
     .visible = false,
     .accessible_name = "Später",
     .announce_changes = true},
    {.name = "LabelQuiet", .text = "0", .accessible_name = "Leise"},
    {.name = "EditStep", .kind = Kind::kEdit, .accessible_name = "R1", .announce_changes = true},
    {.name = "Radio", .kind = Kind::kRadioButton},
    {.name = "Spin", .kind = Kind::kSpinButton},
};

TEST(FormModel, AUserEventAnnouncesTheResultsItChangedOrShowed) {
  const FormDesign design = {
      .name = "Results", .failure = {"-?-", "keine Lösung"}, .controls = kResultControls};
  FormModel model(design, notation::DecimalSeparator(U','));
  const auto id = [&](std::string_view name) { return model.Id(name); };
  const auto show = [&](const std::string& value) {
    const bool failed = value == "x";
    model.SetText(id("LabelStrom"), failed ? "I=-?-" : "I=" + value + "mA");
    model.SetText(id("LabelU2"), failed ? "-?-" : value + "V");
    model.SetText(id("LabelQuiet"), value);
  };
  std::string range = "1 bis 2";
  model.AddSpokenSummary([&] { return Heard{.visible = true, .failed = false, .spoken = range}; });
  model.OnChange(id("EditIn"), [&] { show(model.Text(id("EditIn"))); });
  model.OnChange(id("EditStep"), [&] { show("7"); });
  model.OnUpClick(id("Spin"), [&] { model.SetText(id("EditStep"), "1K8"); });
  model.OnDownClick(id("Spin"), [&] {
    show("8");
    model.Announce("Ende der Reihe");
  });
  model.OnClick(id("Radio"), [&] { model.SetVisible(id("LabelLater"), true); });
  struct Case {
    const char* what;
    std::function<void()> event;
    const char* said;
  };
  const Case cases[] = {
      // Not the field typed in, not a result without announce_changes.
      {"typed 5", [&] { model.UserEdit(id("EditIn"), "5"); },
       "after a pause: Strom 5mA, U2 erreicht 5V"},
      {"typed 5 again", [&] { model.UserEdit(id("EditIn"), "5"); }, ""},
      // Failed results are said once.
      {"typed x", [&] { model.UserEdit(id("EditIn"), "x"); }, "after a pause: keine Lösung"},
      // A field the program set comes first.
      {"spin up", [&] { model.ClickUp(id("Spin")); }, "now: R1 1K8, Strom 7mA, U2 erreicht 7V"},
      // A radio button says every result shown, changed or not.
      {"shown", [&] { model.Click(id("Radio")); }, "now: Strom 7mA, U2 erreicht 7V, Später 3"},
      // A handler's own announcement wins.
      {"spin down", [&] { model.ClickDown(id("Spin")); }, "now: Ende der Reihe"},
      // A summary after the results, when it reads otherwise.
      {"range",
       [&] {
         range = "3 bis 4";
         model.UserEdit(id("EditIn"), "9");
       },
       "after a pause: Strom 9mA, U2 erreicht 9V, 3 bis 4"},
  };
  for (const Case& c : cases) {
    c.event();
    EXPECT_EQ(testing_support::TakenAnnouncement(model), c.said) << c.what;
    EXPECT_EQ(testing_support::TakenAnnouncement(model), "") << c.what;
  }
  EXPECT_EQ(model.SpokenText(id("LabelStrom")), "Strom 9mA");
  EXPECT_EQ(model.SpokenText(id("EditStep")), "R1 1K8");
  EXPECT_EQ(model.SpokenText(id("Radio")), "");
}

// An announcement the window holds and has not spoken yet is replaced by the
// next one, which therefore tells what both did: compared with what the
// listener heard last, not with the keystroke before.
TEST(FormModel, AnAnnouncementCoversEverythingSinceTheLastOneSpoken) {
  const FormDesign design = {
      .name = "Results", .failure = {"-?-", "keine Lösung"}, .controls = kResultControls};
  FormModel model(design, notation::DecimalSeparator(U','));
  const ControlId in = model.Id("EditIn");
  const ControlId strom = model.Id("LabelStrom");
  const ControlId u2 = model.Id("LabelU2");
  model.OnChange(in, [&] {
    const std::string& value = model.Text(in);
    model.SetText(strom, value == "x" ? "I=-?-" : "I=" + value + "mA");
    if (value != "5") model.SetText(u2, value == "x" ? "-?-" : value + "V");
  });
  const auto taken = [&] {
    const std::optional<FormModel::Announcement> said = model.TakeAnnouncement();
    return said ? said->text : std::string("none");
  };
  model.UserEdit(in, "x");
  EXPECT_EQ(taken(), "keine Lösung");
  model.AnnouncementSpoken();
  // Two keys before the pause: the second one's announcement replaces the
  // first, and still says U2, which only the first changed.
  model.UserEdit(in, "4");
  EXPECT_EQ(taken(), "Strom 4mA, U2 erreicht 4V");
  model.UserEdit(in, "5");
  EXPECT_EQ(taken(), "Strom 5mA, U2 erreicht 4V");
  // Back to what the listener heard: the held announcement is void.
  model.UserEdit(in, "x");
  EXPECT_EQ(taken(), "");
  // Nothing held, nothing new: no announcement at all.
  model.AnnouncementSpoken();
  model.UserEdit(in, "x");
  EXPECT_EQ(taken(), "none");
}

// What the listener heard is part of the state: a model set back to the
// state of a fresh one announces as the fresh one does, not what differs
// from what was said since.
TEST(FormModel, AStateSetAgainAnnouncesAsThen) {
  const FormDesign design = {
      .name = "Results", .failure = {"-?-", "keine Lösung"}, .controls = kResultControls};
  const auto bound = [](FormModel& model) {
    const ControlId in = model.Id("EditIn");
    model.OnChange(in, [&model, in] {
      model.SetText(model.Id("LabelStrom"), "I=" + model.Text(in) + "mA");
      model.SetText(model.Id("LabelU2"), model.Text(in) + "V");
    });
  };
  FormModel fresh(design, notation::DecimalSeparator(U','));
  FormModel used(design, notation::DecimalSeparator(U','));
  bound(fresh);
  bound(used);
  const FormModel::State start = used.CurrentState();
  used.UserEdit(used.Id("EditIn"), "4");
  EXPECT_EQ(testing_support::TakenAnnouncement(used), "after a pause: Strom 4mA, U2 erreicht 4V");
  used.AnnouncementSpoken();
  used.UserEdit(used.Id("EditIn"), "5");
  used.TakeAnnouncement();

  used.SetState(start);
  for (FormModel* model : {&used, &fresh}) model->UserEdit(model->Id("EditIn"), "4");
  EXPECT_EQ(testing_support::TakenAnnouncement(used), testing_support::TakenAnnouncement(fresh));
  EXPECT_EQ(testing_support::DescribeModel(used), testing_support::DescribeModel(fresh));
}

// A list's line as a listener hears it: the failure mark as its word.
TEST(FormModel, ListLinesAreSpokenWithTheFailureAsItsWord) {
  constexpr ControlDesign controls[] = {{.name = "List", .kind = Kind::kListBox}};
  const FormDesign design = {
      .name = "Memory", .failure = {"ERROR", "Fehler"}, .controls = controls};
  FormModel model(design, notation::DecimalSeparator(U','));
  model.SetItems(0, {"F1: 5", "F4: ERROR"});
  EXPECT_EQ(model.SpokenItem(0, 0), "F1: 5");
  EXPECT_EQ(model.SpokenItem(0, 1), "F4: Fehler");
  EXPECT_EQ(model.SpokenItem(0, 2), "");
}

// The state is a value: a copy of it brings back every aspect of every
// control and of the form, the changes the window had not taken then, and
// what the listener had heard, without raising any handler.
TEST(FormModel, AStateSetAgainIsTheModelAsItWas) {
  Fixture f;
  const ControlId a = f.Id("EditA");
  const ControlId label = f.Id("LabelC");
  const ControlId list = f.Id("List");
  const ControlId series = f.Id("Series");
  f.model.OnChange(a, [&] { f.log.push_back("change"); });
  f.model.SetItems(list, {"10R", "12R"}, 0);
  const FormModel::State state = f.model.CurrentState();
  const std::string before = testing_support::DescribeModel(f.model);

  f.model.SetText(a, "7");
  f.model.SetVisible(label, true);
  f.model.SetEnabled(label, false);
  f.model.Move(label, 5, 6);
  f.model.SetFontColor(label, kMaroon);
  f.model.SetChecked(f.Id("Radio2"));
  f.model.SetItems(list, {"1K"}, 0);
  f.model.SetItemIndex(series, 2);
  f.model.SetClientSize(300, 150);
  f.model.SetCaption("Other");
  f.model.TakeChanges([](ControlId, std::uint16_t) {});
  f.log.clear();

  f.model.SetState(state);
  EXPECT_TRUE(f.log.empty());  // no change handler for the edit's old text
  EXPECT_EQ(testing_support::DescribeModel(f.model), before);
  // The change of the list was pending when the state was taken.
  std::vector<std::pair<ControlId, std::uint16_t>> seen;
  f.model.TakeChanges(
      [&](ControlId control, std::uint16_t aspects) { seen.emplace_back(control, aspects); });
  EXPECT_EQ(
      seen,
      (std::vector<std::pair<ControlId, std::uint16_t>>{{list, kItemsAspect | kItemIndexAspect}}));
  // The handlers stay bound.
  f.model.UserEdit(a, "8");
  EXPECT_EQ(f.log, std::vector<std::string>{"change"});
}

TEST(FormModel, RefusesTheStateOfAnotherForm) {
  Fixture f;
  constexpr ControlDesign kOne[] = {{.name = "Only", .kind = Kind::kLabel}};
  const FormModel other({.name = "Other", .controls = kOne}, notation::DecimalSeparator(U'.'));
  EXPECT_THROW(f.model.SetState(other.CurrentState()), notation::ContractError);
}

// A sorted list holds its lines in ascending order from the design on; the
// selection stays on its line, equal lines keep their order.
TEST(FormModel, ASortedListSortsItsLinesAndKeepsTheSelectedOne) {
  Fixture f;
  const ControlId sorted = f.Id("Sorted");
  EXPECT_EQ(f.model.Items(sorted), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(f.model.ItemIndex(sorted), 1);
  const struct {
    std::vector<std::string> lines;
    int selected;
    std::vector<std::string> shown;
    int shown_selected;
  } cases[] = {
      {{"F9: 1", "F1: 4k7", "F10", "F2: \xC3\xA4"},
       0,
       {"F10", "F1: 4k7", "F2: \xC3\xA4", "F9: 1"},
       3},
      {{"F2: x", "F1: 2", "F2: x", "F1: 1"}, 2, {"F1: 1", "F1: 2", "F2: x", "F2: x"}, 3},
      {{"z", "y"}, -1, {"y", "z"}, -1},
      {{"z", "y"}, 5, {"y", "z"}, -1},
      {{}, 0, {}, -1},
  };
  for (const auto& c : cases) {
    f.model.SetItems(sorted, c.lines, c.selected);
    EXPECT_EQ(f.model.Items(sorted), c.shown) << c.selected;
    EXPECT_EQ(f.model.ItemIndex(sorted), c.shown_selected) << c.shown.size();
  }
  // Another list keeps the order it is given.
  f.model.SetItems(f.Id("List"), {"z", "y"}, 0);
  EXPECT_EQ(f.model.Items(f.Id("List")), (std::vector<std::string>{"z", "y"}));
}

TEST(FormModel, AutoSizeLabelsMeasureTheirText) {
  Fixture f;
  const ControlId label = f.Id("LabelC");
  f.model.SetText(label, "2,5\xC2\xB5V");
  EXPECT_EQ(f.model.Width(label), 30);  // 6 pixels a character by default
  f.model.SetTextWidth(FormModel::FixedPitch(7));
  EXPECT_EQ(f.model.Width(label), 35);
}

}  // namespace
}  // namespace formmodel
