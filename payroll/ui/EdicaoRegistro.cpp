#include "payroll/ui/EdicaoRegistro.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"

bool TEdicaoRegistro::EmEdicao() const { return dataset_ && dataset_->IsEditing(); }

void TEdicaoRegistro::Grava() {
    if (transacao_)
        transacao_->EnsureActive();
    if (EmEdicao()) {
        dataset_->Post(); // controls' pending text is written (or refused) first
    }
    if (transacao_)
        transacao_->CommitRetaining();
}

void TEdicaoRegistro::Cancela() {
    if (transacao_)
        transacao_->EnsureActive();
    if (EmEdicao())
        dataset_->Cancel();
    if (transacao_)
        transacao_->RollbackRetaining();
}

bool TEdicaoRegistro::Alterado() const { return EmEdicao() && dataset_->Modified(); }

bool TEdicaoRegistro::TentaGravar() {
    try {
        Grava();
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
        return false;
    }
    return true;
}

bool TEdicaoRegistro::PodeFechar() {
    if (!Alterado()) {
        // Nothing typed: the record is let go rather than left half-open in the shared dataset.
        if (EmEdicao())
            Cancela();
        return true;
    }
    switch (zforms::PerguntaSalvar(
        QStringLiteral("O Arquivo foi alterado! Deseja salvar as alterações?"))) {
    case zforms::Yes:
        // The window's close is under way here: an error is shown now and the window stays
        // open with the record as typed instead of leaving the close half done.
        return TentaGravar();
    case zforms::No:
        Cancela();
        return true;
    default:
        return false;
    }
}
