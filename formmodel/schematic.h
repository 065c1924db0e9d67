#pragma once

#include <string_view>

#include "formmodel/design.h"

// The symbols of a circuit drawing, alike in the windows that draw one.
namespace formmodel::schematic {

// A piece of wire: a filled rectangle, black on a light desktop. It lies on
// the desktop's colour: in the desktop's text colour, it stays visible under a
// dark theme too.
constexpr ControlDesign Wire(std::string_view name, int left, int top, int width, int height) {
  return {.name = name,
          .kind = Kind::kRectangle,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .background = kWindowText,
          .pen_color = kWindowText};
}

// A resistor, 25 x 65: white with a black outline 3 pixels wide.
constexpr ControlDesign Resistor(std::string_view name, int left, int top) {
  return {.name = name,
          .kind = Kind::kRectangle,
          .left = left,
          .top = top,
          .width = 25,
          .height = 65,
          .background = kWhite,
          .pen_color = kBlack,
          .pen_width = 3};
}

// A junction, 12 x 12: a maroon dot without outline.
constexpr ControlDesign Junction(std::string_view name, int left, int top) {
  return {.name = name,
          .kind = Kind::kCircle,
          .left = left,
          .top = top,
          .width = 12,
          .height = 12,
          .background = kMaroon,
          .pen_width = 0};
}

}  // namespace formmodel::schematic
