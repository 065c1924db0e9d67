#include "formmodel/design_colors.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "notation/errors.h"

namespace formmodel {
namespace {

// Labels on every kind of ground: their own colour, the form's, panels with
// and without a colour, group boxes (which have none) in either.
constexpr ControlDesign kControls[] = {
    {.name = "OnYellow", .background = kYellow},
    {.name = "OnForm"},
    {.name = "FacePanel", .kind = Kind::kPanel, .background = kButtonFace},
    {.name = "InFacePanel", .parent = "FacePanel"},
    {.name = "PlainPanel", .kind = Kind::kPanel},
    {.name = "InPlainPanel", .parent = "PlainPanel"},
    {.name = "WhitePanel", .kind = Kind::kPanel, .background = kWhite},
    {.name = "BoxInWhite", .kind = Kind::kGroupBox, .parent = "WhitePanel"},
    {.name = "InBoxInWhite", .parent = "BoxInWhite"},
    {.name = "OwnInBoxInWhite", .parent = "BoxInWhite", .background = kSilver},
    {.name = "BoxOnForm", .kind = Kind::kGroupBox},
    {.name = "InBoxOnForm", .parent = "BoxOnForm"},
};

ControlId IdOf(std::string_view name) {
  for (ControlId id = 0; id < static_cast<ControlId>(std::size(kControls)); ++id) {
    if (kControls[id].name == name) return id;
  }
  ADD_FAILURE() << "no control " << name;
  return 0;
}

TEST(BackgroundBehind, TheNearestColourOfTheLabelItsPanelOrTheForm) {
  struct Case {
    Color form;
    std::string_view control;
    Color behind;
  };
  const Case cases[] = {
      {kWhite, "OnYellow", kYellow},
      {kWhite, "OnForm", kWhite},
      {kButtonFace, "OnForm", kButtonFace},
      // A form that names no colour shows the desktop's.
      {kDefaultColor, "OnForm", kButtonFace},
      {kWhite, "InFacePanel", kButtonFace},
      {kWhite, "InPlainPanel", kButtonFace},
      {kButtonFace, "InBoxInWhite", kWhite},
      {kButtonFace, "OwnInBoxInWhite", kSilver},
      {kWhite, "InBoxOnForm", kWhite},
      {kButtonFace, "InBoxOnForm", kButtonFace},
      // Containers have their own or their parent's.
      {kWhite, "WhitePanel", kWhite},
      {kButtonFace, "BoxInWhite", kWhite},
  };
  for (const Case& c : cases) {
    const FormDesign form{.background = c.form, .controls = kControls};
    EXPECT_EQ(BackgroundBehind(form, IdOf(c.control)), c.behind)
        << c.control << " on a form of " << std::hex << c.form;
  }
}

TEST(BackgroundBehind, AnIdOutsideTheFormBreaksTheContract) {
  const FormDesign form{.controls = kControls};
  EXPECT_THROW(BackgroundBehind(form, -1), notation::ContractError);
  EXPECT_THROW(BackgroundBehind(form, static_cast<ControlId>(std::size(kControls))),
               notation::ContractError);
}

TEST(TextColorOn, TheDesktopsTextOnlyOnTheDesktopsColour) {
  struct Case {
    Color font;
    Color background;
    Color text;
  };
  const Case cases[] = {
      // The design's "system text colour" on colours of its own: black.
      {kDefaultColor, kYellow, kBlack},
      {kDefaultColor, 0xF0F0F0, kBlack},
      {kDefaultColor, kWhite, kBlack},
      // On the desktop's colour it follows the desktop.
      {kDefaultColor, kButtonFace, kDefaultColor},
      // A colour of its own stays, on any ground.
      {kRed, kWhite, kRed},
      {kRed, kButtonFace, kRed},
      {kSilver, kButtonFace, kSilver},
      {0xA0A0A0, kWhite, 0xA0A0A0},
      {kBlue, kWhite, kBlue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextColorOn(c.font, c.background), c.text)
        << std::hex << c.font << " on " << c.background;
  }
}

}  // namespace
}  // namespace formmodel
