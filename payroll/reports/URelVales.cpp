#include "payroll/reports/URelVales.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "shared/BtnMetal.h"

#include <QCheckBox>
#include <QGridLayout>

namespace s = zelvora::schema;

TFRelVales::TFRelVales(QWidget *parent) : TFTelaRelatorio(QStringLiteral("FRelVales"), parent) {
    const TCamposPeriodo *Periodo = CriaPeriodo();
    CbMes = Periodo->CbMes;
    EdAno = Periodo->EdAno;
    EdDatai = Periodo->EdDataI;
    EdDataf = Periodo->EdDataF;
    Cbtipo = new QCheckBox(QStringLiteral("Por tipo"), this);
    Cbtipo->setObjectName(QStringLiteral("Cbtipo"));
    DBLookupComboBox1 = new zdbctl::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(&Dm->DsTipoMovFunc);
    DBLookupComboBox1->setKeyField(s::TIPOMOVFUNC::CODTIPOMOVFUNC);
    DBLookupComboBox1->setListField(s::TIPOMOVFUNC::DESCRICAO);
    Campos->addWidget(Cbtipo, 2, 0);
    Campos->addWidget(DBLookupComboBox1, 2, 1, 1, 3);

    // As on the payroll screen: the dates first; Enter in the year moves on to them.
    setTabOrder(EdDatai, EdDataf);
    setTabOrder(EdDataf, Cbtipo);
    setTabOrder(Cbtipo, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, DBGrid1);
    setTabOrder(DBGrid1, BtnVideo);
    setTabOrder(BtnVideo, BtnImpressora);
    setTabOrder(BtnImpressora, BtnConfigurar);
    setTabOrder(BtnConfigurar, SpeedButton3);
    setTabOrder(SpeedButton3, CbMes);
    setTabOrder(CbMes, EdAno);

    Dm->AbreQuery(Dm->QTipoMovFunc, true);
}

void TFRelVales::PreparaDados() {
    // Both dates before anything runs: a field that is not a date stops here.
    const auto Periodo = ParametrosPeriodo(EdDatai, EdDataf);
    TFBuilder &B = Host();

    // The movements of the period with an employee and a type, of one type with "Por tipo".
    QStringList Juncoes = {
        QStringLiteral("join funcionarios f on (f.codfuncionario= mf.codfuncionario)"),
        QStringLiteral("join tipomovfunc TM ON (TM.codtipomovfunc= MF.codtipomovfunc)"),
        QStringLiteral("where MF.DATA>=:DATAI AND MF.DATA<=:DATAF")};
    if (Cbtipo->isChecked())
        Juncoes << QStringLiteral("AND mf.codtipomovfunc=") +
                       QString::number(CodigoAtual(
                           Dm->QTipoMovFunc, s::TIPOMOVFUNC::CODTIPOMOVFUNC,
                           QStringLiteral(
                               "Nenhum tipo de movimento para escolher em \"Por tipo\".")));
    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("MOVIMENTACAO"),
                    QStringList{QStringLiteral("select MF.*, F.NOME, F.CODFILIAL, TM.DESCRICAO AS "
                                               "TIPO from movfuncionario mf")} +
                        Juncoes + QStringList{QStringLiteral("ORDER BY F.NOME")},
                    Periodo);
    // The same movements per type: how many, how many in "%", the sum of the "$" ones (a
    // movement without TIPOMOV counts as "$", as in the pay calculation).
    PreparaConsulta(
        B.QID1, B.PipeId1, QStringLiteral("TOTAISPORTIPO"),
        QStringList{QStringLiteral("select TM.DESCRICAO, MF.TIPO, COUNT(*) AS MOVIMENTOS,"),
                    QStringLiteral("SUM(IIF(MF.TIPOMOV = '%', 1, 0)) AS PERCENTUAIS,"),
                    QStringLiteral("SUM(IIF(MF.TIPOMOV = '%', 0, MF.VALOR)) AS VALOR"),
                    QStringLiteral("from movfuncionario mf")} +
            Juncoes +
            QStringList{QStringLiteral("GROUP BY MF.TIPO, TM.DESCRICAO"),
                        QStringLiteral("ORDER BY MF.TIPO, TM.DESCRICAO")},
        Periodo);

    CarregaModeloAtual();
    B.ExportaTexto(TextoPeriodo(EdDatai, EdDataf), QStringLiteral("Periodo"));
}

QString TFRelVales::NadaAImprimir() {
    return Host().QMaster.IsEmpty() ? QStringLiteral("Nenhum movimento no período.") : QString();
}
