/*
 * Builds the payroll globals over a test station, reads the database back for checks and scripts
 * the locator's answers. Dm and FLocFunc are shared with the screens under test. Localizador has
 * to be called before the action that opens the locator, since the modal loop then holds the
 * caller.
 */
#include "tests/payroll/movements/ProgramaTeste.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/LocalizadorFuncionario.h"
#include "payroll/movements/UAlteraMov.h"
#include "payroll/registries/ULocFunc.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/forms/Form.h"
#include "tests/support/Telas.h"

#include <QLineEdit>
#include <QtTest>

ProgramaTeste::ProgramaTeste() : estacao_(std::make_unique<EstacaoTeste>()) {
    Dm = new TDm;
    CriaLocalizador();
}

// The windows go before the data module FLocFunc was built on; estacao_, being a member, is
// destroyed only after this body.
ProgramaTeste::~ProgramaTeste() {
    delete FAlterarMov;
    delete FLocFunc;
    delete Dm;
    Dm = nullptr;
}

QVariantList ProgramaTeste::Linha(const QString &sql, const QVariantList &params) {
    zdb::Database &banco = estacao_->Banco().connection();
    zdb::Transaction t(&banco);
    zdb::Query q;
    q.SetDatabase(&banco);
    q.SetTransaction(&t);
    q.SetSQL({sql});
    if (q.Params().Count() != params.size())
        qFatal("parâmetros não conferem: %s", qPrintable(sql));
    // Binding is by position: {9, first, last} fills :F, :DI and :DF in that order.
    for (int i = 0; i < params.size(); ++i)
        q.Params()[i].SetValue(params.at(i));
    q.Open();
    QVariantList r;
    if (!q.IsEmpty())
        for (zdb::Field *f : q.Fields())
            r << f->Value();
    q.Close();
    t.Commit();
    return r;
}

// No row gives an invalid QVariant, so isNull() is true.
QVariant ProgramaTeste::Valor(const QString &sql, const QVariantList &params) {
    const QVariantList r = Linha(sql, params);
    return r.isEmpty() ? QVariant() : r.first();
}

void CriaLocalizador() {
    FLocFunc = new TFLocFunc(*Dm);
    DefineLocalizador([] { return FLocFunc->ShowModal(); });
}

void Localizador(const QString &nome, std::function<void()> depois) {
    // Captures by value, because the callback runs after this function returns.
    ztest::QuandoAbrir([nome, depois](zforms::Form *janela) {
        if (janela->objectName() != QLatin1String("FLocFunc"))
            qFatal("esperava o localizador, abriu %s", qPrintable(janela->objectName()));
        auto *pesquisa = janela->findChild<QLineEdit *>(QStringLiteral("EdPesquisa"));
        if (nome.isEmpty()) {
            QTest::keyClick(pesquisa, Qt::Key_Escape);
        } else {
            QTest::keyClicks(pesquisa, nome);
            QTest::keyClick(pesquisa, Qt::Key_Return);
            // Asks for the focus only now, after the search's Enter has moved it.
            QTest::keyClick(janela->focusWidget(), Qt::Key_Return);
        }
        if (depois)
            depois();
    });
}
