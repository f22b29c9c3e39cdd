#include "creditquery/UConf.h"

#include "creditquery/ConfigScpc.h"
#include "creditquery/LimiteDigitacao.h"
#include "shared/CampoSenha.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TFConf *FConf = nullptr;

TFConf::TFConf(QWidget *parent) : zforms::Form(parent) {
    setObjectName(QStringLiteral("FConf"));
    setWindowTitle(QStringLiteral("Configurações"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    SetCentred(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(192, 107);

    auto campo = [this](const QString &nome, const QString &rotulo, int x) {
        auto *lb = new QLabel(rotulo, this);
        lb->setObjectName(QStringLiteral("Lb") + nome);
        lb->move(x, 10);
        auto *ed = new QLineEdit(this);
        ed->setObjectName(nome);
        ed->setGeometry(x, 27, 80, 21);
        LimiteDigitacao::Aplica(ed, 8);
        lb->setBuddy(ed);
        return ed;
    };
    Codigo = campo(QStringLiteral("Codigo"), QStringLiteral("Código:"), 10);
    Senha = campo(QStringLiteral("Senha"), QStringLiteral("Senha:"), 102);
    MostraSenhaComAsteriscos(Senha);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                              QStringLiteral("Salvar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(10, 66, 80, 27);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(102, 66, 80, 27);
    connect(BitBtn1, &QPushButton::clicked, this, &TFConf::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFConf::BitBtn2Click);

    // The fields in the order they are seen: the code has the focus when the dialog opens.
    setTabOrder(Codigo, Senha);
    setTabOrder(Senha, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

TFConf::~TFConf() {
    if (FConf == this)
        FConf = nullptr;
}

void TFConf::FormShow() {
    const CredenciaisScpc credenciais = LeCredenciaisScpc();
    Codigo->setText(credenciais.Codigo);
    Senha->setText(credenciais.Senha);
    Codigo->setFocus();
    Codigo->selectAll();
}

void TFConf::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        key = 0;
        BitBtn2Click();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter saves, as "Salvar" does; on the "Cancelar" button it cancels.
        key = 0;
        if (focusWidget() == BitBtn2)
            BitBtn2Click();
        else
            BitBtn1Click();
    }
}

void TFConf::BitBtn1Click() {
    GravaCredenciaisScpc({Codigo->text(), Senha->text()});
    SetModalResult(zforms::mrOk);
}

void TFConf::BitBtn2Click() { SetModalResult(zforms::mrCancel); }
