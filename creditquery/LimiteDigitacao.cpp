#include "creditquery/LimiteDigitacao.h"

#include <QLineEdit>

LimiteDigitacao::LimiteDigitacao(QLineEdit *edit, int limite)
    : QValidator(edit), limite_(limite), tamanhoAtual_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString &texto) { tamanhoAtual_ = texto.size(); });
}

QValidator::State LimiteDigitacao::validate(QString &texto, int &) const {
    return texto.size() <= limite_ || texto.size() <= tamanhoAtual_ ? Acceptable : Invalid;
}

void LimiteDigitacao::Aplica(QLineEdit *edit, int limite) {
    edit->setValidator(new LimiteDigitacao(edit, limite));
}
