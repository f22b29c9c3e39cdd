/*
 * Assembles the editing screen for one movement type on top of TFCadastroSimples, which receives
 * the title, dataset, data source, description field and size. The constructor adds two radio
 * groups and a check box and ties each to a field through the data source from Fonte(), so no code
 * here moves values between controls and record.
 */
#include "payroll/registries/UTipoMov.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "platform/dbcontrols/DBCheckBox.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBRadioGroup.h"

namespace s = zelvora::schema;

TFTipoMov::TFTipoMov(TDm &dm, QWidget *parent)
    : TFCadastroSimples(dm,
                        {QStringLiteral("Tipos Mov."),
                         &dm.QTipoMovFunc,
                         &dm.DsTipoMovFunc,
                         s::TIPOMOVFUNC::DESCRICAO,
                         {313, 155},
                         true},
                        parent) {
    setObjectName(QStringLiteral("FTipoMov"));
    // Both groups share this setup. The captions and the stored codes are separate lists written
    // in the same order, so "Acréscimo" lines up with "A" and "Desconto" with "D"; an option added
    // to one list needs its code at the same position in the other.
    const auto grupo = [this](const char *nome, const QString &titulo, const QStringList &itens,
                              const QStringList &valores, const char *campo, QRect onde) {
        auto *g = new zdbctl::DBRadioGroup(this);
        g->setObjectName(QString::fromLatin1(nome));
        g->setTitle(titulo);
        g->setColumns(2);
        g->setItems(itens);
        g->setValues(valores);
        g->setDataSource(Fonte());
        g->setDataField(QString::fromLatin1(campo));
        g->setGeometry(onde);
        return g;
    };
    DBRadioGroup1 = grupo("DBRadioGroup1", QStringLiteral("Tipo"),
                          {QStringLiteral("Acréscimo"), QStringLiteral("Desconto")},
                          {QStringLiteral("A"), QStringLiteral("D")}, s::TIPOMOVFUNC::ACRESDESC,
                          {8, 66, 200, 50});
    DBRadioGroup2 = grupo(
        "DBRadioGroup2", QStringLiteral("Calcular em"), {QStringLiteral("%"), QStringLiteral("$")},
        {QStringLiteral("%"), QStringLiteral("$")}, s::TIPOMOVFUNC::TIPO, {214, 66, 91, 50});
    DBCheckBox1 = new zdbctl::DBCheckBox(this);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(QStringLiteral("Em Folha"));
    DBCheckBox1->setValueChecked(QStringLiteral("S"));
    DBCheckBox1->setValueUnchecked(QStringLiteral("N"));
    DBCheckBox1->setDataSource(Fonte());
    DBCheckBox1->setDataField(s::TIPOMOVFUNC::FOLHA);
    DBCheckBox1->setGeometry(8, 124, 100, 22);
    // Tab order: description, kind, calculation mode, "Em Folha".
    setTabOrder(EdNome, DBRadioGroup1);
    // setTabOrder puts its second widget right after its first, so the calls must run in screen
    // order to form one chain.
    setTabOrder(DBRadioGroup1, DBRadioGroup2);
    setTabOrder(DBRadioGroup2, DBCheckBox1);
}
