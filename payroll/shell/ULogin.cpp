/*
 * Asks for user and password, and makes the decision in its close query. Enter in the user field
 * looks the name up and moves to the password; Enter there just calls Close, and FormCloseQuery
 * lets the window go only if LoginValido accepts or BtnSairClick has set saindo_. The steps share
 * dm_.QUsuarioLogado, opened with empty arguments for the user list and with a login for one user,
 * so LoginValido reopens it by login before reading its fields. The modal result is mrOk after a
 * good login and mrAbort after a confirmed exit.
 */
#include "payroll/shell/ULogin.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/shell/Recursos.h"
#include "platform/db/Win1252.h"
#include "platform/forms/Application.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MessageBox.h"
#include "shared/CampoSenha.h"
#include "ui_ULogin.h"

#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QValidator>

namespace s = zelvora::schema;
namespace Usuario = s::SPUSUARIOLOGADO;

TFLogin *FLogin = nullptr;

namespace {

// Letters become upper case as they are typed.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and never rejects it. Each character maps to one character, so
    // the cursor position stays valid. The password field uses it too, so typed passwords are
    // compared in upper case.
    State validate(QString &input, int &) const override {
        for (QChar &c : input)
            c = c.toUpper();
        return Acceptable;
    }
};

const QString AjudaLogin = QStringLiteral("Digite o usuário e pressione enter");
const QString AjudaSenha = QStringLiteral("Digite a senha e pressione enter");
const QString UsuarioNaoCadastrado = QStringLiteral("Usuário não cadastrado");

} // namespace

TFLogin::TFLogin(TDm &dm, QWidget *parent) : zforms::Form(parent), ui(new Ui::TFLogin), dm_(dm) {
    RegistraRecursosShell();
    ui->setupUi(this);
    setObjectName(QStringLiteral("FLogin"));
    SetBorderless(true);
    SetCentred(true);
    SetAlphaBlend(235);
    SetDefaultCloseAction(zforms::CloseAction::Free);
    setAttribute(Qt::WA_StyledBackground);

    auto *maiusculas = new Maiusculas(this);
    ui->EdLogin->setValidator(maiusculas);
    ui->EdSenha->setValidator(maiusculas);
    MostraSenhaComAsteriscos(ui->EdSenha);
    ui->EdLogin->installEventFilter(this);
    ui->EdSenha->installEventFilter(this);
    connect(ui->BtnSair, &QPushButton::clicked, this, &TFLogin::BtnSairClick);

    dm_.AbreUsuarioLogado(QString(), QString());
    dm_.QUsuarioLogado.FetchAll();
}

TFLogin::~TFLogin() {
    delete ui;
    // The window frees itself on closing; clearing the global lets the delete FLogin at shutdown
    // meet a null pointer.
    if (FLogin == this)
        FLogin = nullptr;
}

// Turns a typed password into its stored form: each Windows-1252 byte is moved up by the user
// code, wrapping at 256. With code 3, "ABC" becomes "DEF".
QString TFLogin::SenhaArmazenada(const QString &senha, int codUsuario) {
    QByteArray bytes = zdb::win1252::encode(senha, QStringLiteral("Senha"));
    // In C++ -1 % 256 is -1, so 256 is added and the remainder taken again: code -1 gives 255 and
    // 258 gives 2.
    const int desvio = ((codUsuario % 256) + 256) % 256;
    for (char &b : bytes)
        b = char((static_cast<unsigned char>(b) + desvio) % 256);
    return zdb::win1252::decode(bytes);
}

void TFLogin::FormShow() {
    ui->EdLogin->setFocus();
    // Opens growing from its centre.
    const QRect final = geometry();
    auto *abre = new QPropertyAnimation(this, "geometry", this);
    abre->setDuration(150);
    abre->setStartValue(QRect(final.center(), QSize(1, 1)));
    abre->setEndValue(final);
    abre->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFLogin::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_F5:
        dm_.AbreUsuarioLogado(QString(), QString());
        break;
    case Qt::Key_Escape:
        key = 0;
        BtnSairClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == ui->EdLogin) {
            key = 0;
            EdLoginKeyPressEnter();
        } else if (focusWidget() == ui->EdSenha) {
            key = 0;
            EdSenhaKeyPressEnter();
        }
        break;
    default:
        break;
    }
}

bool TFLogin::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ui->EdLogin)
            EdLoginEnter();
        else if (watched == ui->EdSenha)
            EdSenhaEnter();
    }
    return zforms::Form::eventFilter(watched, event);
}

void TFLogin::EdLoginEnter() { MostraAjuda(AjudaLogin); }

void TFLogin::EdSenhaEnter() { MostraAjuda(AjudaSenha); }

// With an empty user list there is nothing to look up, so the focus simply moves on to the
// password.
void TFLogin::EdLoginKeyPressEnter() {
    zforms::Hourglass ampulheta;
    dm_.AbreUsuarioLogado(QString(), QString());
    if (dm_.QUsuarioLogado.IsEmpty()) {
        ui->EdSenha->setFocus();
        return;
    }
    dm_.AbreUsuarioLogado(ui->EdLogin->text(), Usuario::LOGIN);
    if (dm_.QUsuarioLogado.IsEmpty())
        VoltaAoLogin();
    else
        ui->EdSenha->setFocus();
}

void TFLogin::EdSenhaKeyPressEnter() { Close(); }

void TFLogin::BtnSairClick() {
    if (zforms::MessageBox(QStringLiteral("Atenção"), QStringLiteral("Sair do sistema?"),
                           zforms::MsgIcon::Question, zforms::Yes | zforms::No) != zforms::Yes)
        return;
    // Set before the window closes, so that FormCloseQuery skips the login check.
    saindo_ = true;
    SetModalResult(zforms::mrAbort);
    if (!IsModal())
        Close();
}

bool TFLogin::FormCloseQuery() {
    if (saindo_)
        return true;
    try {
        return LoginValido();
    } catch (const std::exception &erro) {
        // An error during the check counts as a refusal: the window stays open for another try.
        zforms::Application::ShowException(erro);
        return false;
    }
}

bool TFLogin::LoginValido() {
    const QString login = ui->EdLogin->text();
    if (!login.isEmpty())
        dm_.AbreUsuarioLogado(login, Usuario::LOGIN);
    // An empty login is refused without a query, as the dataset may still hold the whole user list
    // and look like a match.
    if (login.isEmpty() || dm_.QUsuarioLogado.IsEmpty()) {
        VoltaAoLogin();
        return false;
    }
    const QString tabela = QStringLiteral("Folha de Pagamento"), acao = QStringLiteral("Acessar");
    if (!dm_.VerificaAcesso(tabela, acao)) {
        zforms::Atencao(TDm::AcessoNegado(tabela, acao), zforms::MsgIcon::Information, zforms::Ok);
        return false;
    }

    const int codUsuario = dm_.QUsuarioLogado.FieldByName(Usuario::CODUSUARIO)->AsInteger();
    const QString armazenada = dm_.QUsuarioLogado.FieldByName(Usuario::SENHA)->AsString();
    if (SenhaArmazenada(ui->EdSenha->text(), codUsuario) != armazenada) {
        ui->EdSenha->clear();
        MostraErro(QStringLiteral("Senha Inválida!"));
        return false;
    }
    // Recorded before mrOk is set: if this throws, FormCloseQuery shows the error and the window
    // stays open without that result.
    dm_.RegistraLogin(codUsuario, QStringLiteral("S"));
    SetModalResult(zforms::mrOk);
    return true;
}

void TFLogin::FormClose(zforms::CloseAction &action) { action = zforms::CloseAction::Free; }

void TFLogin::VoltaAoLogin() {
    ui->EdLogin->setFocus();
    ui->EdLogin->selectAll();
    // Comes after setFocus, whose focus event puts the help text in the same field and would
    // overwrite the error.
    MostraErro(UsuarioNaoCadastrado);
}

void TFLogin::MostraAjuda(const QString &texto) {
    ui->EdAjuda->setStyleSheet(QStringLiteral("color: black;"));
    ui->EdAjuda->setText(texto);
}

void TFLogin::MostraErro(const QString &texto) {
    ui->EdAjuda->setStyleSheet(QStringLiteral("color: red;"));
    ui->EdAjuda->setText(texto);
}
