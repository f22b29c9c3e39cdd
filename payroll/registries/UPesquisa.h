#pragma once
// TFPesquisa: the search list pattern of the registries. A list works on one shared dataset
// of the data module: Enter in the search box reopens it on the rows whose search column
// begins with the typed text, Novo/Alterar open the registry's record screen on a new or on
// the current row, and closing restores the dataset's full, sorted select. Each registry
// configures it (TFPesqFuncionario, TFPesqCargos, TFPesqDepartamentos, TFPesqTipoMov).

#include "platform/dbcontrols/DataSetModel.h"
#include "platform/forms/Form.h"

#include <QList>
#include <QSize>

#include <functional>

class QLineEdit;
class TDm;
class TImagemBotao;
namespace zdb {
class DataSource;
class Query;
} // namespace zdb
namespace zdbctl {
class DBGrid;
}

struct TConfigPesquisa {
    QString Titulo;
    QString FonteTitulo = QStringLiteral("BankGothic Md BT");
    bool SombraTitulo = false;
    bool EtiquetaPesquisa = true; // "Digite a Pesquisa" on its rounded tag
    zdb::Query *Dataset = nullptr;
    zdb::DataSource *Fonte = nullptr;
    QString Tabela;
    QString Coluna; // searched and sorted by
    QList<zdbctl::GridColumn> Colunas;
    QSize Tamanho;
    bool FocoNaGradeAposPesquisa = true;
    // What the grid says when a search finds nothing, followed by " para '<texto>'"
    // ("Nenhum funcionário encontrado").
    QString NenhumEncontrado;
    // Creates the record screen and shows it modally (the dataset is already in insert or
    // edit); the screen saves or cancels the record itself.
    std::function<void()> AbreCadastro;
};

class TFPesquisa : public zforms::Form {
    Q_OBJECT
public:
    TFPesquisa(TDm &dm, TConfigPesquisa config, QWidget *parent = nullptr);

    zdb::Query &Dataset() const { return *config_.Dataset; }

    void EdPesquisaKeyPress(QChar &Key);
    void ImLocClick();
    void ImNovoClick();
    void ImAlterarClick();
    void ImSairClick();
    void GridDblClick();
    void GridKeyPress();

protected:
    void FormShow() override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar &Key) override;
    void FormClose(zforms::CloseAction &Action) override;

    // The colours of one cell (odd rows on the light band); lists add their own rules.
    virtual void GridDrawColumnCell(const zdbctl::GridRow &Linha, const zdb::Field &Campo,
                                    zdbctl::CellStyle &Estilo);
    // Adds an image button to the bottom row, before "Sair".
    TImagemBotao *AcrescentaBotao(const QString &nome, const QString &legenda, const QString &tecla,
                                  int figura);

    QLineEdit *EdPesquisa;
    zdbctl::DBGrid *Grid;

    TDm &dm_;

private:
    TConfigPesquisa config_;
    class QHBoxLayout *botoes_;
};
