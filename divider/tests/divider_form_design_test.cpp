/*
 * Tests the static design of the Doruvovovavorar window and its mode layout table. They check that
 * the design passes the shared design checks, the window's size and font, and the design texts as
 * a model shows them under different decimal separators. They also check which control each of the
 * five modes shows and the design positions of the tolerance group. Control finds a control's
 * design by name, and NameOf maps a typed control back to its design name so the layout table can
 * be checked against names.
 */
#include "divider/divider_form_design.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formmodel/design_checks.h"
#include "formmodel/form_model.h"
#include "notation/errors.h"
#include "notation/number_text.h"

namespace divider {
namespace {

// The cases show the design texts under a comma, a full stop and one other separator.
const notation::DecimalSeparator kComma(U',');
const notation::DecimalSeparator kDot(U'.');

// Linear search by name over the design's controls. An unknown name throws std::invalid_argument
// carrying that name, so a misspelt name stops the test instead of reading some other control.
const formmodel::ControlDesign& Control(std::string_view name) {
  for (const formmodel::ControlDesign& control : DoruvovovavorarDesign().controls) {
    if (control.name == name) return control;
  }
  throw std::invalid_argument(std::string(name));
}

// Takes the control's Index() as a position in the design's control list and returns the name
// stored there.
std::string_view NameOf(formmodel::AnyControl<DoruvovovavorarTable> control) {
  return DoruvovovavorarDesign().controls[static_cast<std::size_t>(control.Index())].name;
}

TEST(DoruvovovavorarDesign, TheDesignIsSound) {
  // Comparing with an empty vector makes a failure print every problem DesignProblems reports.
  EXPECT_EQ(formmodel::DesignProblems(DoruvovovavorarDesign()), std::vector<std::string>{});
}

TEST(DoruvovovavorarDesign, TheWindow) {
  const formmodel::FormDesign& design = DoruvovovavorarDesign();
  EXPECT_EQ(design.caption, "Doruvovovavorar");
  EXPECT_EQ(design.client_width, 795);
  EXPECT_EQ(design.client_height, 388);
  EXPECT_FALSE(design.sizeable);
  EXPECT_TRUE(design.centred);
  EXPECT_EQ(design.font.family, "MS Sans Serif");
  EXPECT_EQ(design.font.pixels, 11);
}

// The numbers of the design texts take the locale's separator, so that the
// first calculation can read them.
TEST(DoruvovovavorarDesign, DesignTextsUseTheLocalesSeparator) {
  const struct {
    const char* control;
    notation::DecimalSeparator separator;
    const char* text;
  } cases[] = {
      {"EditU1", kComma, "5,0"},
      {"EditU2", kDot, "2.0"},
      {"EditStromMin", notation::DecimalSeparator(U'٫'), "0٫1"},
      {"EditStromMax", kDot, "5"},
      {"EditR1", kDot, "1K5"},
      {"EditToleranz", kDot, "1"},
      {"LabelStrom", kDot, "I=1.666666mA"},
      {"LabelU2min", kDot, "2.5"},
      // No placeholder reads as a result before a mode writes it.
      {"LabelR1", kComma, "-?-"},
      {"LabelR2", kComma, "-?-"},
      {"LabelAbweichung", kComma, "-?-"},
      {"LabelR1Watt", kComma, "1W"},
      {"Label3Punkte", kComma, ". . ."},
      {"Label17", kDot, "R1, R2"},  // a caption, no number
  };
  for (const auto& c : cases) {
    // Each case builds a fresh model with its own separator, so no text written under one
    // separator carries over to the next case.
    const formmodel::FormModel model(DoruvovovavorarDesign(), c.separator);
    EXPECT_EQ(model.Text(model.Id(c.control)), c.text) << c.control;
  }
}

// Each quantity shows its edit where it is given and its red label where it
// is sought; a resistor spin button goes with its edit.
TEST(ModeLayout, ShowsEitherTheEditOrTheResult) {
  // Modes are numbered 1 to 5, so the flag is read at mode - 1. A control missing from the table
  // records a failure and counts as hidden.
  const auto visible = [](std::string_view control, int mode) {
    for (const ModeLayoutRow& row : ModeLayoutTable()) {
      if (NameOf(row.control) == control) return row.visible[static_cast<std::size_t>(mode - 1)];
    }
    ADD_FAILURE() << control << " is not in the layout";
    return false;
  };
  // Index 0 is empty so that given[mode] lines up with the mode number. For example, mode 3 takes
  // "U1 U2 R1", so EditR2 is hidden and LabelR2 is shown.
  const char* const given[] = {"", "U1 R1 R2", "U1 U2", "U1 U2 R1", "U1 U2 R2", "U2 R1 R2"};
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string g = given[mode];
    EXPECT_EQ(visible("EditU1", mode), g.find("U1") != std::string::npos);
    EXPECT_EQ(visible("EditU2", mode), g.find("U2") != std::string::npos);
    EXPECT_EQ(visible("EditR1", mode), g.find("R1") != std::string::npos);
    EXPECT_EQ(visible("EditR2", mode), g.find("R2") != std::string::npos);
    EXPECT_NE(visible("EditU1", mode), visible("LabelU1ist", mode));
    EXPECT_NE(visible("EditR1", mode), visible("LabelR1", mode));
    EXPECT_NE(visible("EditR2", mode), visible("LabelR2", mode));
    EXPECT_EQ(visible("EditU1", mode), visible("LabelU1V", mode));
    EXPECT_EQ(visible("EditU2", mode), visible("LabelU2V", mode));
    EXPECT_EQ(visible("EditR1", mode), visible("SpinButtonR1", mode));
    EXPECT_EQ(visible("EditR2", mode), visible("SpinButtonR2", mode));
    EXPECT_EQ(visible("PanelCurrentRange", mode), mode == 2);
    EXPECT_EQ(visible("SpinButtonStrom", mode), mode == 2);
    EXPECT_EQ(visible("LabelAbweichung", mode), mode >= 2 && mode <= 4);
    EXPECT_EQ(visible("LabelU2ist", mode), mode != 5);
    // Modes 1 and 5 place LabelU2ist at top 240 and the other modes at 264. Any mode outside 1 to
    // 5 throws ContractError, as the next two lines check.
    EXPECT_EQ(LabelU2istTop(mode), mode == 1 || mode == 5 ? 240 : 264);
  }
  EXPECT_THROW(LabelU2istTop(0), notation::ContractError);
  EXPECT_THROW(LabelU2istTop(6), notation::ContractError);
}

TEST(ModeLayout, NamesControlsOfTheDesignOnce) {
  std::set<formmodel::ControlId> controls;
  for (const ModeLayoutRow& row : ModeLayoutTable()) {
    // insert returns false when a second row has the same index, and the message names the control
    // that appears twice.
    EXPECT_TRUE(controls.insert(row.control.Index()).second) << NameOf(row.control) << " twice";
  }
  // LabelU2ist stands where it stands in mode 2 until the first layout.
  EXPECT_EQ(Control("LabelU2ist").top, LabelU2istTop(2));
}

// The design lefts of the tolerance group, from which its layout starts.
TEST(DoruvovovavorarDesign, ToleranceLabelsStartAtTheirDesignLefts) {
  const struct {
    const char* control;
    int left;
    int top;
  } cases[] = {{"LabelU2min", 48, 60},
               {"LabelU2max", 80, 60},
               {"LabelU2Delta", 64, 76},
               {"Label3Punkte", 66, 52},
               {"LabelDeltaProzent", 65, 90}};
  // Each label must sit inside GroupBoxToleranz at exactly its design left and top.
  for (const auto& c : cases) {
    EXPECT_EQ(Control(c.control).parent, "GroupBoxToleranz") << c.control;
    EXPECT_EQ(Control(c.control).left, c.left) << c.control;
    EXPECT_EQ(Control(c.control).top, c.top) << c.control;
  }
}

}  // namespace
}  // namespace divider
