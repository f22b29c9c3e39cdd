#pragma once
// TFPRincipal: the main window of remivo. Its menu and its shortcut bar open the screens of
// the program, each as a new modal window on the data module the main window was given.

#include <QMainWindow>

namespace Ui {
class TFPRincipal;
}

class QAction;
class QLabel;
class TDm;

class TFPRincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFPRincipal(TDm &dm, QWidget *parent = nullptr);
    ~TFPRincipal() override;

    // A new addition ("A") or discount ("D"): movement types of that kind, a new movement row
    // of that kind, and the movement entry screen.
    void NovoMovimento(const QString &Tipo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window is white under its central panel and status bar (painted here: a style
    // sheet would send every widget and menu of the window through the style sheet engine).
    void paintEvent(QPaintEvent *event) override;

private:
    // Every menu entry meets its screen here.
    void LigaTelas();
    // The picture and the label under it act as the menu entry.
    void LigaAtalho(QLabel *imagem, QLabel *rotulo, QAction *entrada);

    Ui::TFPRincipal *ui;
    TDm &dm_;
};

extern TFPRincipal *FPRincipal;
