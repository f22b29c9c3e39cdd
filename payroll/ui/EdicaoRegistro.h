#pragma once
// Saving and abandoning what a screen edits: the record prepared in a shared dataset, the work
// of the transaction it is written in, or both; and the unsaved-changes question on closing.

namespace zdb {
class Query;
class Transaction;
} // namespace zdb

class TEdicaoRegistro {
public:
    // The record and its transaction: the record screens, the movement entry, the employee
    // list's Ativar/Inativar.
    TEdicaoRegistro(zdb::Query &dataset, zdb::Transaction &transacao)
        : dataset_(&dataset), transacao_(&transacao) {}
    // The transaction's work alone: the pay calculation, whose grids are read-only, and the
    // monthly generation.
    explicit TEdicaoRegistro(zdb::Transaction &transacao) : transacao_(&transacao) {}
    // The record alone, its transaction left to the owner's next commit or rollback: the
    // movement edit dialog.
    explicit TEdicaoRegistro(zdb::Query &dataset) : dataset_(&dataset) {}

    // Starts the transaction when inactive, writes the controls' pending texts, posts (the
    // dataset writes the row at once) and commits with retaining; each step that the screen
    // has. On an error nothing is committed or rolled back and the record stays in edit or
    // insert with what was typed.
    void Grava();
    // Cancels the record's changes (a new record disappears) and rolls back with retaining.
    void Cancela();
    // Whether the record is in edit or insert with a change not yet saved.
    bool Alterado() const;

    // Grava, with an error shown in the standard error box: false when the save was refused.
    bool TentaGravar();

    // The answer to a close other than Gravar/Cancelar: true when the window may close.
    // Unchanged: closes. Changed: asks "O Arquivo foi alterado! ..."; Yes saves, No cancels,
    // Cancel stays. A save refused on the way shows the error and keeps the window open.
    bool PodeFechar();

private:
    bool EmEdicao() const;

    zdb::Query *dataset_ = nullptr;
    zdb::Transaction *transacao_ = nullptr;
};
