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
#include <QLabel>

namespace s = zelvora::schema;

TFRelVales::TFRelVales(QWidget *parent) : TFTelaRelatorio(QStringLiteral("FRelVales"), parent) {
    EdDatai = new zdbctl::MaskEdit(this);
    EdDatai->setObjectName(QStringLiteral("EdDatai"));
    EdDataf = new zdbctl::MaskEdit(this);
    EdDataf->setObjectName(QStringLiteral("EdDataf"));
    for (zdbctl::MaskEdit *E : {EdDatai, EdDataf}) {
        E->setEditMask(MascaraDataPeriodo());
        E->setMaximumWidth(90);
    }
    Cbtipo = new QCheckBox(QStringLiteral("Por tipo"), this);
    Cbtipo->setObjectName(QStringLiteral("Cbtipo"));
    DBLookupComboBox1 = new zdbctl::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(&Dm->DsTipoMovFunc);
    DBLookupComboBox1->setKeyField(s::TIPOMOVFUNC::CODTIPOMOVFUNC);
    DBLookupComboBox1->setListField(s::TIPOMOVFUNC::DESCRICAO);

    Campos->addWidget(new QLabel(QStringLiteral("Data Inicial"), this), 0, 0);
    Campos->addWidget(new QLabel(QStringLiteral("Data Final"), this), 0, 1);
    Campos->addWidget(EdDatai, 1, 0);
    Campos->addWidget(EdDataf, 1, 1);
    Campos->addWidget(Cbtipo, 2, 0);
    Campos->addWidget(DBLookupComboBox1, 2, 1, 1, 2);
    Campos->setColumnStretch(2, 1);

    setTabOrder(EdDatai, EdDataf);
    setTabOrder(EdDataf, Cbtipo);
    setTabOrder(Cbtipo, DBLookupComboBox1);
    setTabOrder(DBLookupComboBox1, DBGrid1);
    setTabOrder(DBGrid1, BtnVideo);
    setTabOrder(BtnVideo, BtnImpressora);
    setTabOrder(BtnImpressora, BtnConfigurar);
    setTabOrder(BtnConfigurar, SpeedButton3);

    Dm->AbreQuery(Dm->QTipoMovFunc, true);
}

void TFRelVales::PreparaDados() {
    // Both dates before anything runs: a field that is not a date stops here.
    const auto Periodo = ParametrosPeriodo(EdDatai, EdDataf);
    TFBuilder &B = Host();

    QStringList Movimentos = {
        QStringLiteral(
            "select MF.*, F.NOME, F.CODFILIAL, TM.DESCRICAO AS TIPO from movfuncionario mf"),
        QStringLiteral("join funcionarios f on (f.codfuncionario= mf.codfuncionario)"),
        QStringLiteral("join tipomovfunc TM ON (TM.codtipomovfunc= MF.codtipomovfunc)"),
        QStringLiteral("where MF.DATA>=:DATAI AND MF.DATA<=:DATAF")};
    if (Cbtipo->isChecked())
        Movimentos << QStringLiteral("AND mf.codtipomovfunc=") +
                          QString::number(CodigoAtual(
                              Dm->QTipoMovFunc, s::TIPOMOVFUNC::CODTIPOMOVFUNC,
                              QStringLiteral(
                                  "Nenhum tipo de movimento para escolher em \"Por tipo\".")));
    Movimentos << QStringLiteral("ORDER BY F.NOME");
    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("MOVIMENTACAO"), Movimentos, Periodo);

    CarregaModeloAtual();
}
