/*
 * Builds the label with its gradient background; the style sheet selects it by objectName, so the
 * name and the selector must change together.
 */
#include "payroll/movements/FaixaTitulo.h"

#include <QLabel>

QLabel *CriaFaixaTitulo(QWidget *janela, const QString &titulo, int altura) {
  auto *faixa = new QLabel(titulo, janela);
  faixa->setObjectName(QStringLiteral("LbTitulo"));
  faixa->setFixedHeight(altura);
  faixa->setIndent(10);
  faixa->setStyleSheet(QStringLiteral(
      "QLabel#LbTitulo { color: white; font-weight: bold; font-size: 11pt;"
      " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1c4f8c, stop:1 #6f9fd8); }"));
  return faixa;
}
