#include "creditquery/PaginaScpc.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString TituloCaixas = QStringLiteral("CONSULTA SCPC");

} // namespace

PaginaScpc::PaginaScpc(QWebEngineProfile *perfil, QWidget *janela)
    : QWebEnginePage(perfil, janela), janela_(janela) {
    connect(this, &QWebEnginePage::loadStarted, this, [this] { caixas_ = 0; });
}

PaginaScpc::Resposta PaginaScpc::Caixa(const QString &mensagem, bool comCancelar, QString *texto) {
    if (saindo_ || caixas_ >= CaixasPorCarga)
        return Resposta::Cancelar;
    ++caixas_;

    QDialog caixa(janela_);
    caixa.setObjectName(QStringLiteral("CaixaPagina"));
    caixa.setWindowTitle(TituloCaixas);
    auto *layout = new QVBoxLayout(&caixa);
    auto *rotulo = new QLabel(&caixa);
    rotulo->setTextFormat(Qt::PlainText); // the page's text, never its markup
    rotulo->setText(mensagem);
    rotulo->setWordWrap(true);
    layout->addWidget(rotulo);
    QLineEdit *campo = nullptr;
    if (texto) {
        campo = new QLineEdit(*texto, &caixa);
        layout->addWidget(campo);
    }
    auto *botoes = new QDialogButtonBox(&caixa);
    QPushButton *ok = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton *cancelar = nullptr;
    if (comCancelar)
        cancelar = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::ActionRole);
    QPushButton *sair = botoes->addButton(QStringLiteral("Sair"), QDialogButtonBox::RejectRole);
    layout->addWidget(botoes);
    connect(ok, &QPushButton::clicked, &caixa, &QDialog::accept);
    if (cancelar)
        connect(cancelar, &QPushButton::clicked, &caixa, [&caixa] { caixa.done(2); });
    connect(sair, &QPushButton::clicked, &caixa, &QDialog::reject);

    // Esc and closing the box are "Sair" (QDialog::reject).
    const int escolha = caixa.exec();
    if (escolha == QDialog::Rejected) {
        saindo_ = true;
        emit SairPedido();
        return Resposta::Sair;
    }
    if (escolha != QDialog::Accepted)
        return Resposta::Cancelar;
    if (campo)
        *texto = campo->text();
    return Resposta::Ok;
}

void PaginaScpc::javaScriptAlert(const QUrl &, const QString &mensagem) {
    Caixa(mensagem, false, nullptr);
}

bool PaginaScpc::javaScriptConfirm(const QUrl &, const QString &mensagem) {
    return Caixa(mensagem, true, nullptr) == Resposta::Ok;
}

bool PaginaScpc::javaScriptPrompt(const QUrl &, const QString &mensagem, const QString &inicial,
                                  QString *resposta) {
    QString texto = inicial;
    if (Caixa(mensagem, true, &texto) != Resposta::Ok)
        return false;
    *resposta = texto;
    return true;
}
