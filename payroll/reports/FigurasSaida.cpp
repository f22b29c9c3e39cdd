/*
 * Paints the output pictures as vector shapes, so they can be produced at whatever size is asked.
 * Each public function hands its drawing steps to Desenha, which prepares a transparent pixmap and
 * a scaled painter. Later shapes cover earlier ones, so the order of the steps is part of the
 * picture.
 */
#include "payroll/reports/FigurasSaida.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor AzulEscuro(0, 45, 110);
const QColor AzulClaro(70, 150, 215);

// Draws on a 40 x 40 canvas scaled to the side asked for.
template <typename F> QPixmap Desenha(int lado, F &&desenho) {
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths scale too: with lado 80 the factor is 2, and a pen of width 2 covers 4 pixels.
    p.scale(lado / 40.0, lado / 40.0);
    desenho(p);
    return figura;
}

QLinearGradient Degrade(const QRectF &r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, AzulClaro.lighter(130));
    g.setColorAt(1, AzulClaro);
    return g;
}

} // namespace

QPixmap FiguraVideo(int lado) {
    return Desenha(lado, [](QPainter &p) {
        p.setPen(QPen(AzulEscuro, 2));
        const QRectF tela(3, 5, 34, 23);
        p.setBrush(Degrade(tela));
        p.drawRoundedRect(tela, 3, 3);
        p.setPen(QPen(Qt::white, 1.5));
        // Lines at heights 11, 16 and 21; the last stops at 22 instead of 32, like the end of a
        // paragraph.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(8, 11 + 5 * i), QPointF(i == 2 ? 22 : 32, 11 + 5 * i));
        p.setPen(Qt::NoPen);
        p.setBrush(AzulEscuro);
        // The stand starts at 28, the lower edge of the screen (5 + 23), and meets the foot at 33.
        p.drawRect(QRectF(17, 28, 6, 5));
        p.drawRoundedRect(QRectF(10, 33, 20, 3), 1.5, 1.5);
    });
}

QPixmap FiguraImpressora(int lado) {
    return Desenha(lado, [](QPainter &p) {
        p.setPen(QPen(AzulEscuro, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(11, 3, 18, 12)); // paper waiting
        const QRectF corpo(3, 13, 34, 15);
        p.setPen(QPen(AzulEscuro, 2));
        p.setBrush(Degrade(corpo));
        p.drawRoundedRect(corpo, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 200, 90));
        p.drawEllipse(QPointF(32, 18), 1.8, 1.8);
        p.setPen(QPen(AzulEscuro, 1.5));
        p.setBrush(Qt::white);
        // Painted after the body, whose lower edge is at 28, so the sheet from 23 to 37 seems to
        // come out of it.
        p.drawRect(QRectF(10, 23, 20, 14)); // the printed sheet
        p.setPen(QPen(AzulClaro, 1.5));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(13, 27 + 3.5 * i), QPointF(i == 2 ? 21 : 27, 27 + 3.5 * i));
    });
}

QPixmap FiguraConfigurar(int lado) {
    return Desenha(lado, [](QPainter &p) {
        const QPointF centro(20, 20);
        QPainterPath engrenagem;
        const int dentes = 8;
        // Sixteen steps of 22.5 degrees: even ones are teeth, odd ones the gaps between them.
        for (int i = 0; i < dentes * 2; ++i) {
            // alternating outer and inner radius, two points each, for square-ish teeth
            const double raio = (i % 2 == 0) ? 17.0 : 12.5;
            // The 0.12 radians narrow each tooth and widen each gap by the same amount. Tooth 0
            // runs from about -0.076 to 0.076 and gap 1 from 0.076 to 0.709, so neighbours share
            // an angle and the tooth sides point straight at the centre.
            const double a0 = (i - 0.5) * M_PI / dentes + (i % 2 == 0 ? 0.12 : -0.12);
            const double a1 = (i + 0.5) * M_PI / dentes - (i % 2 == 0 ? 0.12 : -0.12);
            const QPointF p0 = centro + QPointF(raio * std::cos(a0), raio * std::sin(a0));
            const QPointF p1 = centro + QPointF(raio * std::cos(a1), raio * std::sin(a1));
            if (i == 0)
                engrenagem.moveTo(p0);
            else
                engrenagem.lineTo(p0);
            engrenagem.lineTo(p1);
        }
        engrenagem.closeSubpath();
        engrenagem.addEllipse(centro, 5.5, 5.5);
        // With the odd-even rule the inner circle becomes a hole instead of being filled.
        engrenagem.setFillRule(Qt::OddEvenFill);
        p.setPen(QPen(AzulEscuro, 2));
        p.setBrush(Degrade(QRectF(3, 3, 34, 34)));
        p.drawPath(engrenagem);
    });
}
