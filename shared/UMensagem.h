#pragma once
// TFMensagem: the timed alert. A short warning in large red letters under "Atenção" that
// closes by itself three seconds after it is shown, or at Esc. Created once and reused.
// The payroll program shows the text in lines of 20 characters (at most three); crivex
// shows it whole, wrapped at word boundaries, in its own look.

#include "platform/forms/Form.h"
#include "shared/Sistema.h"

class QLabel;
class QPlainTextEdit;
class QTimer;

// The payroll program's line breaking: up to 20 characters on one line; longer texts as
// characters 1-20, CR, 21-40, CR, then 41-60 when longer than 40. The rest is not shown.
QString QuebraTextoAlerta(const QString &texto);

class TFMensagem : public zforms::Form {
    Q_OBJECT
public:
    explicit TFMensagem(TSistema sistema = Sistema(), QWidget *parent = nullptr);

    // Sets the text and shows the window modally; returns when it has closed.
    void Exibe(const QString &texto);
    // The alert text as set (line breaks as CR in the payroll look).
    QString Texto() const { return texto_; }
    void SetTexto(const QString &texto);

    QLabel *Label2 = nullptr;          // "Atenção"
    QLabel *LbMsg = nullptr;           // payroll look: the alert text
    QPlainTextEdit *MemoMsg = nullptr; // crivex look: the alert text
    QLabel *Label1 = nullptr;          // "Esc para fechar a mensagem ou aguarde 3 seg"
    QLabel *LbSair = nullptr;          // crivex look: "Sair-esc"
    QTimer *Timer1 = nullptr;

protected:
    void FormShow() override;
    void FormKeyDown(int &key, Qt::KeyboardModifiers shift) override;
    void FormClose(zforms::CloseAction &action) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Timer1Timer();
    void montaFolha();
    void montaCrivex();

    TSistema sistema_;
    QString texto_;
};

// The one alert window of the program: created on first use, kept until the end.
TFMensagem *CriaFMensagem();
extern TFMensagem *FMensagem;

// The timed alert: three seconds or Esc. The payroll program beeps first.
void ExibeMensagem(const QString &texto);
