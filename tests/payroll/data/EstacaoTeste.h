#pragma once
// A workstation for remivo's tests: a throwaway database (demo data by default) and the
// settings file of the test's workstation folder (ZELVORA_HOME) pointing at it through the
// local location rule (TIPOSERVIDOR "L", DIR/zelvora/dados/zelvora.gdb), so that creating the
// data module connects exactly as the program does. NoServidor gives the same with the
// database on a Firebird server, reached with IP "host:".

#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

class EstacaoTeste {
public:
    explicit EstacaoTeste(ztest::Content conteudo = ztest::Content::Demo,
                          zdatabase::Procedures procedimentos = zdatabase::Procedures::Ours);
    // On the server ("host" or "host/port"; the test server when empty); nullptr with
    // *motivo filled when it does not answer.
    static std::unique_ptr<EstacaoTeste> NoServidor(QString *motivo, const QString &servidor = {},
                                                    const QString &senha = {},
                                                    ztest::Content conteudo = ztest::Content::Demo);

    ztest::TempDatabase &Banco() { return *banco_; }
    // One statement in a transaction of its own, committed (the data module sees it at once).
    QVariantList Executa(const QString &sql, const QVariantList &params = {});
    // The first column of the first row of a select, read in a transaction of its own.
    QVariant Valor(const QString &sql, const QVariantList &params = {});
    // Writes the settings file again (a test may have removed or changed it).
    void GravaConfiguracao(const QString &senhaBanco);

private:
    EstacaoTeste(std::unique_ptr<ztest::TempDatabase> banco, const QString &ip,
                 const QString &senha);

    std::unique_ptr<ztest::TempDatabase> banco_;
    QTemporaryDir pasta_;
    QString ip_;
};
