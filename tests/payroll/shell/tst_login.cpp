// TFLogin driven by real key presses and clicks on the demo users and a few of its own.

#include "database/ZelvoraDatabase.h"
#include "payroll/data/UDm.h"
#include "payroll/shell/ULogin.h"
#include "platform/forms/MessageBox.h"
#include "shared/Ufuncoes.h"
#include "tests/payroll/data/EstacaoTeste.h"
#include "tests/payroll/data/ModuloTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using zforms::ScriptedPrompts;

namespace {

enum class Passo { Enter, Clique }; // how the user reaches the password field

QLineEdit *Edit(QWidget *janela, const char *nome) {
    return janela->findChild<QLineEdit *>(QString::fromLatin1(nome));
}

QLabel *Ajuda(QWidget *janela) { return janela->findChild<QLabel *>(QStringLiteral("EdAjuda")); }

bool EmVermelho(QLabel *l) { return l->styleSheet().contains(QLatin1String("red")); }

} // namespace

Q_DECLARE_METATYPE(Passo)

class TstLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<EstacaoTeste> estacao;
    QPointer<TFLogin> login;

    int Logins(int codUsuario) {
        return estacao
            ->Valor(QStringLiteral("SELECT COUNT(*) FROM LOGUSUARIOS WHERE CODUSUARIO = :C"),
                    {codUsuario})
            .toInt();
    }
    void Digita(const QString &texto) {
        if (!texto.isEmpty())
            QTest::keyClicks(login->focusWidget(), texto);
    }
    void Tecla(Qt::Key tecla) { QTest::keyClick(login->focusWidget(), tecla); }

private slots:
    void initTestCase() {
        estacao = std::make_unique<EstacaoTeste>();
        const auto usuario = [this](int cod, const char *nome, const QVariant &senha) {
            estacao->Executa(QStringLiteral("INSERT INTO USUARIOS (CODUSUARIO, LOGIN, SENHA, "
                                            "ACESSOTOTAL) VALUES (?, ?, ?, 'S')"),
                             {cod, QString::fromLatin1(nome), senha});
        };
        usuario(300, "TREZENTOS", zdatabase::storedPassword(QStringLiteral("ABC"), 300));
        usuario(9, "VAZIA", QVariant());
        usuario(10, "MINUSC", zdatabase::storedPassword(QStringLiteral("SENHA"), 10));
        Dm = new TDm();
    }
    void cleanupTestCase() {
        delete Dm;
        Dm = nullptr;
        estacao.reset();
    }
    void init() {
        login = new TFLogin(*Dm);
        login->Show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        login->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        QCOMPARE(login->focusWidget(), Edit(login, "EdLogin"));
    }
    void cleanup() {
        delete login;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void janela() {
        // It grows from its centre to its full size.
        QTRY_COMPARE(login->size(), QSize(355, 199));
        QVERIFY(login->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(qRound(login->windowOpacity() * 255), 235);
        QCOMPARE(login->windowTitle(), QStringLiteral("Login"));
        QCOMPARE(Ajuda(login)->text(), QStringLiteral("Digite o usuário e pressione enter"));
        QCOMPARE(login->findChild<QPushButton *>(QStringLiteral("BtnSair"))->text(),
                 QStringLiteral("Sair-Esc"));
        QCOMPARE(Edit(login, "EdSenha")->echoMode(), QLineEdit::Password);
        // The help line follows the focus.
        Edit(login, "EdSenha")->setFocus();
        QCOMPARE(Ajuda(login)->text(), QStringLiteral("Digite a senha e pressione enter"));
        QVERIFY(!EmVermelho(Ajuda(login)));
        // Each typed character shows as "*".
        QTest::keyClicks(Edit(login, "EdSenha"), QStringLiteral("12a"));
        QCOMPARE(Edit(login, "EdSenha")->displayText(), QStringLiteral("***"));
        Edit(login, "EdSenha")->clear();
    }

    void entrada_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<Passo>("passo");
        QTest::addColumn<QString>("senha"); // typed, then Enter; a null text: nothing more is typed
        QTest::addColumn<bool>("entrou");
        QTest::addColumn<QString>("erro");   // the help line in red, when the window stays
        QTest::addColumn<QString>("caixa");  // a message box shown
        QTest::addColumn<int>("codUsuario"); // whose login is recorded on success

        const QString naoCadastrado = QStringLiteral("Usuário não cadastrado");
        const QString invalida = QStringLiteral("Senha Inválida!");
        const QString recusa =
            QStringLiteral("Usuário não autorizado a  (Acessar)  (Folha de Pagamento)");
        QTest::newRow("login não cadastrado")
            << "fulano" << Passo::Enter << QString() << false << naoCadastrado << QString() << 0;
        QTest::newRow("senha certa")
            << "admin" << Passo::Enter << "1234" << true << QString() << QString() << 1;
        QTest::newRow("senha errada")
            << "ADMIN" << Passo::Enter << "9999" << false << invalida << QString() << 0;
        QTest::newRow("senha em minúsculas")
            << "minusc" << Passo::Enter << "senha" << true << QString() << QString() << 10;
        QTest::newRow("código 300, deslocado de 44")
            << "trezentos" << Passo::Enter << "abc" << true << QString() << QString() << 300;
        QTest::newRow("senha sem Enter no login")
            << "ADMIN" << Passo::Clique << "1234" << true << QString() << QString() << 1;
        QTest::newRow("senha de outro usuário")
            << "TREZENTOS" << Passo::Enter << "1234" << false << invalida << QString() << 0;
        QTest::newRow("senha vazia")
            << "ADMIN" << Passo::Enter << "" << false << invalida << QString() << 0;
        QTest::newRow("senha guardada vazia")
            << "VAZIA" << Passo::Enter << "" << true << QString() << QString() << 9;
        QTest::newRow("sem direito à folha")
            << "CAIXA" << Passo::Enter << "1234" << false << QString() << recusa << 0;
        QTest::newRow("login vazio")
            << "" << Passo::Clique << "1234" << false << naoCadastrado << QString() << 0;
    }
    void entrada() {
        QFETCH(QString, usuario);
        QFETCH(Passo, passo);
        QFETCH(QString, senha);
        QFETCH(bool, entrou);
        QFETCH(QString, erro);
        QFETCH(QString, caixa);
        QFETCH(int, codUsuario);
        ScriptedPrompts caixas;
        const int antes = codUsuario ? Logins(codUsuario) : 0;
        QLineEdit *edLogin = Edit(login, "EdLogin");
        QLineEdit *edSenha = Edit(login, "EdSenha");

        Digita(usuario);
        QCOMPARE(edLogin->text(), usuario.toUpper());
        if (passo == Passo::Enter)
            Tecla(Qt::Key_Return);
        else
            QTest::mouseClick(edSenha, Qt::LeftButton);
        if (!senha.isNull()) {
            QCOMPARE(login->focusWidget(), edSenha);
            Digita(senha);
            QCOMPARE(edSenha->text(), senha.toUpper());
            Tecla(Qt::Key_Return);
        }

        QCOMPARE(login->isVisible(), !entrou);
        if (entrou) {
            QCOMPARE(login->ModalResult(), int(zforms::mrOk));
            QCOMPARE(Logins(codUsuario), antes + 1);
            QCOMPARE(Dm->QUsuarioLogado.FieldByName(QStringLiteral("CODUSUARIO"))->AsInteger(),
                     codUsuario);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(login.isNull()); // freed on closing
            return;
        }
        if (!erro.isEmpty()) {
            QCOMPARE(Ajuda(login)->text(), erro);
            QVERIFY(EmVermelho(Ajuda(login)));
        }
        if (erro == QLatin1String("Usuário não cadastrado")) {
            QCOMPARE(login->focusWidget(), edLogin);
            QCOMPARE(edLogin->selectedText(), edLogin->text());
        }
        if (erro == QLatin1String("Senha Inválida!"))
            QVERIFY(edSenha->text().isEmpty());
        QCOMPARE(caixas.messages.size(), caixa.isEmpty() ? 0 : 1);
        if (!caixa.isEmpty()) {
            QCOMPARE(caixas.messages.first().text, caixa);
            QCOMPARE(caixas.messages.first().caption, QStringLiteral("Atenção"));
            QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Information);
            QCOMPARE(caixas.messages.first().buttons, int(zforms::Ok));
        }
    }

    // Esc asks "Sair do sistema?"; No leaves everything as typed, Yes leaves the program.
    void sairDoSistema() {
        ScriptedPrompts caixas;
        Digita(QStringLiteral("ADMIN"));
        QTest::mouseClick(Edit(login, "EdSenha"), Qt::LeftButton);
        Digita(QStringLiteral("12"));
        caixas.answer(zforms::No);
        Tecla(Qt::Key_Escape);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().caption, QStringLiteral("Atenção"));
        QCOMPARE(caixas.messages.first().text, QStringLiteral("Sair do sistema?"));
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Question);
        QCOMPARE(caixas.messages.first().buttons, int(zforms::Yes | zforms::No));
        QVERIFY(login->isVisible());
        QCOMPARE(Edit(login, "EdLogin")->text(), QStringLiteral("ADMIN"));
        QCOMPARE(Edit(login, "EdSenha")->text(), QStringLiteral("12"));

        caixas.answer(zforms::Yes);
        Tecla(Qt::Key_Escape);
        QVERIFY(!login->isVisible());
        QCOMPARE(login->ModalResult(), int(zforms::mrAbort));
        QCOMPARE(caixas.unanswered, 0);
    }

    // The password is checked against the login in the field when closing, not the one
    // looked up first.
    void loginTrocadoDepoisDoEnter() {
        Digita(QStringLiteral("TREZENTOS"));
        Tecla(Qt::Key_Return);
        QTest::mouseClick(Edit(login, "EdLogin"), Qt::LeftButton);
        Edit(login, "EdLogin")->selectAll();
        Digita(QStringLiteral("ADMIN"));
        QTest::mouseClick(Edit(login, "EdSenha"), Qt::LeftButton);
        Digita(QStringLiteral("ABC"));
        Tecla(Qt::Key_Return);
        QVERIFY(login->isVisible());
        QCOMPARE(Ajuda(login)->text(), QStringLiteral("Senha Inválida!"));
    }

    // Closing the window any other way runs the same check.
    void fecharPelaJanela() {
        ScriptedPrompts caixas;
        Digita(QStringLiteral("ADMIN"));
        QVERIFY(!login->close());
        QVERIFY(login->isVisible());
        QCOMPARE(Ajuda(login)->text(), QStringLiteral("Senha Inválida!"));
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
