#include "creditquery/UCONSULTASCPCSocket.h"

#include "creditquery/Atualizador.h"
#include "creditquery/ConfigScpc.h"
#include "creditquery/LimiteDigitacao.h"
#include "creditquery/PaginaScpc.h"
#include "creditquery/TokenLancamento.h"
#include "creditquery/UConf.h"
#include "creditquery/UDm.h"
#include "creditquery/UVarSis.h"
#include "database/ZelvoraSchema.h"
#include "platform/db/Query.h"
#include "platform/forms/Application.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MessageBox.h"
#include "shared/CampoSenha.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTcpSocket>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace s = zelvora::schema;

TFCONSULTASCPCSocket *FCONSULTASCPCSocket = nullptr;

namespace {

// Keeps a control at its distance from its parent's right (and bottom) edge.
class Ancora : public QObject {
public:
    Ancora(QWidget *controle, bool baixo) : QObject(controle), controle_(controle), baixo_(baixo) {
        QWidget *pai = controle->parentWidget();
        direita_ = pai->width() - controle->x();
        inferior_ = pai->height() - controle->y();
        pai->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize) {
            QWidget *pai = controle_->parentWidget();
            controle_->move(pai->width() - direita_,
                            baixo_ ? pai->height() - inferior_ : controle_->y());
        }
        return false;
    }

private:
    QWidget *controle_;
    bool baixo_;
    int direita_ = 0;
    int inferior_ = 0;
};

const char *const TiposConsulta[] = {
    "851-SCPC",
    "874-Confira Fone",
    "873-Seproc Pessoal",
    "658-Confira Rg",
    "899-Consulta integrada",
    "514-SCPC MIX ",
    "872-Seproc Empresarial",
    "686-Empresarial score",
    "780-Relato Serasa ",
    "869-Video Cheque",
    "907-Cheque Serasa",
    "752-CONCENTRE",
    "885-RENAVAN",
    "Consulta Resposta",
};

constexpr int AlturaCabecalho = 44;

QLabel *Rotulo(QWidget *campo) {
    return campo->parentWidget()->findChild<QLabel *>(QStringLiteral("Lb") + campo->objectName(),
                                                      Qt::FindDirectChildrenOnly);
}

} // namespace

TFCONSULTASCPCSocket::TFCONSULTASCPCSocket(TDm &dm, const QStringList &argumentos, QWidget *parent)
    : zforms::Form(parent), dm_(dm), pastaAtualizador_(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("FCONSULTASCPCSocket"));
    setWindowTitle(QStringLiteral("CONSULTA SCPC"));
    SetBorderless(true);
    SetStaysOnTop(true);
    SetCentred(true);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(942, 326);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CriaCabecalho(layout);
    AreaNavegador = new QWidget(this);
    AreaNavegador->setObjectName(QStringLiteral("AreaNavegador"));
    AreaNavegador->setMinimumHeight(0);
    new QVBoxLayout(AreaNavegador);
    AreaNavegador->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AreaNavegador, 1);
    CriaPainelBase();
    layout->addWidget(PnBase);
    CriaConexaoInerte();

    TelaCompacta();

    if (!LancamentoAutorizado(argumentos)) {
        lancamentoRecusado_ = true;
        zforms::MessageBox(
            QStringLiteral("Atenção"),
            QStringLiteral("Esta função só pode ser executada por outro aplicativo zelvora"),
            zforms::MsgIcon::Warning, zforms::Ok);
        return;
    }

    try {
        LocalizaCliente();
    } catch (const ErroClienteEstacao &aviso) {
        zforms::Atencao(QString::fromUtf8(aviso.what()));
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
    }

    FConf = conf_ = new TFConf(this);
}

TFCONSULTASCPCSocket::~TFCONSULTASCPCSocket() {
    // The page must go before the profile it uses.
    delete WebBrowser1;
    delete perfil_;
    if (FCONSULTASCPCSocket == this)
        FCONSULTASCPCSocket = nullptr;
}

void TFCONSULTASCPCSocket::CriaCabecalho(QVBoxLayout *layout) {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedHeight(AlturaCabecalho);
    Image1->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f5d9b, stop:1 #0e2c57);"));
    layout->addWidget(Image1);

    Label16 = new QLabel(QStringLiteral("Consulta SCPC"), Image1);
    Label16->setObjectName(QStringLiteral("Label16"));
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPixelSize(21);
    Label16->setFont(titulo);
    Label16->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label16->setGeometry(8, 10, 260, 26);

    auto botao = [this](const QString &nome, const QString &dica, QStyle::StandardPixmap glifo,
                        int direita) {
        auto *b = new QToolButton(Image1);
        b->setObjectName(nome);
        b->setToolTip(dica);
        b->setIcon(style()->standardIcon(glifo));
        b->setAutoRaise(true);
        b->setGeometry(Image1->width() - direita, 8, 30, 27);
        new Ancora(b, false);
        return b;
    };
    Image1->resize(width(), AlturaCabecalho);
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), QStringLiteral("Atualizar"),
                         QStyle::SP_BrowserReload, 68);
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), QStringLiteral("Configurações"),
                         QStyle::SP_FileDialogDetailedView, 36);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFCONSULTASCPCSocket::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFCONSULTASCPCSocket::SpeedButton1Click);
}

QLineEdit *TFCONSULTASCPCSocket::CriaCampo(QWidget *pai, const QString &nome, const QString &rotulo,
                                           int limite, int largura) {
    auto *lb = new QLabel(rotulo, pai);
    lb->setObjectName(QStringLiteral("Lb") + nome);
    lb->adjustSize();
    auto *ed = new QLineEdit(pai);
    ed->setObjectName(nome);
    ed->resize(largura, 21);
    LimiteDigitacao::Aplica(ed, limite);
    lb->setBuddy(ed);
    return ed;
}

void TFCONSULTASCPCSocket::Posiciona(QWidget *campo, int x, int y, int xRotulo, int yRotulo) {
    campo->move(x, y);
    if (QLabel *lb = Rotulo(campo))
        lb->move(xRotulo, yRotulo);
}

void TFCONSULTASCPCSocket::CriaPainelBase() {
    PnBase = new QWidget(this);
    PnBase->setObjectName(QStringLiteral("PnBase"));
    PnBase->setAutoFillBackground(true);
    QPalette cor = PnBase->palette();
    cor.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    PnBase->setPalette(cor);
    PnBase->setGeometry(0, 0, width(), 150);

    Nome = CriaCampo(PnBase, QStringLiteral("Nome"), QStringLiteral("Nome:"), 50, 305);
    Posiciona(Nome, 6, 22, 6, 5);
    Nascimento =
        CriaCampo(PnBase, QStringLiteral("Nascimento"), QStringLiteral("Nascimento:"), 8, 75);
    CPF = CriaCampo(PnBase, QStringLiteral("CPF"), QStringLiteral("CPF:"), 11, 120);
    RG = CriaCampo(PnBase, QStringLiteral("RG"), QStringLiteral("RG:"), 11, 100);
    UF = CriaCampo(PnBase, QStringLiteral("UF"), QStringLiteral("UF:"), 2, 24);
    // The state goes to the bureau in capitals ("SP"), as it is shown.
    connect(UF, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas == texto)
            return;
        const int cursor = UF->cursorPosition();
        UF->setText(maiusculas);
        UF->setCursorPosition(cursor);
    });

    auto *lbConsulta = new QLabel(QStringLiteral("Consulta:"), PnBase);
    lbConsulta->setObjectName(QStringLiteral("LbConsulta"));
    lbConsulta->adjustSize();
    Consulta = new QComboBox(PnBase);
    Consulta->setObjectName(QStringLiteral("Consulta"));
    Consulta->setEditable(true);
    Consulta->setInsertPolicy(QComboBox::NoInsert);
    for (const char *tipo : TiposConsulta)
        Consulta->addItem(QString::fromUtf8(tipo));
    Consulta->setCurrentIndex(-1);
    Consulta->setEditText(QStringLiteral("851-SCPC"));
    Consulta->resize(135, 21);
    // The list is as wide as its longest item, so every name shows whole; a longer text would
    // lose its end, never its middle.
    QAbstractItemView *lista = Consulta->view();
    lista->setTextElideMode(Qt::ElideRight);
    lista->setMinimumWidth(lista->sizeHintForColumn(0) + 2 * lista->frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    lbConsulta->setBuddy(Consulta);

    Consultar = new QPushButton(QStringLiteral("Consultar"), PnBase);
    Consultar->setObjectName(QStringLiteral("Consultar"));
    Consultar->setToolTip(QStringLiteral("Consultar"));
    Consultar->setGeometry(PnBase->width() - 162, PnBase->height() - 32, 75, 25);
    new Ancora(Consultar, true);
    connect(Consultar, &QPushButton::clicked, this, &TFCONSULTASCPCSocket::ConsultarClick);

    Sair = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                           QStringLiteral("Sair"), PnBase);
    Sair->setObjectName(QStringLiteral("Sair"));
    Sair->setToolTip(QStringLiteral("Sair"));
    Sair->setGeometry(PnBase->width() - 82, PnBase->height() - 32, 75, 25);
    new Ancora(Sair, true);
    connect(Sair, &QPushButton::clicked, this, &TFCONSULTASCPCSocket::SairClick);

    CriaPainelOculto();
}

void TFCONSULTASCPCSocket::CriaPainelOculto() {
    Panel1 = new QWidget(PnBase);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setStyleSheet(QStringLiteral("background: white;"));
    Panel1->hide();
    Codigo = CriaCampo(Panel1, QStringLiteral("Codigo"), QStringLiteral("Código:"), 8, 70);
    Senha = CriaCampo(Panel1, QStringLiteral("Senha"), QStringLiteral("Senha:"), 8, 70);
    MostraSenhaComAsteriscos(Senha);
    Banco = CriaCampo(Panel1, QStringLiteral("Banco"), QStringLiteral("Banco:"), 3, 40);
    Agencia = CriaCampo(Panel1, QStringLiteral("Agencia"), QStringLiteral("Agência:"), 5, 50);
    Conta = CriaCampo(Panel1, QStringLiteral("Conta"), QStringLiteral("Conta:"), 16, 110);
    Cheque = CriaCampo(Panel1, QStringLiteral("Cheque"), QStringLiteral("Cheque:"), 9, 70);
    Qtde = CriaCampo(Panel1, QStringLiteral("Qtde"), QStringLiteral("Qtde:"), 1, 20);
    for (QLineEdit *oculto : {Banco, Agencia, Conta, Cheque, Qtde})
        oculto->hide();
}

void TFCONSULTASCPCSocket::CriaConexaoInerte() {
    GroupBox1 = new QGroupBox(QStringLiteral("Conexão"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    host = CriaCampo(GroupBox1, QStringLiteral("host"), QStringLiteral("Servidor:"), 32767, 150);
    host->setText(LeServidorSocketScpc());
    auto *lbPorta = new QLabel(QStringLiteral("Porta:"), GroupBox1);
    Port = new QComboBox(GroupBox1);
    Port->setObjectName(QStringLiteral("Port"));
    Port->addItems(
        {QStringLiteral("9162 ( Sem Blocagem )"), QStringLiteral("9164 ( Com Blocagem )")});
    Port->setCurrentIndex(1);
    lbPorta->setBuddy(Port);
    Conectar = new QPushButton(QStringLiteral("Conectar"), GroupBox1);
    Conectar->setObjectName(QStringLiteral("Conectar"));
    Desconectar = new QPushButton(QStringLiteral("Desconectar"), GroupBox1);
    Desconectar->setObjectName(QStringLiteral("Desconectar"));
    Desconectar->setEnabled(false);
    Sock = new QTcpSocket(this);
    Sock->setObjectName(QStringLiteral("Sock"));
    connect(Conectar, &QPushButton::clicked, this, &TFCONSULTASCPCSocket::ConectarClick);
    connect(Desconectar, &QPushButton::clicked, this, &TFCONSULTASCPCSocket::DesconectarClick);
    GroupBox1->hide();

    GroupBox2 = new QGroupBox(QStringLiteral("String de Envio"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Transacao = new QPlainTextEdit(GroupBox2);
    Transacao->setObjectName(QStringLiteral("Transacao"));
    Transacao->setReadOnly(true);
    GroupBox2->hide();

    GroupBox4 = new QGroupBox(QStringLiteral("String de Resposa"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    Resposta = new QPlainTextEdit(GroupBox4);
    Resposta->setObjectName(QStringLiteral("Resposta"));
    Resposta->setReadOnly(true);
    Resposta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1 = new QPlainTextEdit(GroupBox4);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    GroupBox4->hide();
}

void TFCONSULTASCPCSocket::TelaCompacta() {
    Posiciona(Nascimento, 7, 67, 7, 50);
    Posiciona(CPF, 91, 67, 91, 50);
    Posiciona(RG, 226, 67, 226, 50);
    Posiciona(UF, 338, 67, 338, 50);
    Posiciona(Consulta, 7, 115, 7, 99);
    PnBase->setFixedHeight(150);
    resize(390, AlturaCabecalho + 1 + 150);
    if (QScreen *tela = screen()) {
        const QRect area = tela->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TFCONSULTASCPCSocket::TelaCompleta() {
    Posiciona(Nascimento, 316, 22, 316, 5);
    Posiciona(CPF, 395, 22, 395, 5);
    Posiciona(RG, 520, 22, 520, 5);
    Posiciona(UF, 628, 22, 628, 5);
    Posiciona(Consulta, 656, 20, 656, 4);
    PnBase->setFixedHeight(54);
    if (QScreen *tela = screen()) {
        const QRect area = tela->geometry();
        resize(960, area.height() - 80);
        move(area.x() + (area.width() - width()) / 2, area.y() + 40);
    } else {
        resize(960, height());
    }
}

void TFCONSULTASCPCSocket::LocalizaCliente() {
    zforms::Hourglass ampulheta;
    LocalizaClienteEstacao(dm_, LeEnderecoMac(), atual_);
    Nome->setText(atual_.Nome);
    RG->setText(atual_.RG);
    CPF->setText(atual_.CPF);
    Nascimento->setText(atual_.Nascimento);
}

void TFCONSULTASCPCSocket::CarregaCredenciais() {
    const CredenciaisScpc credenciais = LeCredenciaisScpc();
    Codigo->setText(credenciais.Codigo);
    Senha->setText(credenciais.Senha);
}

void TFCONSULTASCPCSocket::FormShow() {
    if (mostrada_)
        return;
    mostrada_ = true;
    CarregaCredenciais();
    if (Codigo->text().isEmpty())
        zforms::MessageBox(
            QStringLiteral("Atenção"),
            QStringLiteral("Informe seu CODIGO e SENHA, clicando no botão configurar!"),
            zforms::MsgIcon::Warning, zforms::Ok);
}

CamposConsulta TFCONSULTASCPCSocket::CamposAtuais() const {
    CamposConsulta campos;
    campos.Codigo = Codigo->text();
    campos.Senha = Senha->text();
    campos.Consulta = Consulta->currentText();
    campos.Nome = Nome->text();
    campos.Nascimento = Nascimento->text();
    campos.CPF = CPF->text();
    campos.UF = UF->text();
    campos.Banco = Banco->text();
    campos.Agencia = Agencia->text();
    campos.Conta = Conta->text();
    campos.Cheque = Cheque->text();
    campos.Qtde = Qtde->text();
    return campos;
}

void TFCONSULTASCPCSocket::ConsultarClick() {
    const QString base = LeEnderecoBaseScpc();
    if (base.isEmpty()) {
        zforms::Atencao(
            QStringLiteral("O endereço do SCPC não está configurado: nada foi enviado.\n\n"
                           "Informe-o na chave URL da seção [SCPC] do arquivo \"%1\" "
                           "(por exemplo URL=https://servidor-do-scpc).")
                .arg(QDir::toNativeSeparators(ArquivoIni())));
        return;
    }
    TelaCompleta();
    repaint();
    QByteArray endereco;
    try {
        endereco = MontaEnderecoConsulta(base, CamposAtuais());
    } catch (const ErroEnderecoScpc &erro) {
        zforms::Atencao(QString::fromUtf8(erro.what()));
        return;
    }
    Navega(endereco);
}

void TFCONSULTASCPCSocket::Navega(const QByteArray &endereco) {
    if (!WebBrowser1) {
        // Nothing of the queries (the address carries the password) is kept on disk.
        perfil_ = new QWebEngineProfile();
        perfil_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        perfil_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        WebBrowser1 = new QWebEngineView(AreaNavegador);
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        auto *pagina = new PaginaScpc(perfil_, WebBrowser1);
        connect(pagina, &PaginaScpc::SairPedido, this, &TFCONSULTASCPCSocket::SairClick,
                Qt::QueuedConnection);
        WebBrowser1->setPage(pagina);
        // No menu offers the page's address (and with it the password) to copy or view.
        WebBrowser1->setContextMenuPolicy(Qt::NoContextMenu);
        AreaNavegador->layout()->addWidget(WebBrowser1);
    }
    WebBrowser1->setUrl(QUrl::fromEncoded(endereco, QUrl::StrictMode));
}

void TFCONSULTASCPCSocket::SairClick() {
    if (Sock->state() == QAbstractSocket::ConnectedState)
        Sock->disconnectFromHost();
    Close();
}

// Esc is "Sair".
void TFCONSULTASCPCSocket::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        key = 0;
        SairClick();
    }
}

// Closing the window ("Sair", Esc, the window's close button) ends the program, and with it
// the browser's processes.
void TFCONSULTASCPCSocket::FormClose(zforms::CloseAction &) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

void TFCONSULTASCPCSocket::SpeedButton1Click() {
    conf_->ShowModal();
    CarregaCredenciais();
}

void TFCONSULTASCPCSocket::SpeedButton2Click() {
    zforms::Hourglass ampulheta;
    dm_.CdsEmpresa->Close();
    dm_.CdsEmpresa->ParamByName(s::EMPRESA::CODEMPRESA).SetAsString(atual_.CodEmpresa);
    dm_.AbreCds(dm_.CdsEmpresa);
    dm_.AbreCds(dm_.CdsConf);
    const QString compilacao = dm_.CdsConf->FieldByName(s::CONFIGURACOES::COMPILACAO)->AsString();
    if (!IniciaAtualizador(pastaAtualizador_, compilacao))
        return;
    emit AtualizadorIniciado();
    Close(); // FormClose ends the program
}

void TFCONSULTASCPCSocket::ConectarClick() {
    if (Sock->state() != QAbstractSocket::ConnectedState)
        Sock->connectToHost(host->text(), Port->currentText().left(4).toUShort());
    host->setEnabled(false);
    Port->setEnabled(false);
    Conectar->setEnabled(false);
    Desconectar->setEnabled(true);
}

void TFCONSULTASCPCSocket::DesconectarClick() {
    if (Sock->state() == QAbstractSocket::ConnectedState)
        Sock->disconnectFromHost();
    host->setEnabled(true);
    Port->setEnabled(true);
    Conectar->setEnabled(true);
    Desconectar->setEnabled(false);
}
