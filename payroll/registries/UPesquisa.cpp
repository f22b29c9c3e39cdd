/*
 * Implements the search list shared by the registries, driven by a TConfigPesquisa. Enter in the
 * text box runs a begins-with search on the shared dataset, and the grid shows the result through
 * its data source. New and change first put that dataset into insert or edit and then open the
 * record screen, which works on the same row. Closing puts the complete list back, because other
 * screens use the dataset too. Derived lists add buttons, keys and cell styles through
 * AcrescentaBotao and the virtual methods.
 */
#include "payroll/registries/UPesquisa.h"

#include "payroll/data/UDm.h"
#include "payroll/registries/Pesquisa.h"
#include "payroll/ui/ElementosTela.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/forms/Application.h"
#include "platform/forms/Hourglass.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

// The parameter is moved from here, so the body has to read config_ and not config.
TFPesquisa::TFPesquisa(TDm &dm, TConfigPesquisa config, QWidget *parent)
    : zforms::Form(parent), dm_(dm), config_(std::move(config)) {
    PreparaJanelaBranca(this);
    SetDefaultCloseAction(zforms::CloseAction::Free);
    setFixedSize(config_.Tamanho);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 6);
    coluna->setSpacing(4);
    coluna->addWidget(
        new TFaixaTitulo(config_.Titulo, {config_.FonteTitulo, config_.SombraTitulo}, this));

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(8, 2, 8, 0);
    corpo->setSpacing(3);
    auto *legenda =
        new TEtiqueta(QStringLiteral("Digite a Pesquisa"),
                      config_.EtiquetaPesquisa ? QColor(164, 210, 236) : QColor(), this);
    corpo->addWidget(legenda, 0, Qt::AlignLeft);
    EdPesquisa = new QLineEdit(this);
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    EdPesquisa->setMaxLength(TamanhoMaximoPesquisa);
    corpo->addWidget(EdPesquisa);

    Grid = new zdbctl::DBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setReadOnly(true);
    Grid->setFrameShape(QFrame::NoFrame);
    Grid->setStyleSheet(QStringLiteral("QTableView { border: 1px solid #a0b4c8; }"));
    Grid->setDataSource(config_.Fonte);
    Grid->setColumns(config_.Colunas);
    // The call is virtual and made as cells are drawn, so a derived list's override applies once
    // that object is built.
    Grid->setCellHook(
        [this](const zdbctl::GridRow &linha, const zdb::Field &campo, zdbctl::CellStyle &estilo) {
            GridDrawColumnCell(linha, campo, estilo);
        });
    corpo->addWidget(Grid, 1);
    coluna->addLayout(corpo, 1);

    botoes_ = new QHBoxLayout;
    botoes_->setContentsMargins(8, 0, 8, 0);
    coluna->addLayout(botoes_);
    connect(AcrescentaBotao(QStringLiteral("ImLoc"), QStringLiteral("Pesquisar"),
                            QStringLiteral("F3"), QStyle::SP_FileDialogContentsView),
            &TImagemBotao::clicked, this, &TFPesquisa::ImLocClick);
    connect(AcrescentaBotao(QStringLiteral("ImNovo"), QStringLiteral("Novo"), QStringLiteral("F2"),
                            QStyle::SP_FileIcon),
            &TImagemBotao::clicked, this, &TFPesquisa::ImNovoClick);
    connect(AcrescentaBotao(QStringLiteral("ImAlterar"), QStringLiteral("Alterar"),
                            QStringLiteral("F4"), QStyle::SP_FileDialogDetailedView),
            &TImagemBotao::clicked, this, &TFPesquisa::ImAlterarClick);
    botoes_->addStretch(1);
    auto *sair = new TImagemBotao(QStringLiteral("Sair"), QStringLiteral("Esc"),
                                  QStyle::SP_DialogCloseButton, 48, this);
    // AcrescentaBotao looks for this name to tell whether the stretch and this button are in
    // place; under another name, later buttons would land after it.
    sair->setObjectName(QStringLiteral("ImSair"));
    botoes_->addWidget(sair);
    connect(sair, &TImagemBotao::clicked, this, &TFPesquisa::ImSairClick);

    AoDigitar(EdPesquisa, [this](QChar &k) { EdPesquisaKeyPress(k); });
    connect(Grid, &zdbctl::DBGrid::returnPressed, this, &TFPesquisa::GridKeyPress);
    connect(Grid, &zdbctl::DBGrid::dblClick, this, &TFPesquisa::GridDblClick);

    // Opened with whatever select it holds now; an open dataset keeps its rows and position.
    const zforms::Hourglass ampulheta;
    dm_.AbreQuery(Dataset(), false);
}

TImagemBotao *TFPesquisa::AcrescentaBotao(const QString &nome, const QString &legenda,
                                          const QString &tecla, int figura) {
    auto *botao = new TImagemBotao(legenda, tecla, QStyle::StandardPixmap(figura), 48, this);
    botao->setObjectName(nome);
    // Before the stretch and "Sair" once those are in.
    const int antesDe =
        botoes_->count() - (findChild<TImagemBotao *>(QStringLiteral("ImSair")) ? 2 : 0);
    // The first three buttons go in at 0, 1 and 2. With the stretch and "Sair" the count is 5, so
    // a derived list's button goes to 5 - 2 = 3, right after "Alterar".
    botoes_->insertWidget(antesDe, botao);
    return botao;
}

void TFPesquisa::FormShow() {
    EdPesquisa->clear();
    EdPesquisa->setFocus();
}

void TFPesquisa::EdPesquisaKeyPress(QChar &Key) {
    if (Key != QLatin1Char('\r'))
        return;
    Key = QChar();
    // Keeps the previous search's message from showing while the new search runs.
    Grid->setEmptyText(QString());
    PesquisaPorInicio(Dataset(), config_.Tabela, config_.Coluna, EdPesquisa->text());
    // An empty result says so in the grid.
    const QString texto = EdPesquisa->text();
    // Searching positions for "xyz" gives "Nenhum cargo encontrado para 'xyz'"; an empty box gives
    // the message alone. Both values go into one arg call, so a "%1" typed by the user is not
    // taken as a placeholder.
    Grid->setEmptyText(texto.isEmpty()
                           ? config_.NenhumEncontrado
                           : QStringLiteral("%1 para '%2'").arg(config_.NenhumEncontrado, texto));
    if (config_.FocoNaGradeAposPesquisa && !Dataset().IsEmpty())
        Grid->setFocus();
}

void TFPesquisa::ImLocClick() {
    EdPesquisa->setFocus();
    EdPesquisa->selectAll();
}

void TFPesquisa::ImNovoClick() {
    // Has to precede the record screen, which edits the dataset's current record and does not
    // start one.
    Dataset().Append();
    config_.AbreCadastro();
}

void TFPesquisa::ImAlterarClick() {
    Dataset().Edit(); // on an empty dataset a new record: the record screen opens blank
    config_.AbreCadastro();
}

void TFPesquisa::ImSairClick() { Close(); }

// Enter or a double click on an empty grid does nothing, whereas F4 and the button go on to a
// blank record.
void TFPesquisa::GridDblClick() {
    if (Dataset().Active() && !Dataset().IsEmpty())
        ImAlterarClick();
}

void TFPesquisa::GridKeyPress() { GridDblClick(); }

// Key is set to 0 before the action runs. Overrides that call this first, as TFPesqFuncionario
// does, rely on it to see that the key was used.
void TFPesquisa::FormKeyDown(int &Key, Qt::KeyboardModifiers) {
    // The keys are the window's: consumed, so the grid does not act on them too.
    const int tecla = Key;
    switch (tecla) {
    case Qt::Key_F2:
        Key = 0;
        ImNovoClick();
        break;
    case Qt::Key_F3:
        Key = 0;
        ImLocClick();
        break;
    case Qt::Key_F4:
        Key = 0;
        ImAlterarClick();
        break;
    default:
        break;
    }
}

// Esc takes the same way out as "Sair", through Close and so FormClose.
void TFPesquisa::FormKeyPress(QChar &Key) {
    if (Key == QChar(0x1b)) {
        Key = QChar();
        Close();
    }
}

void TFPesquisa::FormClose(zforms::CloseAction &Action) {
    // A database error here is shown and the list stays open (an exception must not leave
    // the window's close half done).
    try {
        // The dataset outlives this window and fills lookups elsewhere, so a narrowed search must
        // not stay in it. TFFuncionario's AbreLista counts on this: after the modal call it
        // locates the new row in the reopened dataset.
        ListaCompleta(Dataset(), config_.Tabela, config_.Coluna);
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
        // Cancels the close, so the user can try again.
        Action = zforms::CloseAction::None;
        return;
    }
    Action = zforms::CloseAction::Free;
}

void TFPesquisa::GridDrawColumnCell(const zdbctl::GridRow &Linha, const zdb::Field &,
                                    zdbctl::CellStyle &Estilo) {
    // Odd record numbers get the light band, so 1, 3 and 5 are coloured while 2 and 4 keep the
    // grid's own style.
    if (Linha.recNo() % 2 == 1) {
        Estilo.foreground = Qt::black;
        Estilo.background = CorFaixaClara();
    }
}
