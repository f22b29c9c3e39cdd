#include "payroll/reports/CatalogoRelatorios.h"

#include "database/ZelvoraSchema.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace s = zelvora::schema;
namespace R = s::RELATORIOS;

bool TCatalogoRelatorios::TemAtual() const { return Q.Active() && !Q.IsEmpty(); }

QString TCatalogoRelatorios::NomeAtual() const {
    return Q.FieldByName(R::NOME)->Value().toString();
}

bool TCatalogoRelatorios::Existe(const QString &Tipo, const QString &Nome) const {
    if (!Q.Active())
        return false;
    Q.FetchAll();
    const zdb::Field *FNome = Q.FieldByName(R::NOME);
    const zdb::Field *FTipo = Q.FieldByName(R::TIPO);
    for (int Linha = 0; Linha < Q.RecordCount(); ++Linha)
        if (Q.RowValue(Linha, FNome).toString() == Nome &&
            Q.RowValue(Linha, FTipo).toString() == Tipo)
            return true;
    return false;
}

void TCatalogoRelatorios::Commita() {
    zdb::Transaction *T = Q.GetTransaction();
    if (!T)
        return;
    if (!T->Active())
        T->StartTransaction();
    T->CommitRetaining();
}

void TCatalogoRelatorios::Adiciona(const QString &Nome, const QString &Tipo) {
    Q.Append();
    Q.FieldByName(R::NOME)->SetValue(Nome);
    Q.FieldByName(R::TIPO)->SetValue(Tipo);
    Q.Post();
    Commita();
}

void TCatalogoRelatorios::RenomeiaAtual(const QString &Nome) {
    Q.Edit();
    Q.FieldByName(R::NOME)->SetValue(Nome);
    Q.Post();
}

void TCatalogoRelatorios::ExcluiAtual() {
    Q.Delete();
    Commita();
}
