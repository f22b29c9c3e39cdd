#include "payroll/reports/CatalogoRelatorios.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

bool TCatalogoRelatorios::TemAtual() const { return Q.Active() && !Q.IsEmpty(); }

QString TCatalogoRelatorios::NomeAtual() const {
    return Q.FieldByName(QStringLiteral("NOME"))->Value().toString();
}

bool TCatalogoRelatorios::Existe(const QString &Tipo, const QString &Nome) const {
    if (!Q.Active())
        return false;
    Q.FetchAll();
    const zdb::Field *FNome = Q.FieldByName(QStringLiteral("NOME"));
    const zdb::Field *FTipo = Q.FieldByName(QStringLiteral("TIPO"));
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
    Q.FieldByName(QStringLiteral("NOME"))->SetValue(Nome);
    Q.FieldByName(QStringLiteral("TIPO"))->SetValue(Tipo);
    Q.Post();
    Commita();
}

void TCatalogoRelatorios::RenomeiaAtual(const QString &Nome) {
    Q.Edit();
    Q.FieldByName(QStringLiteral("NOME"))->SetValue(Nome);
    Q.Post();
}

void TCatalogoRelatorios::ExcluiAtual() {
    Q.Delete();
    Commita();
}
