#pragma once
// TFAlterarMov: the dialog "Alterar" that edits the description, date and value of one
// movement. Created when first used and kept until the program ends. The pay calculation
// screen drives it: AbreMovimento, then ShowModal (edit) or its query's Delete (delete).
// Its query works in the main transaction Ts of the data module; "Gravar" writes the change at once
// and leaves the commit to the next commit of that transaction. The value reads as every money
// field does: "," or "." before the cents, "." between thousands.

#include "payroll/ui/EdicaoRegistro.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/forms/Form.h"
#include "platform/forms/LazyInstance.h"

class QPushButton;
class TDm;
namespace zdbctl {
class DBEdit;
}

class TFAlterarMov : public zforms::Form {
    Q_OBJECT
public:
    explicit TFAlterarMov(TDm &dm, QWidget *parent = nullptr);
    ~TFAlterarMov() override;

    // Closes the query, sets its parameter CODMOVFUNCIONARIO and opens it again.
    void AbreMovimento(int CodMovFuncionario);

    zdb::UpdateSql UpMovFuncionarios;
    zdb::Query QMovFuncionarios;
    zdb::DataSource DsMovFuncionarios;

private:
    void BitBtn1Click();
    void BitBtn2Click();

    // The movement alone: the commit or rollback is the pay calculation's.
    TEdicaoRegistro edicao_{QMovFuncionarios};

    zdbctl::DBEdit *DBEdit1, *DBEdit2, *DBEdit3;
    QPushButton *BitBtn1, *BitBtn2;
};

extern zforms::LazyInstance<TFAlterarMov> FAlterarMov;
