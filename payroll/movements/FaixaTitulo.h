#pragma once
// The picture band across the top of the movement screens, carrying the window's title.

class QLabel;
class QString;
class QWidget;

// A band of the given height with the title in white; its objectName is "LbTitulo".
QLabel *CriaFaixaTitulo(QWidget *janela, const QString &titulo, int altura = 30);
