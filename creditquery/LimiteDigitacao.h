#pragma once
// Typing limit of an edit: the user cannot make its text longer than the limit, while a text
// the program puts in may be longer (and can still be shortened by the user).

#include <QValidator>

class QLineEdit;

class LimiteDigitacao : public QValidator {
    Q_OBJECT
public:
    LimiteDigitacao(QLineEdit *edit, int limite);
    State validate(QString &texto, int &posicao) const override;

    // Puts the limit on the edit.
    static void Aplica(QLineEdit *edit, int limite);

private:
    int limite_;
    qsizetype tamanhoAtual_ = 0;
};
