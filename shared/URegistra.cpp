/*
 * Builds the settings dialog in code and moves six values between its fields and section "DADOS"
 * of the settings file. The constructor lays out the fields with their defaults; for
 * Uso::Alteracao, MostraConfiguracaoAtual then replaces these with the values read through LeIni.
 * The radio buttons' click handlers adjust mode, drive and directory to the server type.
 * BtnGravarClick is the way back to the file: it collects the fields, hands them to GravaIni in
 * one call and closes with mrOk only when that succeeded. Loading strips the suffixes and the
 * password shift that saving adds, so the two methods must change together.
 */
#include "shared/URegistra.h"

#include "platform/forms/Application.h"
#include "zelvora_build_config.h"

#include "shared/BtnMetal.h"
#include "shared/CampoSenha.h"
#include "shared/NomesIni.h"
#include "shared/UMensagem.h"
#include "shared/Ufuncoes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The two server types as plain drawings of our own in the dialog's blues: a server
// tower with a window on its screen (Windows) and one with a text prompt (Linux). No
// company's logo or colours.
QPixmap figuraServidor(bool comPrompt) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor escuro(0, 60, 130), claro(220, 232, 247);
    p.setPen(QPen(escuro, 1.5));
    p.setBrush(claro);
    p.drawRoundedRect(QRectF(3, 3, 26, 19), 2, 2);
    p.drawRect(QRectF(12, 22, 8, 4));
    p.drawLine(QPointF(8, 28), QPointF(24, 28));
    // The white screen is painted over the pale case and leaves a rim of three pixels: the case
    // spans x 3 to 29, the screen 6 to 26.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 6, 20, 13));
    if (comPrompt) {
        p.drawPolyline(QPolygonF({QPointF(9, 9.5), QPointF(12, 12.5), QPointF(9, 15.5)}));
        p.drawLine(QPointF(14, 16), QPointF(21, 16));
    } else {
        p.setBrush(claro);
        p.drawRect(QRectF(9, 9, 14, 8));
        p.drawLine(QPointF(9, 11), QPointF(23, 11));
    }
    return pm;
}

// A cylinder built up in layers, so the order of the drawing calls matters: each later shape
// covers outlines of the earlier ones.
QPixmap figuraBanco() {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 60, 130), 1.5));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(6, 9, 28, 24));
    p.drawEllipse(QRectF(6, 27, 28, 10));
    // Without a pen, this patch hides the upper arc of the bottom ellipse (y 27 to 32). It is one
    // pixel narrower than the body on either side, which keeps the side lines visible.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7, 12, 26, 20));
    p.setPen(QPen(QColor(0, 60, 130), 1.5));
    p.setBrush(QColor(180, 210, 245));
    // Drawn last, so that the paler lid covers the body's straight top edge at y 9.
    p.drawEllipse(QRectF(6, 4, 28, 10));
    return pm;
}

// The small glyphs of the two buttons: a tick and a cross, on a transparent ground.
QImage glifo(bool confirma) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (confirma) {
        p.setPen(QPen(QColor(0, 140, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        p.setPen(QPen(QColor(200, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return image;
}

TBtnMetal *botao(const QString &texto, bool confirma, QWidget *parent) {
    auto *b = new TBtnMetal(texto, parent);
    AplicaVisualCadastro(b);
    b->setGlyph(glifo(confirma));
    return b;
}

} // namespace

// The program decides the window frame, whether the lists can be typed into and their first
// values; the use decides the height and whether the file's values are loaded.
TFRegistra::TFRegistra(TSistema sistema, Uso uso, QWidget *parent)
    : zforms::Form(parent), sistema_(sistema), uso_(uso) {
    setObjectName(QStringLiteral("FRegistra"));
    setWindowTitle(QStringLiteral("Instalação do Sistema"));
    // The 32 extra pixels make room for the notice at the bottom, which runs from y 238 to 268.
    setFixedSize(339, uso_ == Uso::Alteracao ? 272 : 240);
    SetCentred(true);
    // The payroll program has no frame at all. In crivex, CustomizeWindowHint drops the default
    // window decorations and only the title is asked for, so no close button is requested.
    if (sistema_ == TSistema::Folha)
        SetBorderless(true);
    else
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);
    const bool crivex = sistema_ == TSistema::Crivex;

    rotulo(QStringLiteral("Modo"), 12, 10, 150);
    EdModo = new QComboBox(this);
    EdModo->setObjectName(QStringLiteral("EdModo"));
    EdModo->setGeometry(12, 30, 150, 22);
    EdModo->addItems({QStringLiteral("CLIENTE"), QStringLiteral("SERVIDOR")});
    // In crivex the mode can also be typed and starts as "SERVIDOR"; in payroll it must be picked
    // from the list, and index -1 starts it with nothing chosen.
    EdModo->setEditable(crivex);
    EdModo->setCurrentIndex(crivex ? 1 : -1);

    rotulo(QStringLiteral("Unidade"), 177, 10, 150);
    EdUnidade = new QComboBox(this);
    EdUnidade->setObjectName(QStringLiteral("EdUnidade"));
    EdUnidade->setGeometry(177, 30, 60, 22);
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        if (letra != 'W')
            EdUnidade->addItem(QString(QLatin1Char(letra)));
    EdUnidade->setEditable(crivex);
    EdUnidade->setCurrentIndex(crivex ? EdUnidade->findText(QStringLiteral("C")) : -1);

    rotulo(QStringLiteral("Senha do Banco de Dados"), 12, 60, 150);
    EdSenha = new QLineEdit(QString::fromUtf8(zelvora::build::DefaultDatabasePassword), this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setGeometry(12, 80, 150, 22);
    MostraSenhaComAsteriscos(EdSenha);

    rotulo(QStringLiteral("IP do Servidor"), 177, 60, 150);
    EdIP = new QLineEdit(this);
    EdIP->setObjectName(QStringLiteral("EdIP"));
    EdIP->setGeometry(177, 80, 150, 22);

    rotulo(QStringLiteral("Tipo de Servidor"), 12, 110, 150);
    auto *imWindows = new QLabel(this);
    imWindows->setPixmap(figuraServidor(false));
    imWindows->setGeometry(24, 130, 32, 32);
    auto *imLinux = new QLabel(this);
    imLinux->setPixmap(figuraServidor(true));
    imLinux->setGeometry(104, 130, 32, 32);
    CbWindows = new QRadioButton(QStringLiteral("Windows"), this);
    CbWindows->setObjectName(QStringLiteral("CbWindows"));
    CbWindows->setGeometry(12, 164, 80, 20);
    // Radio buttons with the same parent exclude each other, so checking one of the two unchecks
    // the other.
    CbWindows->setChecked(true);
    CbLinux = new QRadioButton(QStringLiteral("Linux"), this);
    CbLinux->setObjectName(QStringLiteral("CbLinux"));
    CbLinux->setGeometry(92, 164, 70, 20);

    rotulo(QStringLiteral("Diretório"), 177, 110, 150);
    EdDir = new QLineEdit(QStringLiteral("\\zelvora"), this);
    EdDir->setObjectName(QStringLiteral("EdDir"));
    EdDir->setGeometry(177, 130, 150, 22);

    auto *imBanco = new QLabel(this);
    imBanco->setPixmap(figuraBanco());
    imBanco->setGeometry(8, 194, 40, 40);

    BtnGravar = botao(QStringLiteral("Confirmar"), true, this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnGravar->setGeometry(124, 202, 95, 28);
    BtnCancelar = botao(QStringLiteral("Cancelar"), false, this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setGeometry(227, 202, 101, 28);

    if (uso_ == Uso::Alteracao) {
        LbProximoInicio = new QLabel(
            QStringLiteral("As alterações valem a partir do próximo início do programa."), this);
        LbProximoInicio->setObjectName(QStringLiteral("LbProximoInicio"));
        QFont fonte = LbProximoInicio->font();
        fonte.setPixelSize(11);
        LbProximoInicio->setFont(fonte);
        LbProximoInicio->setStyleSheet(QStringLiteral("QLabel { color: #00305f; }"));
        LbProximoInicio->setWordWrap(true);
        LbProximoInicio->setGeometry(12, 238, 315, 30);
        // Runs only now because it writes to the fields, which must all exist; it overrides the
        // defaults given above.
        MostraConfiguracaoAtual();
    }

    // Each pair starts with the widget that ended the pair before, which links the calls into one
    // chain; a new field has to be inserted into both neighbouring pairs.
    setTabOrder(EdModo, EdUnidade);
    setTabOrder(EdUnidade, EdSenha);
    setTabOrder(EdSenha, EdIP);
    setTabOrder(EdIP, CbWindows);
    setTabOrder(CbWindows, CbLinux);
    setTabOrder(CbLinux, EdDir);
    setTabOrder(EdDir, BtnGravar);
    setTabOrder(BtnGravar, BtnCancelar);

    connect(BtnGravar, &QPushButton::clicked, this, &TFRegistra::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFRegistra::BtnCancelarClick);
    // The signal is clicked and not toggled: setChecked does not emit it, so loading a Linux
    // configuration does not run the handler that would overwrite mode and directory.
    connect(CbWindows, &QRadioButton::clicked, this, &TFRegistra::CbWindowsClick);
    connect(CbLinux, &QRadioButton::clicked, this, &TFRegistra::CbLinuxClick);
}

// The label belongs to the form, so callers may ignore the result. At 18 pixels high, a label at y
// 10 ends at 28, two pixels above its field at 30.
QLabel *TFRegistra::rotulo(const QString &texto, int x, int y, int largura) {
    auto *label = new QLabel(texto, this);
    label->setContentsMargins(4, 0, 4, 0);
    QFont fonte = label->font();
    fonte.setPixelSize(11);
    label->setFont(fonte);
    label->setStyleSheet(
        QStringLiteral("QLabel { background: #dce8f7; color: #00305f; border: 1px solid #9fb8d8; "
                       "border-radius: 6px; }"));
    // The shape hugs its text, never narrower than the control below it.
    label->setGeometry(x, y, qMax(largura, label->sizeHint().width()), 18);
    return label;
}

void TFRegistra::MostraConfiguracaoAtual() {
    namespace D = zelvora::ini::DADOS;
    // Reads the file anew for each key; a missing key gives an empty text, which leaves its field
    // blank.
    const auto chave = [](const char *nome) {
        return LeIni(QString::fromLatin1(D::Secao), QString::fromLatin1(nome));
    };
    const QString modo = chave(D::MODO);
    // findText gives -1 for a mode not in the list, which clears the choice; only an editable list
    // can then still show the file's own text.
    EdModo->setCurrentIndex(EdModo->findText(modo));
    if (EdModo->isEditable())
        EdModo->setCurrentText(modo);
    QString ip = chave(D::IP);
    if (ip.endsWith(QLatin1Char(':')))
        ip.chop(1);
    EdIP->setText(ip);
    QString unidade = chave(D::UNIDADE);
    // The file holds "C:\" while the list holds "C": dropping two characters makes the text
    // findable.
    if (unidade.endsWith(QStringLiteral(":\\")))
        unidade.chop(2);
    EdUnidade->setCurrentIndex(EdUnidade->findText(unidade));
    if (EdUnidade->isEditable())
        EdUnidade->setCurrentText(unidade);
    try {
        EdSenha->setText(DecodificaTexto(chave(D::SENHA), DeslocamentoSenha));
    } catch (const EErroConfiguracao &) {
        EdSenha->clear(); // a password the file cannot hold: typed again
    }
    // Any other value, a missing one included, leaves "Windows" checked as the constructor set it.
    if (chave(D::TIPOSERVIDOR) == QLatin1String("L")) {
        // As a click on "Linux" leaves the lists, but with the mode the file holds (a
        // single-workstation file says "SERVIDOR").
        CbLinux->setChecked(true);
        EdModo->setEnabled(false);
        EdUnidade->setEnabled(false);
    }
    EdDir->setText(chave(D::DIR));
}

void TFRegistra::paintEvent(QPaintEvent *event) {
    zforms::Form::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0, 60, 130));
    // A one-pixel pen draws a rectangle one pixel beyond its width and height. Without the
    // adjustment the right and bottom edges would fall outside the window: at width 339 the last
    // visible column is 338.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFRegistra::FormShow() { EdModo->setFocus(); }

// Enter confirms only from the password and directory fields. The key is cleared before the click,
// because the click runs BtnGravarClick at once and may close the dialog.
void TFRegistra::FormKeyPress(QChar &key) {
    if (key == QLatin1Char('\r') && (focusWidget() == EdSenha || focusWidget() == EdDir)) {
        key = QChar();
        BtnGravar->click();
    }
}

// A Linux server fixes the mode to index 0, "CLIENTE", so saving then writes the address field
// with its colon. The directory is replaced even if the user had edited it.
void TFRegistra::CbLinuxClick() {
    EdModo->setCurrentIndex(0);
    EdModo->setEnabled(false);
    EdUnidade->setEnabled(false);
    EdDir->setText(QStringLiteral("/"));
}

// Unlocks the lists but keeps the mode that the click on "Linux" chose; the directory goes back to
// the default.
void TFRegistra::CbWindowsClick() {
    EdModo->setEnabled(true);
    EdUnidade->setEnabled(true);
    EdDir->setText(QStringLiteral("\\zelvora"));
}

// The dialog stays open after a missing password or a failed write, with the entries kept for
// another try.
void TFRegistra::BtnGravarClick() {
    if (EdSenha->text().isEmpty()) {
        ExibeMensagem(QStringLiteral("Senha Obrigatória"));
        return;
    }
    namespace D = zelvora::ini::DADOS;
    const QString modo = EdModo->currentText();
    // The six keys in this order; "IP" only where the rules give it a value.
    TChavesIni chaves;
    chaves.append({D::MODO, modo});
    // Changing an installed workstation, "IP" is always written: left out, an address of the
    // old settings would stay in the file and keep the database on that server.
    if (modo == QLatin1String("CLIENTE"))
        chaves.append({D::IP, EdIP->text() + QLatin1Char(':')});
    else if (EdIP->text().isEmpty() || uso_ == Uso::Alteracao)
        chaves.append({D::IP, QString()});
    chaves.append({D::UNIDADE, EdUnidade->currentText() + QStringLiteral(":\\")});
    try {
        // Inside the try block because CodificaTexto also throws, for a password character outside
        // Windows-1252.
        chaves.append({D::SENHA, CodificaTexto(EdSenha->text(), DeslocamentoSenha)});
        chaves.append(
            {D::TIPOSERVIDOR, CbLinux->isChecked() ? QStringLiteral("L") : QStringLiteral("W")});
        chaves.append({D::DIR, EdDir->text()});
        // One call for the whole list, so a failure cannot leave a file with only some of the new
        // values.
        GravaIni(D::Secao, chaves);
    } catch (const EErroConfiguracao &erro) {
        zforms::Application::ShowException(erro.Mensagem());
        return;
    }
    // Reached only after GravaIni has returned, so mrOk tells the caller that the settings are in
    // the file.
    SetModalResult(zforms::mrOk);
}

void TFRegistra::BtnCancelarClick() { SetModalResult(zforms::mrCancel); }
