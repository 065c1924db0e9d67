#pragma once

#include <QColor>

namespace forms {

// The classic named colours of the window designs.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kSilver(192, 192, 192);

}  // namespace forms
