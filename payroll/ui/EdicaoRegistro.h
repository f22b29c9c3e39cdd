#pragma once
// Saving and abandoning the record that a list prepared in a shared dataset, and the
// unsaved-changes question of the record screens.

namespace zdb {
class Query;
class Transaction;
} // namespace zdb

class TEdicaoRegistro {
public:
    TEdicaoRegistro(zdb::Query &dataset, zdb::Transaction &transacao)
        : dataset_(dataset), transacao_(transacao) {}

    // Starts the transaction when inactive, writes the controls' pending texts, posts (the
    // data module writes the row at once) and commits with retaining. On an error nothing is
    // committed or rolled back and the record stays in edit or insert with what was typed.
    void Grava();
    // Cancels the record's changes (a new record disappears) and rolls back with retaining.
    void Cancela();
    // Whether the record is in edit or insert with a change not yet saved.
    bool Alterado() const;

    // The answer to a close other than Gravar/Cancelar: true when the window may close.
    // Unchanged: closes. Changed: asks "O Arquivo foi alterado! ..."; Yes saves, No cancels,
    // Cancel stays. A save refused on the way shows the error and keeps the window open.
    bool PodeFechar();

    zdb::Query &Dataset() const { return dataset_; }

private:
    zdb::Query &dataset_;
    zdb::Transaction &transacao_;
};
