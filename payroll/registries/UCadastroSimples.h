#pragma once
// TFCadastroSimples: the record screen pattern of the simple registries (positions,
// departments, movement types). It edits the record its list prepared in a shared dataset:
// the description `EdNome`, "Salvar" (F6, or Enter in the description) and "Cancelar" (F7),
// both on the transaction TsCadSimples, and the unsaved-changes question on any other close.

#include "payroll/registries/TelaRegistro.h"

#include <QSize>

class TImagemBotao;
namespace zdb {
class DataSource;
class Query;
} // namespace zdb
namespace zdbctl {
class DBEdit;
}

struct TConfigCadastro {
    QString Titulo;
    zdb::Query *Dataset = nullptr;
    zdb::DataSource *Fonte = nullptr;
    QString CampoDescricao; // the description column of the registry's table
    QSize Tamanho;
    bool LegendaAoLado = false; // "Descrição" beside the edit instead of above it
};

class TFCadastroSimples : public TFTelaRegistro {
    Q_OBJECT
public:
    TFCadastroSimples(TDm &dm, const TConfigCadastro &config, QWidget *parent = nullptr);

    void EdNomeKeyPress(QChar &Key);

    zdbctl::DBEdit *EdNome;
    TImagemBotao *ImSalvar, *ImCancelar;

protected:
    void FormShow() override;
    void FormClose(zforms::CloseAction &Action) override;

    zdb::DataSource *Fonte() const { return fonte_; }

private:
    zdb::DataSource *fonte_;
};
