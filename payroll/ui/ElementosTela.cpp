#include "payroll/ui/ElementosTela.h"

#include "platform/forms/Form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

void PreparaJanelaBranca(zforms::Form *janela) {
    janela->SetBorderless(true);
    janela->SetCentred(true);
    janela->setAutoFillBackground(true);
    janela->setPalette(QPalette(Qt::white)); // the controls' faces white too
}

TFaixaTitulo::TFaixaTitulo(const QString &titulo, Estilo estilo, QWidget *parent)
    : QWidget(parent), titulo_(titulo), estilo_(std::move(estilo)) {
    setObjectName(QStringLiteral("LbTitulo"));
    setFixedHeight(30);
    setAccessibleName(titulo);
}

void TFaixaTitulo::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QLinearGradient fundo(0, 0, width(), 0);
    fundo.setColorAt(0, QColor(0, 45, 110));
    fundo.setColorAt(1, QColor(70, 150, 215));
    p.fillRect(rect(), fundo);
    QFont fonte(estilo_.fonte);
    fonte.setFamilies({estilo_.fonte, QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    fonte.setPixelSize(19);
    fonte.setBold(true);
    p.setFont(fonte);
    const QRect texto = rect().adjusted(8, 0, -8, 0);
    if (estilo_.sombra) {
        p.setPen(Qt::black);
        p.drawText(texto.translated(2, 2), Qt::AlignVCenter | Qt::AlignLeft, titulo_);
    }
    p.setPen(Qt::white);
    p.drawText(texto, Qt::AlignVCenter | Qt::AlignLeft, titulo_);
}

TEtiqueta::TEtiqueta(const QString &texto, const QColor &cor, QWidget *parent)
    : QLabel(texto, parent) {
    if (cor.isValid())
        setStyleSheet(
            QStringLiteral("QLabel { background: %1; border-radius: 4px; padding: 1px 6px; }")
                .arg(cor.name()));
}

TImagemBotao::TImagemBotao(const QString &legenda, const QString &tecla,
                           QStyle::StandardPixmap figura, int lado, QWidget *parent,
                           Disposicao disposicao)
    : TImagemBotao(legenda, tecla, QApplication::style()->standardIcon(figura).pixmap(lado, lado),
                   parent, disposicao) {}

TImagemBotao::TImagemBotao(const QString &legenda, const QString &tecla, const QPixmap &figura,
                           QWidget *parent, Disposicao disposicao)
    : QWidget(parent), legenda_(legenda) {
    setCursor(Qt::PointingHandCursor);
    auto *coluna = new QVBoxLayout;
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(1);
    auto *rotulo = new QLabel(legenda, this);
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    auto *imagem = new QLabel(this);
    imagem->setPixmap(figura);
    imagem->setFixedSize(figura.deviceIndependentSize().toSize());
    auto *chave = new QLabel(tecla, this);
    if (tecla.isEmpty())
        chave->hide();
    if (disposicao == Lateral) {
        auto *linha = new QHBoxLayout(this);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->setSpacing(3);
        linha->addWidget(imagem);
        coluna->addWidget(rotulo);
        coluna->addWidget(chave);
        linha->addLayout(coluna);
        return;
    }
    setLayout(coluna);
    for (QLabel *l : {rotulo, imagem, chave}) {
        l->setAlignment(Qt::AlignHCenter);
        coluna->addWidget(l, 0, Qt::AlignHCenter);
    }
}

void TImagemBotao::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

class FiltroTecla : public QObject {
public:
    FiltroTecla(QObject *dono, std::function<void(QChar &)> handler)
        : QObject(dono), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(event);
        QString texto = tecla->text();
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            texto = QStringLiteral("\r");
        if (texto.size() != 1)
            return false;
        QChar c = texto.at(0);
        handler_(c);
        return c.isNull();
    }

private:
    std::function<void(QChar &)> handler_;
};

} // namespace

void AoDigitar(QWidget *control, std::function<void(QChar &)> handler) {
    auto *filtro = new FiltroTecla(control, std::move(handler));
    control->installEventFilter(filtro);
}
