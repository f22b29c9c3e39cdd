#include "payroll/ui/EdicaoRegistro.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"

namespace {
bool Editando(const zdb::Query &q) {
    return q.State() == zdb::DatasetState::Edit || q.State() == zdb::DatasetState::Insert;
}
} // namespace

void TEdicaoRegistro::Grava() {
    transacao_.EnsureActive();
    if (Editando(dataset_)) {
        dataset_.Post(); // controls' pending text is written (or refused) first
    }
    transacao_.CommitRetaining();
}

void TEdicaoRegistro::Cancela() {
    transacao_.EnsureActive();
    if (Editando(dataset_))
        dataset_.Cancel();
    transacao_.RollbackRetaining();
}

bool TEdicaoRegistro::Alterado() const { return Editando(dataset_) && dataset_.Modified(); }

bool TEdicaoRegistro::PodeFechar() {
    if (!Alterado()) {
        // Nothing typed: the record is let go rather than left half-open in the shared dataset.
        if (Editando(dataset_))
            Cancela();
        return true;
    }
    switch (zforms::PerguntaSalvar(
        QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"))) {
    case zforms::Yes:
        // The window's close is under way here: an error is shown now and the window stays
        // open with the record as typed instead of leaving the close half done.
        try {
            Grava();
        } catch (const std::exception &erro) {
            zforms::Application::ShowException(erro);
            return false;
        }
        return true;
    case zforms::No:
        Cancela();
        return true;
    default:
        return false;
    }
}
