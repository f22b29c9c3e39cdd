/*
 * Edits one text column of the current row of a shared dataset in a small fixed window. The
 * configuration names the dataset, its data source, the column and the layout. The edit is bound
 * through the data source, so no value is copied by hand between control and record. Enter and
 * both buttons end in the inherited Salva or Cancela.
 */
#include "payroll/registries/UCadastroSimples.h"

#include "payroll/data/UDm.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/dbcontrols/DBEdit.h"

// config.Dataset is dereferenced while the base class is built, so it must be set although its
// default is null.
TFCadastroSimples::TFCadastroSimples(TDm &dm, const TConfigCadastro &config, QWidget *parent)
    : TFTelaRegistro(dm, *config.Dataset, dm.TsCadSimples, parent), fonte_(config.Fonte) {
    PreparaJanelaBranca(this);
    // The search lists create these screens with new and keep no pointer, so closing has to free
    // them.
    SetDefaultCloseAction(zforms::CloseAction::Free);
    setFixedSize(config.Tamanho);

    auto *faixa = new TFaixaTitulo(config.Titulo, {}, this);
    faixa->setGeometry(0, 0, width(), 30);

    auto *legenda = new TEtiqueta(QStringLiteral("Descrição"), CorFaixaClara(), this);
    legenda->adjustSize();
    EdNome = new zdbctl::DBEdit(this);
    EdNome->setObjectName(QStringLiteral("EdNome"));
    EdNome->setDataSource(config.Fonte);
    EdNome->setDataField(config.CampoDescricao);
    // Either way the edit ends 8 pixels before the right edge. Above, in a window 237 wide, 8 +
    // (237 - 16) = 229; beside a caption of width w, (w + 14) + (237 - w - 22) = 229.
    if (config.LegendaAoLado) {
        legenda->move(8, 42);
        EdNome->setGeometry(legenda->width() + 14, 40, width() - legenda->width() - 22, 22);
    } else {
        legenda->move(8, 38);
        EdNome->setGeometry(8, 58, width() - 16, 22);
    }

    ImSalvar = new TImagemBotao(QStringLiteral("Salvar"), QStringLiteral("F6"),
                                QStyle::SP_DialogSaveButton, 32, this, TImagemBotao::Lateral);
    ImSalvar->setObjectName(QStringLiteral("ImSalvar"));
    ImCancelar = new TImagemBotao(QStringLiteral("Cancelar"), QStringLiteral("F7"),
                                  QStyle::SP_DialogCancelButton, 32, this, TImagemBotao::Lateral);
    ImCancelar->setObjectName(QStringLiteral("ImCancelar"));
    // Sized before being placed, because the positions are worked out from the final widths, right
    // to left.
    for (TImagemBotao *b : {ImSalvar, ImCancelar})
        b->adjustSize();
    ImCancelar->move(width() - ImCancelar->width() - 8, height() - ImCancelar->height() - 6);
    ImSalvar->move(ImCancelar->x() - ImSalvar->width() - 10, ImCancelar->y());

    AoDigitar(EdNome, [this](QChar &k) { EdNomeKeyPress(k); });
    connect(ImSalvar, &TImagemBotao::clicked, this, &TFCadastroSimples::Salva);
    connect(ImCancelar, &TImagemBotao::clicked, this, &TFCadastroSimples::Cancela);
}

void TFCadastroSimples::FormShow() { EdNome->setFocus(); }

void TFCadastroSimples::EdNomeKeyPress(QChar &Key) {
    if (Key != QLatin1Char('\r'))
        return;
    Key = QChar();
    Salva();
}

void TFCadastroSimples::FormClose(zforms::CloseAction &Action) {
    Action = zforms::CloseAction::Free;
}
