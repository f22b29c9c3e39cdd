#pragma once
// Driving the programs' windows in widget tests, by control name and real keys.
//
//   auto *nome = ztest::Controle<QLineEdit>(janela, "EdNome"); // qFatal when there is none
//   ztest::Redigita(nome, "ANA");     // the field's text replaced, typed from its start
//   ztest::QuandoAbrir([](zforms::Form *janela) { ... });   // on the next modal window

#include <QString>
#include <QWidget>

#include <functional>

namespace zforms {
class Form;
}

namespace ztest {

// The child control of `janela` named `nome`; the test ends (qFatal) when there is none.
template <typename T> T *Controle(QWidget *janela, const char *nome) {
    T *c = janela->findChild<T *>(QString::fromLatin1(nome));
    if (!c)
        qFatal("controle %s não encontrado", nome);
    return c;
}

// Types `texto` into a field over what it shows: focus, select all, erase, Home, then the
// characters one by one (a masked edit keeps its literals and fills from the start).
void Redigita(QWidget *campo, const QString &texto);

// Runs `acao` on the next modal window that opens (the one the key or click under test
// shows), from inside its modal loop, once the window is active. A check that fails inside
// leaves the window open: it is hidden then, so that its modal loop ends and the test goes on.
void QuandoAbrir(std::function<void(zforms::Form *)> acao);

} // namespace ztest
