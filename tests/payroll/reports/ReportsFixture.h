#pragma once
// A data module on a throwaway demo database, and a templates folder holding the base
// templates, for the tests of the report host and its template library.

#include "database/ZelvoraDatabase.h"
#include "tests/payroll/data/ModuloTeste.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantList>

#include <memory>

namespace ztest {
class TempDatabase;
}

class ReportsFixture {
public:
    // Creates Dm; ContractOnly: the movement procedures as the suite's own database has them.
    explicit ReportsFixture(zdatabase::Procedures Procedimentos = zdatabase::Procedures::Ours);
    ~ReportsFixture(); // destroys the host and Dm

    // A fresh templates folder with the shipped templates; returns its path.
    QString NovaPasta();
    // Rows of RELATORIOS as committed (seen by another transaction): count of NOME/TIPO.
    int LinhasCommitadas(const QString &Nome, const QString &Tipo);

private:
    std::unique_ptr<ztest::TempDatabase> FBanco;
    std::unique_ptr<QTemporaryDir> FPasta;
};

QString ConteudoDe(const QString &Arquivo);
// One statement on the data module's connection, in a transaction of its own, committed.
void Executa(const QString &Sql, const QVariantList &Params = {});
// The first column of a select on the data module's connection, trimmed.
QStringList Coluna(const QString &Sql);
// The text of a PDF (pdftotext -layout); empty when it cannot be read.
QString TextoDoPdf(const QString &Pdf);

// Closes the next preview or designer that opens (from inside its modal loop) and tells
// which it was.
class FechaDialogo {
public:
    FechaDialogo();
    QStringList Abertos;

private:
    QWidget *Antes;
    QTimer Relogio;
};
QString ShippedTemplates(); // payroll/reports/Relatorios of the source tree
