// remivo's start-up sequence and main window, offscreen, on throwaway workstations.

#include "payroll/data/UDm.h"
#include "payroll/movements/UAlteraMov.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/shell/ConexaoAntecipada.h"
#include "payroll/shell/UInicio.h"
#include "payroll/shell/ULogin.h"
#include "payroll/shell/UPRincipal.h"
#include "platform/forms/MessageBox.h"
#include "shared/BtnMetal.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/UMensagem.h"
#include "shared/URegistra.h"
#include "shared/Ufuncoes.h"
#include "tests/payroll/data/EstacaoTeste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using zforms::ScriptedPrompts;

namespace {

// Runs the action once the next modal window (of the given object name) is shown.
void QuandoAbrir(const QString &nome, std::function<void(QWidget *)> acao) {
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, nome, acao] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == nome && w->isVisible()) {
                timer->stop();
                timer->deleteLater();
                acao(w);
                return;
            }
    });
    timer->start();
}

QAction *Entrada(const char *nome) {
    return FPRincipal->findChild<QAction *>(QString::fromLatin1(nome));
}

int JanelasVisiveis() {
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

} // namespace

class TstInicio : public QObject {
    Q_OBJECT

    std::unique_ptr<EstacaoTeste> estacao;
    std::unique_ptr<TDm> modulo; // as main holds it

private slots:
    void init() { estacao = std::make_unique<EstacaoTeste>(); }
    void cleanup() {
        FinalizaPrograma(modulo);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!modulo);
        estacao.reset();
    }

    // Without users no login is asked: the main window opens maximized at once. Nothing but
    // the data module and the main window is made before it is painted: the company, branch
    // and configuration datasets open right after, the other long-lived windows when used.
    void semUsuariosDiretoParaAJanelaPrincipal() {
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        ScriptedPrompts caixas;
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        QVERIFY(FPRincipal->isVisible());
        QVERIFY(FPRincipal->windowState() & Qt::WindowMaximized);
        QCOMPARE(FPRincipal->windowTitle(), QStringLiteral("Zelvora-Folha de Pagamento"));
        QCOMPARE(QGuiApplication::applicationDisplayName(),
                 QStringLiteral("Zelvora-Folha de Pagamento"));
        QCOMPARE(FLogin, nullptr);
        for (zdb::Query *q : {&modulo->QConfiguracoes, &modulo->QEmpresa, &modulo->QFiliais,
                              &modulo->QConfEstacaoZelvora})
            QVERIFY(!q->Active());
        QVERIFY(FMensagem == nullptr && FBuilder == nullptr && FLocFunc == nullptr &&
                FAlterarMov == nullptr);
        QCOMPARE(FRelMovFuncSalaraio, nullptr);

        QVERIFY(QTest::qWaitForWindowExposed(FPRincipal));
        for (zdb::Query *q : {&modulo->QConfiguracoes, &modulo->QEmpresa, &modulo->QFiliais,
                              &modulo->QConfEstacaoZelvora})
            QTRY_VERIFY(q->Active());
        QCOMPARE(modulo->QEmpresa.FieldByName(QStringLiteral("CODEMPRESA"))->AsInteger(), 1);
        // The hidden salary receipt screen holds its name from then on.
        QVERIFY(FRelMovFuncSalaraio != nullptr);
        QCOMPARE(FRelMovFuncSalaraio->objectName(), QStringLiteral("FRelMovFuncSalaraio"));
        QVERIFY(!FRelMovFuncSalaraio->isVisible());
        // The locator the movement screens use is made on first use, once.
        TFLocFunc *localizador = &FLocFunc.get(*modulo);
        QCOMPARE(static_cast<TFLocFunc *>(FLocFunc), localizador);
        QCOMPARE(caixas.messages.size(), 0);
    }

    // Company, branch and configuration datasets that cannot be opened after the first paint:
    // the server's text is shown and the program ends.
    void dadosDaEmpresaRecusados() {
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        estacao->Executa(QStringLiteral("DROP TABLE CONFESTACAOZELVORA"));
        ScriptedPrompts caixas;
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        QTRY_COMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QVERIFY2(caixas.messages.first().text.contains(QLatin1String("CONFESTACAOZELVORA")),
                 qPrintable(caixas.messages.first().text));
        QTRY_VERIFY(!FPRincipal->isVisible());
    }

    // With users the login is shown first and alone; a valid login leads to the main window.
    void loginAntesDaJanelaPrincipal() {
        bool principalCriada = true;
        QuandoAbrir(QStringLiteral("FLogin"), [&](QWidget *login) {
            principalCriada = FPRincipal != nullptr;
            QTest::keyClicks(login->focusWidget(), QStringLiteral("admin"));
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            QTest::keyClicks(login->focusWidget(), QStringLiteral("1234"));
            QTest::keyClick(login->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        QVERIFY(!principalCriada);
        QVERIFY(FPRincipal->isVisible());
        QCOMPARE(modulo->QUsuarioLogado.FieldByName(QStringLiteral("LOGIN"))->AsString(),
                 QStringLiteral("ADMIN"));
        QCOMPARE(
            estacao->Valor(QStringLiteral("SELECT COUNT(*) FROM LOGUSUARIOS WHERE CODUSUARIO = 1"))
                .toInt(),
            1);
    }

    void sairNoLogin() {
        ScriptedPrompts caixas;
        caixas.answer(zforms::Yes);
        QuandoAbrir(QStringLiteral("FLogin"),
                    [](QWidget *login) { QTest::keyClick(login->focusWidget(), Qt::Key_Escape); });
        QCOMPARE(IniciaPrograma(modulo), TInicio::Encerra);
        QCOMPARE(FPRincipal, nullptr);
        QCOMPARE(caixas.messages.size(), 1);
    }

    // A connection that cannot be made (here: no database where the settings point) shows
    // the server's text and ends without the main window.
    void conexaoRecusada() {
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("DIR"), QStringLiteral("/nao/existe"));
        ScriptedPrompts caixas;
        QCOMPARE(IniciaPrograma(modulo), TInicio::Falhou);
        QCOMPARE(caixas.messages.size(), 1);
        QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
        QVERIFY2(caixas.messages.first().text.contains(
                     QLatin1String("/nao/existe/zelvora/dados/zelvora.gdb")),
                 qPrintable(caixas.messages.first().text));
        QCOMPARE(FPRincipal, nullptr);
        QVERIFY(!modulo);
    }

    // Without a settings file the installation dialog comes first; cancelling it ends the
    // program before any connection and writes nothing.
    void instalacaoCancelada() {
        QVERIFY(QFile::remove(ArquivoIni()));
        bool dialogo = false;
        QuandoAbrir(QStringLiteral("FRegistra"), [&](QWidget *registra) {
            dialogo = true;
            QTest::mouseClick(registra->findChild<QPushButton *>(QStringLiteral("BtnCancelar")),
                              Qt::LeftButton);
        });
        QCOMPARE(IniciaPrograma(modulo), TInicio::Encerra);
        QVERIFY(dialogo);
        QVERIFY(!QFile::exists(ArquivoIni()));
        QCOMPARE(FPRincipal, nullptr);
    }

    // The installation that start-up shows when the settings hold no database (the data
    // module only reports it): without a file the dialog, with a file lacking section DADOS
    // the question first. Confirmed, the connection is made with what the dialog wrote (here
    // Linux without a server address, which no database answers: its text is shown); No to
    // the question ends the program without the dialog and leaves the file as it was.
    void instalacaoNoInicio_data() {
        QTest::addColumn<bool>("comArquivo");
        QTest::addColumn<int>("resposta"); // to the question, when there is a file
        QTest::newRow("sem arquivo") << false << int(zforms::NoButton);
        QTest::newRow("sem DADOS, Sim") << true << int(zforms::Yes);
        QTest::newRow("sem DADOS, Não") << true << int(zforms::No);
    }
    void instalacaoNoInicio() {
        QFETCH(bool, comArquivo);
        QFETCH(int, resposta);
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        QVERIFY(QFile::remove(ArquivoIni()));
        if (comArquivo)
            GravaIni(QStringLiteral("FOCO"), QStringLiteral("FRelFolha"), QStringLiteral("I"));
        ScriptedPrompts caixas;
        caixas.answer(zforms::MsgButton(resposta));
        bool dialogo = false;
        if (resposta != zforms::No)
            QuandoAbrir(QStringLiteral("FRegistra"), [&](QWidget *w) {
                auto *d = qobject_cast<TFRegistra *>(w);
                dialogo = d && d->IsModal();
                d->CbLinux->click();
                d->EdDir->setText(QStringLiteral("/nao/existe"));
                d->BtnGravar->click();
            });
        const TInicio inicio = IniciaPrograma(modulo);
        if (comArquivo) {
            QCOMPARE(caixas.messages.size(), resposta == zforms::No ? 1 : 2);
            const zforms::MessageBoxRequest &pergunta = caixas.messages.first();
            QCOMPARE(pergunta.icon, zforms::MsgIcon::Question);
            QCOMPARE(pergunta.buttons, int(zforms::Yes | zforms::No));
            QCOMPARE(pergunta.text,
                     QStringLiteral("O arquivo de configuração \"%1\" não tem configurações do "
                                    "banco de dados utilizáveis (seção DADOS).\n\nDeseja "
                                    "informá-las agora na instalação do sistema? Elas serão "
                                    "gravadas nesse arquivo.")
                         .arg(ArquivoIni()));
            QCOMPARE(LeIni(QStringLiteral("FOCO"), QStringLiteral("FRelFolha")),
                     QStringLiteral("I"));
        }
        if (resposta == zforms::No) {
            QCOMPARE(inicio, TInicio::Encerra);
            QVERIFY(!dialogo);
            QCOMPARE(LeIni(QStringLiteral("DADOS"), QStringLiteral("TIPOSERVIDOR")), QString());
            QCOMPARE(FPRincipal, nullptr);
            return;
        }
        QCOMPARE(inicio, TInicio::Falhou);
        QVERIFY(dialogo);
        const zforms::MessageBoxRequest &erro = caixas.messages.last();
        QCOMPARE(erro.icon, zforms::MsgIcon::Error);
        QVERIFY2(erro.text.contains(NomeBanco(LeConfiguracao())), qPrintable(erro.text));
        QCOMPARE(LeIni(QStringLiteral("DADOS"), QStringLiteral("DIR")),
                 QStringLiteral("/nao/existe"));
        QCOMPARE(FPRincipal, nullptr);
    }

    // The connection begun on a thread of its own as main does it: what a user sees is the
    // same. Without users the main window opens at once; with users the login comes first and
    // alone (the main window, made during the attach, is the program's only after it); a
    // connection that cannot be made shows the server's text; without a settings file nothing
    // is begun and the installation dialog comes first.
    void conexaoAntecipada_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("sem usuários") << "semUsuarios";
        QTest::newRow("com usuários") << "comUsuarios";
        QTest::newRow("conexão recusada") << "recusada";
        QTest::newRow("sem configuração") << "semConfiguracao";
    }
    void conexaoAntecipada() {
        QFETCH(QString, caso);
        if (caso == QLatin1String("semUsuarios"))
            estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        else if (caso == QLatin1String("recusada"))
            GravaIni(QStringLiteral("DADOS"), QStringLiteral("DIR"), QStringLiteral("/nao/existe"));
        else if (caso == QLatin1String("semConfiguracao"))
            QVERIFY(QFile::remove(ArquivoIni()));
        ScriptedPrompts caixas;
        // Only the window the case expects is watched for (a watch left waiting would answer
        // a later test's window).
        bool principalNoLogin = true;
        if (caso == QLatin1String("comUsuarios"))
            QuandoAbrir(QStringLiteral("FLogin"), [&](QWidget *login) {
                principalNoLogin = FPRincipal != nullptr || JanelasVisiveis() != 1;
                QTest::keyClicks(login->focusWidget(), QStringLiteral("admin"));
                QTest::keyClick(login->focusWidget(), Qt::Key_Return);
                QTest::keyClicks(login->focusWidget(), QStringLiteral("1234"));
                QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            });
        bool dialogo = false;
        if (caso == QLatin1String("semConfiguracao"))
            QuandoAbrir(QStringLiteral("FRegistra"), [&](QWidget *registra) {
                dialogo = true;
                QTest::mouseClick(registra->findChild<QPushButton *>(QStringLiteral("BtnCancelar")),
                                  Qt::LeftButton);
            });
        TConexaoAntecipada antecipada;
        QCOMPARE(antecipada.Iniciada(), caso != QLatin1String("semConfiguracao"));
        const TInicio inicio = IniciaPrograma(modulo, &antecipada);
        if (caso == QLatin1String("recusada")) {
            QCOMPARE(inicio, TInicio::Falhou);
            QCOMPARE(caixas.messages.size(), 1);
            QCOMPARE(caixas.messages.first().icon, zforms::MsgIcon::Error);
            QVERIFY2(caixas.messages.first().text.contains(
                         QLatin1String("/nao/existe/zelvora/dados/zelvora.gdb")),
                     qPrintable(caixas.messages.first().text));
            QCOMPARE(FPRincipal, nullptr);
            QVERIFY(!modulo);
            return;
        }
        if (caso == QLatin1String("semConfiguracao")) {
            QCOMPARE(inicio, TInicio::Encerra);
            QVERIFY(dialogo);
            QCOMPARE(FPRincipal, nullptr);
            return;
        }
        QCOMPARE(inicio, TInicio::Continua);
        QVERIFY(FPRincipal->isVisible());
        QVERIFY(modulo->Db.Connected());
        QCOMPARE(modulo->Db.DatabaseName(), NomeBanco(LeConfiguracao()));
        if (caso == QLatin1String("semUsuarios")) {
            QCOMPARE(FLogin, nullptr);
            QVERIFY(modulo->VerificaAcesso(QStringLiteral("Folha de Pagamento"),
                                           QStringLiteral("Acessar")));
        } else {
            QVERIFY(!principalNoLogin);
            QCOMPARE(modulo->QUsuarioLogado.FieldByName(QStringLiteral("LOGIN"))->AsString(),
                     QStringLiteral("ADMIN"));
        }
        QCOMPARE(caixas.messages.size(), 0);
    }

    void menusDaJanelaPrincipal() {
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        QStringList menus;
        for (QAction *a : FPRincipal->menuBar()->actions()) {
            QStringList entradas;
            for (QAction *e : a->menu()->actions())
                entradas << e->text();
            // The menus' captions as shown: the mnemonic's marker is an underline, not text.
            menus << QString(a->text()).remove(u'&') + QStringLiteral(": ") +
                         entradas.join(QStringLiteral(", "));
        }
        QCOMPARE(
            menus,
            QStringList(
                {QStringLiteral("Cadastros: Funcionários, Departamentos, Cargos\\Função"),
                 QStringLiteral(
                     "Movimentação Financeira: Tipos, Acrescimos, Descontos, Calcular Pagamento"),
                 QStringLiteral(
                     "Impressão: Folha de Pagamento, Recibo de Pagamento Salarial, Vales"),
                 QStringLiteral("Sistema: Configurações")}));
        for (const char *atalho : {"Funcionarios", "Acrescimos", "Descontos"}) {
            auto *imagem =
                FPRincipal->findChild<QLabel *>(QStringLiteral("Im") + QLatin1String(atalho));
            QVERIFY(imagem);
            QCOMPARE(imagem->size(), QSize(32, 32));
            QVERIFY(!imagem->pixmap().isNull());
            QCOMPARE(imagem->cursor().shape(), Qt::PointingHandCursor);
        }
        QCOMPARE(FPRincipal->findChild<QLabel *>(QStringLiteral("LbAcrescimos"))->text(),
                 QStringLiteral("Acréscimos"));

        // "Recibo de Pagamento Salarial" opens the salary receipts, for every employee: no
        // "Por Funcionário" without an employee list behind.
        QTRY_VERIFY(FRelMovFuncSalaraio); // the hidden instance, made after the first paint
        QString recibo;
        bool porFuncionario = true;
        QuandoAbrir(QStringLiteral("FRelMovFuncSalaraio_1"), [&](QWidget *w) {
            auto *r = qobject_cast<TFRelMovFuncSalaraio *>(w);
            QVERIFY(r);
            recibo = r->objectName() + (r->IsModal() ? QStringLiteral(" modal") : QString());
            porFuncionario = r->CbFunc->isVisible();
            r->Close();
        });
        Entrada("MnReciboPagamento")->trigger();
        QCOMPARE(recibo, QStringLiteral("FRelMovFuncSalaraio_1 modal"));
        QVERIFY(!porFuncionario);
        QVERIFY(!modulo->QMovFuncionarios.Active());
    }

    // "Sistema › Configurações" shows this workstation's installation settings as the file
    // holds them and says that they take effect at the next start: "Confirmar" unchanged
    // leaves the same database, a change is written for the next start while the program stays
    // on its database, and "Cancelar" only closes.
    void configuracoesDoMenu() {
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        const QString banco = NomeBanco(LeConfiguracao());
        const auto dialogo = [](std::function<void(TFRegistra *)> acao) {
            bool aberto = false;
            QuandoAbrir(QStringLiteral("FRegistra"), [&](QWidget *w) {
                auto *d = qobject_cast<TFRegistra *>(w);
                QVERIFY(d);
                aberto = d->IsModal();
                acao(d);
            });
            Entrada("MnConfiguracoes")->trigger();
            QVERIFY(aberto);
        };
        QString nota, modo, dir;
        bool linux = false, senha = false;
        dialogo([&](TFRegistra *d) {
            // Shown whole: inside the dialog, its text within the label.
            QLabel *l = d->LbProximoInicio;
            const bool cabe = l && (l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                                  : l->sizeHint().width() <= l->width());
            nota =
                cabe && l->isVisible() && d->rect().contains(l->geometry()) ? l->text() : QString();
            modo = d->EdModo->currentText();
            linux = d->CbLinux->isChecked() && !d->EdModo->isEnabled();
            dir = d->EdDir->text();
            senha = !d->EdSenha->text().isEmpty() &&
                    d->EdSenha->text() ==
                        DecodificaTexto(LeIni(QStringLiteral("DADOS"), QStringLiteral("SENHA")),
                                        DeslocamentoSenha);
            d->BtnGravar->click();
        });
        QCOMPARE(nota,
                 QStringLiteral("As alterações valem a partir do próximo início do programa."));
        QCOMPARE(modo, QStringLiteral("SERVIDOR"));
        QVERIFY(linux);
        QVERIFY(senha);
        QCOMPARE(dir, LeIni(QStringLiteral("DADOS"), QStringLiteral("DIR")));
        QCOMPARE(NomeBanco(LeConfiguracao()), banco);

        dialogo([](TFRegistra *d) {
            d->EdDir->setText(QStringLiteral("/outra/pasta"));
            d->BtnGravar->click();
        });
        QCOMPARE(NomeBanco(LeConfiguracao()),
                 QStringLiteral("/outra/pasta/zelvora/dados/zelvora.gdb"));
        const QByteArray gravado = LeIni(QStringLiteral("DADOS"), QStringLiteral("DIR")).toUtf8();
        dialogo([](TFRegistra *d) {
            d->EdDir->setText(QStringLiteral("/mais/uma"));
            d->BtnCancelar->click();
        });
        QCOMPARE(LeIni(QStringLiteral("DADOS"), QStringLiteral("DIR")).toUtf8(), gravado);
        // The program goes on, on the database it opened.
        QVERIFY(FPRincipal && FPRincipal->isVisible());
        modulo->AbreQuery(modulo->QFuncionarios, true);
        QVERIFY(!modulo->QFuncionarios.IsEmpty());
    }

    // The menus from the keyboard: Alt and each menu's underlined letter opens it, F10 opens the
    // first; the captions' texts stay as they are.
    void menusPeloTeclado() {
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        FPRincipal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FPRincipal));
        QMenuBar *barra = FPRincipal->menuBar();
        const struct {
            Qt::Key tecla;
            Qt::KeyboardModifier modificador;
            const char *menu;
        } casos[] = {{Qt::Key_C, Qt::AltModifier, "Cadastros"},
                     {Qt::Key_M, Qt::AltModifier, "Movimentação Financeira"},
                     {Qt::Key_I, Qt::AltModifier, "Impressão"},
                     {Qt::Key_S, Qt::AltModifier, "Sistema"},
                     {Qt::Key_F10, Qt::NoModifier, "Cadastros"}};
        for (const auto &caso : casos) {
            const QString menu = QString::fromUtf8(caso.menu);
            QTest::keyClick(FPRincipal, caso.tecla, caso.modificador);
            QTRY_VERIFY2(barra->activeAction() != nullptr, qPrintable(menu));
            QAction *aberto = barra->activeAction();
            QCOMPARE(QString(aberto->text()).remove(u'&'), menu);
            QTRY_VERIFY(aberto->menu()->isVisible());
            if (caso.modificador == Qt::AltModifier)
                QCOMPARE(QKeySequence::mnemonic(aberto->text()),
                         QKeySequence(Qt::ALT | caso.tecla));
            aberto->menu()->close();
            QTRY_VERIFY(barra->activeAction() == nullptr);
        }
    }

    // Each choice of "Acrescimos" starts a new movement row of kind "A" over the additions and
    // opens the entry screen on it (the locator first); Esc leaves both.
    void acrescimosDuasVezes() {
        ScriptedPrompts caixas;
        estacao->Executa(QStringLiteral("DELETE FROM USUARIOS"));
        QCOMPARE(IniciaPrograma(modulo), TInicio::Continua);
        zdb::Query &mov = modulo->QMovFuncionarios;
        struct Visto {
            zdb::DatasetState estado;
            int codigo;
            QString tipo;
            QStringList tipos; // ACRESDESC of the movement types offered
        };
        QList<Visto> vistos;
        const auto respondeEsc = [](QWidget *w) {
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        };
        const auto escolhe = [&](const std::function<void()> &escolha) {
            QuandoAbrir(QStringLiteral("FLocFunc"), respondeEsc);
            QuandoAbrir(QStringLiteral("FMovFuncionarioSimples"), [&](QWidget *w) {
                Visto v{mov.State(),
                        mov.FieldByName(QStringLiteral("CODMOVFUNCIONARIO"))->AsInteger(),
                        mov.FieldByName(QStringLiteral("TIPO"))->AsString(),
                        {}};
                zdb::Field *acresDesc =
                    modulo->QTipoMovFunc.FieldByName(QStringLiteral("ACRESDESC"));
                for (int i = 0; i < modulo->QTipoMovFunc.RecordCount(); ++i)
                    v.tipos << modulo->QTipoMovFunc.RowValue(i, acresDesc).toString();
                v.tipos.removeDuplicates();
                vistos << v;
                respondeEsc(w);
            });
            escolha();
        };

        escolhe([] { Entrada("MnAcrescimos")->trigger(); });
        escolhe([] {
            QTest::mouseClick(FPRincipal->findChild<QLabel *>(QStringLiteral("LbAcrescimos")),
                              Qt::LeftButton);
        });
        escolhe([] {
            QTest::mouseClick(FPRincipal->findChild<QLabel *>(QStringLiteral("ImDescontos")),
                              Qt::LeftButton);
        });

        QCOMPARE(vistos.size(), 3);
        for (const Visto &v : vistos)
            QCOMPARE(v.estado, zdb::DatasetState::Insert);
        QCOMPARE(vistos[1].codigo, vistos[0].codigo + 1);
        QCOMPARE(vistos[2].codigo, vistos[1].codigo + 1);
        QCOMPARE(vistos[0].tipo, QStringLiteral("A"));
        QCOMPARE(vistos[1].tipo, QStringLiteral("A"));
        QCOMPARE(vistos[2].tipo, QStringLiteral("D"));
        QCOMPARE(vistos[0].tipos, QStringList{QStringLiteral("A")});
        QCOMPARE(vistos[2].tipos, QStringList{QStringLiteral("D")});
        QCOMPARE(mov.State(), zdb::DatasetState::Browse);
        QCOMPARE(caixas.unanswered, 0);
    }
};

QTEST_MAIN(TstInicio)
#include "tst_inicio.moc"
