/*
 * Sets the divider tool's application title, and builds its window from the core's model before
 * running the core's start-up handler.
 */
#include "divider/window/form_doruvovovavorar.h"

#include <QString>

#include "forms/application.h"

namespace divider {

void SetUpApplication() { forms::SetApplicationTitle(QString::fromLatin1(kApplicationTitle)); }

TFormDoruvovovavorar::TFormDoruvovovavorar(notation::DecimalSeparator separator)
    : core_(separator) {
  Build(core_.Model());
  // FormCreate runs only after Build, so it writes into a window that is already built.
  RunEvent([this] { core_.FormCreate(); });
}

}  // namespace divider
