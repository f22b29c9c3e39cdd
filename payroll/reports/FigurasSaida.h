#pragma once
// The pictures of the three outputs of the report screens, drawn in the suite's blues: a
// screen (preview), a printer, and a gear (the designer). Square, `lado` pixels.

#include <QPixmap>

QPixmap FiguraVideo(int lado);
QPixmap FiguraImpressora(int lado);
QPixmap FiguraConfigurar(int lado);
