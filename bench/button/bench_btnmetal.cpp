// The gradient button with a glyph: windows of N buttons made, painted once and freed (with
// a glyph strip, without a glyph, disabled with an engraved glyph); the same buttons painted
// again; buttons whose glyph comes from an image list (read at every paint).
//
//   bench_btnmetal [--benchmark_...]      (offscreen unless QT_QPA_PLATFORM says otherwise)

#include "shared/BtnMetal.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A strip of two 16×16 images (up, disabled) on an olive background, as the screens' glyphs.
QImage Strip() {
    QImage Image(32, 16, QImage::Format_RGB32);
    Image.fill(QColor(128, 128, 0));
    QPainter P(&Image);
    P.fillRect(3, 3, 10, 10, Qt::darkBlue);
    P.fillRect(19, 3, 10, 10, QColor(128, 128, 128));
    P.fillRect(20, 4, 4, 4, Qt::white);
    return Image;
}

QImage Single() { return Strip().copy(0, 0, 16, 16); }

struct TJanela {
    QWidget Window;
    std::vector<TBtnMetal *> Buttons;

    TJanela(int Count, const QImage &Glyph, bool Enabled) {
        Window.resize(20 * 95, (Count + 19) / 20 * 28);
        for (int i = 0; i < Count; ++i) {
            auto *B = new TBtnMetal(QStringLiteral("&Gravar %1").arg(i), &Window);
            AplicaVisualCadastro(B);
            // side by side in rows, as on a screen: no button covers another
            B->setGeometry((i % 20) * 95, (i / 20) * 28, 95, 28);
            B->setGlyph(Glyph);
            B->setEnabled(Enabled);
            Buttons.push_back(B);
        }
    }

    // The whole window at once, as a screen is painted.
    void Paint(QImage &Target) { Window.render(&Target); }
};

void MakePaintFree(benchmark::State &state, const QImage &Glyph, bool Enabled) {
    QImage Target(20 * 95, 50 * 28, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        TJanela Janela(int(state.range(0)), Glyph, Enabled);
        Janela.Paint(Target);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MakePaintFree(benchmark::State &state) { MakePaintFree(state, Strip(), true); }

void BM_MakePaintFreeDisabled(benchmark::State &state) { MakePaintFree(state, Single(), false); }

// The same buttons without a glyph: what the face and caption alone cost.
void BM_MakePaintFreeNoGlyph(benchmark::State &state) { MakePaintFree(state, QImage(), true); }

void BM_Repaint(benchmark::State &state) {
    QImage Target(20 * 95, 50 * 28, QImage::Format_ARGB32_Premultiplied);
    TJanela Janela(int(state.range(0)), Strip(), true);
    Janela.Paint(Target);
    for (auto _ : state)
        Janela.Paint(Target);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RepaintFromImageList(benchmark::State &state) {
    QImage Target(20 * 95, 50 * 28, QImage::Format_ARGB32_Premultiplied);
    TImageList List(16, 16);
    List.Add(Single());
    TJanela Janela(int(state.range(0)), QImage(), true);
    for (TBtnMetal *B : Janela.Buttons)
        B->setImageList(&List);
    for (auto _ : state)
        Janela.Paint(Target);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_MakePaintFree)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakePaintFreeNoGlyph)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakePaintFreeDisabled)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintFromImageList)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
