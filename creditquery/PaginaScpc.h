#pragma once
// The bureau's page in the embedded browser. Its console messages are dropped (they would be
// logged with the page's address, which carries the account password), and its alert,
// confirm and prompt open a box of ours: titled with the program's caption, never with the
// page's address; in Portuguese; at most CaixasPorCarga of them per page load (the rest are
// answered as cancelled without a box); Esc or "Sair" in the box end the program.

#include <QWebEnginePage>

class QWebEngineProfile;

class PaginaScpc : public QWebEnginePage {
    Q_OBJECT
public:
    static constexpr int CaixasPorCarga = 3;

    // The boxes open over `janela`.
    PaginaScpc(QWebEngineProfile *perfil, QWidget *janela);

signals:
    // "Sair" or Esc in one of the page's boxes: the program is to end (connect queued: the
    // page is still answering the box).
    void SairPedido();

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                  const QString &) override {}
    void javaScriptAlert(const QUrl &origem, const QString &mensagem) override;
    bool javaScriptConfirm(const QUrl &origem, const QString &mensagem) override;
    bool javaScriptPrompt(const QUrl &origem, const QString &mensagem, const QString &inicial,
                          QString *resposta) override;

private:
    enum class Resposta { Ok, Cancelar, Sair };
    // Shows the box (with "Cancelar" when asked, and a line of text when `texto` is given).
    Resposta Caixa(const QString &mensagem, bool comCancelar, QString *texto);

    QWidget *janela_;
    int caixas_ = 0;
    bool saindo_ = false;
};
