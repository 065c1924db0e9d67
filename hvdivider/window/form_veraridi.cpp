/*
 * Builds the window's controls from the core's model, then runs the core's first computation.
 */
#include "hvdivider/window/form_veraridi.h"

namespace hvdivider {

TFormVeRaridi::TFormVeRaridi(notation::DecimalSeparator separator) : core_(separator) {
  Build(core_.Model());
  RunEvent([this] { core_.FormCreate(); });
}

}  // namespace hvdivider
