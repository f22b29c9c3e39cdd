/*
 * Implements the catalogue on a query owned elsewhere, working on whatever rows it was opened
 * with. Adding and deleting commit at once through Commita, while renaming only posts.
 */
#include "payroll/reports/CatalogoRelatorios.h"

#include "database/ZelvoraSchema.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace s = zelvora::schema;
namespace R = s::RELATORIOS;

bool TCatalogoRelatorios::TemAtual() const {
    return relatorios_.Active() && !relatorios_.IsEmpty();
}

QString TCatalogoRelatorios::NomeAtual() const {
    return relatorios_.FieldByName(R::NOME)->Value().toString();
}

// Reads the rows by index, so the search does not move the current row that the other methods act
// on. FetchAll comes first so that RecordCount covers rows not yet fetched. A closed query counts
// as having no match.
bool TCatalogoRelatorios::Existe(const QString &Tipo, const QString &Nome) const {
    if (!relatorios_.Active())
        return false;
    relatorios_.FetchAll();
    const zdb::Field *FNome = relatorios_.FieldByName(R::NOME);
    const zdb::Field *FTipo = relatorios_.FieldByName(R::TIPO);
    for (int Linha = 0; Linha < relatorios_.RecordCount(); ++Linha)
        if (relatorios_.RowValue(Linha, FNome).toString() == Nome &&
            relatorios_.RowValue(Linha, FTipo).toString() == Tipo)
            return true;
    return false;
}

// Does nothing when the query has no transaction; otherwise makes sure it is active before
// committing.
void TCatalogoRelatorios::Commita() {
    zdb::Transaction *T = relatorios_.GetTransaction();
    if (!T)
        return;
    T->EnsureActive();
    T->CommitRetaining();
}

void TCatalogoRelatorios::Adiciona(const QString &Nome, const QString &Tipo) {
    relatorios_.Append();
    relatorios_.FieldByName(R::NOME)->SetValue(Nome);
    relatorios_.FieldByName(R::TIPO)->SetValue(Tipo);
    relatorios_.Post();
    Commita();
}

void TCatalogoRelatorios::RenomeiaAtual(const QString &Nome) {
    relatorios_.Edit();
    relatorios_.FieldByName(R::NOME)->SetValue(Nome);
    relatorios_.Post();
}

void TCatalogoRelatorios::ExcluiAtual() {
    relatorios_.Delete();
    Commita();
}
