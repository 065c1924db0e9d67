#include "calculator/calculator_design.h"

#include <algorithm>
#include <array>

#include "calculator/calculator_state.h"

namespace calculator {

namespace {

using formmodel::Font;
using formmodel::kClassicFont;

// "Wemblor", 43 blanks, the maker's web address: the address stands towards
// the right end of the title bar.
constexpr std::size_t kCaptionBlanks = 43;
constexpr std::size_t kCaptionLength =
    kApplicationTitle.size() + kCaptionBlanks + formmodel::kMakerWebAddress.size();
constexpr std::array<char, kCaptionLength> kCaption = [] {
  std::array<char, kCaptionLength> caption{};
  auto at = std::copy(kApplicationTitle.begin(), kApplicationTitle.end(), caption.begin());
  at = std::fill_n(at, kCaptionBlanks, ' ');
  std::copy(formmodel::kMakerWebAddress.begin(), formmodel::kMakerWebAddress.end(), at);
  return caption;
}();

constexpr formmodel::FormDesign kDesign = {
    .name = "FormRechner",
    .caption = std::string_view(kCaption.data(), kCaption.size()),
    .client_width = kClientWidth,
    .client_height = 720 - kFrameHeight,
    .background = formmodel::kWhite,
    .font = Font{.family = kClassicFont, .pixels = 11},
    // The caption's long run of blanks and the address, said after every
    // error box, would only keep the listener from the value.
    .accessible_name = kApplicationTitle,
    .failure = {kErrorText, kErrorSpoken},
    .controls = kWemblorControls,
};

}  // namespace

const formmodel::FormDesign& WemblorDesign() { return kDesign; }

}  // namespace calculator
