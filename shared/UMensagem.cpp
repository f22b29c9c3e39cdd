#include "shared/UMensagem.h"

#include "platform/desktop/Desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>

TFMensagem *FMensagem = nullptr;

TFMensagem *CriaFMensagem() {
    if (!FMensagem)
        FMensagem = new TFMensagem(Sistema());
    return FMensagem;
}

void ExibeMensagem(const QString &texto) {
    if (Sistema() == TSistema::Folha)
        zdesktop::Beep();
    CriaFMensagem()->Exibe(texto);
}

QString QuebraTextoAlerta(const QString &texto) {
    if (texto.size() <= 20)
        return texto;
    QString linhas = texto.mid(0, 20) + QLatin1Char('\r') + texto.mid(20, 20) + QLatin1Char('\r');
    if (texto.size() > 40)
        linhas += texto.mid(40, 20);
    return linhas;
}

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kRodape = QStringLiteral("Esc para fechar a mensagem ou aguarde 3 seg");

QFont fonteAlerta() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(24);
    font.setBold(true);
    return font;
}

void pinta(QWidget *widget, const QColor &fundo, const QColor &texto) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Text, texto);
    widget->setPalette(p);
}

} // namespace

TFMensagem::TFMensagem(TSistema sistema, QWidget *parent)
    : zforms::Form(parent), sistema_(sistema) {
    setObjectName(QStringLiteral("FMensagem"));
    SetBorderless(true);
    SetStaysOnTop(true);
    SetCentred(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    connect(Timer1, &QTimer::timeout, this, &TFMensagem::Timer1Timer);
    if (sistema_ == TSistema::Folha)
        montaFolha();
    else
        montaCrivex();
}

void TFMensagem::montaFolha() {
    setFixedSize(403, 134);
    setAutoFillBackground(true);
    pinta(this, QApplication::palette().color(QPalette::Button), Qt::black);

    Label2 = new QLabel(kAtencao, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(0, 4, 403, 30);

    LbMsg = new QLabel(this);
    LbMsg->setObjectName(QStringLiteral("LbMsg"));
    LbMsg->setGeometry(0, 34, 403, 82);
    LbMsg->setAttribute(Qt::WA_TranslucentBackground);

    for (QLabel *label : {Label2, LbMsg}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fonteAlerta());
        pinta(label, palette().color(QPalette::Window), Qt::red);
    }

    Label1 = new QLabel(kRodape, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 116, 395, 16);
    Label1->setAlignment(Qt::AlignCenter);
}

void TFMensagem::montaCrivex() {
    setFixedSize(360, 177);
    SetAlphaBlend(230);
    setAutoFillBackground(true);
    pinta(this, QColor(255, 228, 196), Qt::black);

    // The heading strip is painted by paintEvent; "Atenção" in white over it.
    Label2 = new QLabel(kAtencao, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(0, 0, 360, 32);
    Label2->setAlignment(Qt::AlignCenter);
    QFont titulo = fonteAlerta();
    titulo.setPixelSize(20);
    Label2->setFont(titulo);
    pinta(Label2, Qt::transparent, Qt::white);

    MemoMsg = new QPlainTextEdit(this);
    MemoMsg->setObjectName(QStringLiteral("MemoMsg"));
    MemoMsg->setGeometry(8, 34, 344, 112);
    MemoMsg->setReadOnly(true);
    MemoMsg->setFrameShape(QFrame::NoFrame);
    MemoMsg->setWordWrapMode(QTextOption::WordWrap);
    MemoMsg->setFocusPolicy(Qt::NoFocus);
    MemoMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoMsg->setFont(fonteAlerta());
    pinta(MemoMsg, palette().color(QPalette::Window), Qt::red);

    Label1 = new QLabel(kRodape, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 152, 290, 20);
    LbSair = new QLabel(QStringLiteral("Sair-esc"), this);
    LbSair->setObjectName(QStringLiteral("LbSair"));
    LbSair->setGeometry(298, 152, 56, 20);
    LbSair->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *rodape : {Label1, LbSair}) {
        QFont fonte = rodape->font();
        fonte.setPixelSize(11);
        rodape->setFont(fonte);
    }
}

void TFMensagem::paintEvent(QPaintEvent *event) {
    zforms::Form::paintEvent(event);
    if (sistema_ != TSistema::Crivex)
        return;
    QPainter painter(this);
    QLinearGradient faixa(0, 0, 0, 32);
    faixa.setColorAt(0, QColor(200, 80, 40));
    faixa.setColorAt(1, QColor(140, 40, 20));
    painter.fillRect(0, 0, width(), 32, faixa);
    painter.fillRect(0, 148, width(), height() - 148, QColor(198, 226, 255));
}

void TFMensagem::SetTexto(const QString &texto) {
    if (sistema_ == TSistema::Folha) {
        texto_ = QuebraTextoAlerta(texto);
        QString mostrado = texto_;
        mostrado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        LbMsg->setText(mostrado);
    } else {
        texto_ = QLatin1Char('\r') + texto;
        MemoMsg->setPlainText(QLatin1Char('\n') + texto);
    }
}

void TFMensagem::Exibe(const QString &texto) {
    SetTexto(texto);
    ShowModal();
}

void TFMensagem::FormShow() { Timer1->start(); }

void TFMensagem::FormKeyDown(int &key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        key = 0;
        Close();
    }
}

void TFMensagem::Timer1Timer() {
    Timer1->stop();
    Close();
}

void TFMensagem::FormClose(zforms::CloseAction &) { Timer1->stop(); }
