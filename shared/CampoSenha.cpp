#include "shared/CampoSenha.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

// The widget's style but for the password character.
class EstiloAsterisco : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MostraSenhaComAsteriscos(QLineEdit *campo) {
    campo->setEchoMode(QLineEdit::Password);
    auto *estilo = new EstiloAsterisco();
    estilo->setParent(campo);
    campo->setStyle(estilo);
}
