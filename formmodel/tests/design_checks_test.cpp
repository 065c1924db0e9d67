/*
 * Runs DesignProblems on two designs: one that keeps every rule and yields an empty list, and one
 * with a fault in each control, which yields one message per fault. The messages follow the order
 * of the controls, then come the form-wide checks on Tab places and focus.
 */
#include "formmodel/design_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace formmodel {
namespace {

TEST(DesignProblems, ASoundDesignHasNone) {
  // Edit fits inside Box (5 + 90 = 95 of 100, 20 + 21 = 41 of 50), and Series selects index 1 of
  // its two items. Tab places 1 and 2 run without a gap. The label's long text counts as no fault,
  // as the empty result shows.
  constexpr ControlDesign controls[] = {
      {.name = "Box", .kind = Kind::kGroupBox, .left = 10, .top = 10, .width = 100, .height = 50},
      {.name = "Edit",
       .kind = Kind::kEdit,
       .parent = "Box",
       .left = 5,
       .top = 20,
       .width = 90,
       .height = 21,
       .tab_order = 2},
      {.name = "Label",
       .left = 150,
       .top = 80,
       .text = "a long text grows to the right",
       .label_for = "Series"},
      {.name = "Series",
       .kind = Kind::kRadioGroup,
       .left = 120,
       .top = 0,
       .width = 60,
       .height = 60,
       .items = "E6\nE12",
       .item_index = 1,
       .tab_order = 1},
  };
  const FormDesign design{
      .client_width = 200, .client_height = 100, .focused = "Edit", .controls = controls};
  EXPECT_EQ(DesignProblems(design), std::vector<std::string>{});
}

TEST(DesignProblems, NamesEachFault) {
  // Wide reaches 95 + 10 = 105, past Box's width of 100. Label at left 200 counts as outside a
  // form 200 wide. The Tab places 1 and 3 leave a gap. Series selects index 1 of only one item.
  constexpr ControlDesign controls[] = {
      {.name = "Edit", .kind = Kind::kEdit, .parent = "Box", .width = 10, .height = 21},
      {.name = "Box", .kind = Kind::kGroupBox, .width = 100, .height = 50, .tab_order = 1},
      {.name = "Box", .kind = Kind::kPanel, .width = 10, .height = 10, .tab_order = 3},
      {.name = "Wide", .kind = Kind::kEdit, .parent = "Box", .left = 95, .width = 10, .height = 21},
      {.name = "Label", .left = 200, .top = 5},
      {.name = "Inner", .kind = Kind::kEdit, .parent = "Label"},
      {.name = "Series", .kind = Kind::kRadioGroup, .items = "E6", .item_index = 1},
      {.name = "Caption", .text = "U1", .label_for = "EditU1"},
      {.name = "Frame", .kind = Kind::kPanel, .width = 10, .height = 10, .label_for = "Edit"},
  };
  const FormDesign design{
      .client_width = 200, .client_height = 100, .focused = "Nothing", .controls = controls};
  // Edit names Box before any Box is declared, so it draws the ordering message rather than the
  // outside one.
  EXPECT_EQ(DesignProblems(design), (std::vector<std::string>{
                                        "Edit lies in Box, which does not come before it",
                                        "Box is named twice",
                                        "Wide lies outside Box",
                                        "Label lies outside Form",
                                        "Inner lies in Label, which holds no controls",
                                        "Series selects an item it does not have",
                                        "Caption labels EditU1, which does not exist",
                                        "Frame labels Edit but is no label",
                                        "the Tab places are not 1 to 2",
                                        "the focused control Nothing does not exist",
                                    }));
}

}  // namespace
}  // namespace formmodel
