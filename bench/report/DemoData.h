#pragma once
// In-memory pipelines shaped like the payroll report's: employees (FUNCIONARIO) with their
// movements (MOVIMENTACAO), commissions (COMISSAO), totals (TOTAL) and branch (FILIAL).

#include "platform/report/Pipeline.h"

#include <QDate>
#include <memory>
#include <vector>

struct DemoData {
    zrep::MemoryPipeline emp{
        QStringLiteral("FUNCIONARIO"),
        {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("NOME"), QStringLiteral("CODFILIAL")}};
    zrep::MemoryPipeline mov{QStringLiteral("MOVIMENTACAO"),
                             {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("DATA"),
                              QStringLiteral("DESCRICAO"), QStringLiteral("DESCTIPOMOV"),
                              QStringLiteral("TIPO"), QStringLiteral("VALOR"),
                              QStringLiteral("TIPOMOV")}};
    zrep::MemoryPipeline com{QStringLiteral("COMISSAO"), {QStringLiteral("CODFUNCIONARIO")}};
    zrep::MemoryPipeline tot{QStringLiteral("TOTAL"),
                             {QStringLiteral("CODFUNCIONARIO"), QStringLiteral("SALARIO"),
                              QStringLiteral("TOTALACRESCIMO"), QStringLiteral("TOTALDESCONTO"),
                              QStringLiteral("TOTALCOMISSAO"), QStringLiteral("TOTALSALARIO")}};
    zrep::MemoryPipeline fil{
        QStringLiteral("FILIAL"),
        {QStringLiteral("CODFILIAL"), QStringLiteral("NOME")},
        {{1, QStringLiteral("Matriz Campinas")}, {2, QStringLiteral("Filial Sumaré")}}};
    zrep::MemoryPipeline empresa{
        QStringLiteral("Empresa"),
        {QStringLiteral("RAZAOSOCIAL"), QStringLiteral("CNPJ"), QStringLiteral("IE"),
         QStringLiteral("ENDERECO"), QStringLiteral("BAIRRO"), QStringLiteral("CIDADE_UF"),
         QStringLiteral("FONE")},
        {{QStringLiteral("Casa Verde Materiais de Construção Ltda"),
          QStringLiteral("12.345.678/0001-95"), QStringLiteral("244.123.456.110"),
          QStringLiteral("Avenida Brasil, 1500"), QStringLiteral("Jardim Guanabara"),
          QStringLiteral("Campinas-SP"), QStringLiteral("(19) 3232-4545")}}};
    zrep::TextPipeline periodo{QStringLiteral("Periodo"), {{QStringLiteral("Dados"), 255}}};

    explicit DemoData(int employees, int movements = 5) {
        static const char *nomes[] = {"ANA PAULA FERREIRA", "CARLOS EDUARDO SOUZA",
                                      "MARIA JOSÉ LIMA",    "JOÃO BATISTA ROCHA",
                                      "FERNANDA ALVES",     "ROBERTO CARLOS DIAS",
                                      "LUCIANA MENDES",     "PEDRO HENRIQUE COSTA"};
        static const char *movs[] = {"Gratificação de função", "Horas extras", "INSS",
                                     "Vale-transporte", "Vale quinzenal"};
        std::vector<QVariantList> e, m, t;
        for (int i = 1; i <= employees; ++i) {
            e.push_back({i, QStringLiteral("%1 %2").arg(QString::fromUtf8(nomes[i % 8])).arg(i),
                         1 + i % 2});
            double acr = 0, des = 0;
            for (int k = 0; k < movements; ++k) {
                const bool add = k < 2;
                const double v = 100.0 + 37.5 * k + i % 13;
                (add ? acr : des) += v;
                m.push_back({i, QDate(2005, 1, 5 + k), QString::fromUtf8(movs[k % 5]),
                             QString::fromUtf8(movs[k % 5]),
                             add ? QStringLiteral("A") : QStringLiteral("D"), v,
                             QStringLiteral("$")});
            }
            const double sal = 1500 + 10 * (i % 50);
            t.push_back({i, sal, acr, des, 0.0, sal + acr - des});
        }
        emp.setRows(e);
        mov.setRows(m);
        tot.setRows(t);
        for (zrep::MemoryPipeline *d : {&mov, &com, &tot})
            d->setMasterLink(&emp, QStringLiteral("CODFUNCIONARIO"),
                             QStringLiteral("CODFUNCIONARIO"));
        fil.setMasterLink(&emp, QStringLiteral("CODFILIAL"), QStringLiteral("CODFILIAL"));
        empresa.skipWhenEmpty = false;
    }

    std::vector<zrep::Pipeline *> all() {
        return {&emp, &mov, &com, &tot, &fil, &empresa, &periodo};
    }
};
