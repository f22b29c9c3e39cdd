#pragma once
// The template list of a report screen and its popup menu of template actions.
//
//   DBGrid1 = CriaGradeModelos(dm, this);      // read-only grid "DBGrid1", column NOME
//   TMenuModelos *Menu = new TMenuModelos(dm, Tipo, Opcoes, [this] { Saida.Configurar(); }, this);
//   Menu->Menu()->exec(pos);                   // right button
//   if (Menu->TrataTecla(key, shift)) key = 0; // in FormKeyDown, when Opcoes.Atalhos
//
// The items run the host's library operations (TFBuilder::CriaModelo ...) with the screen's
// report type on the data module's QRelatorios as the screen opened it, then go on to the
// designer as Opcoes.Designer says. An error is shown in the standard error box and the screen
// stays as it was.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TDm;
namespace zdbctl {
class DBGrid;
}

// The grid of the screen's templates (over the data module's DsRelatorios), read-only: a name
// typed into it would no longer match its file. Named "DBGrid1".
zdbctl::DBGrid *CriaGradeModelos(TDm &dm, QWidget *Pai);

struct TOpcoesMenuModelos {
    // When "Novo", "Copiar" and "Importar" go on to the designer.
    enum class Seguimento {
        // "Novo" when the list is not empty afterwards; "Copiar" and "Importar" always, also
        // after a cancel or a refusal (the designer then opens on whatever template is current).
        HavendoModelo,
        // Only after the action added a row; the designer opens on the new template.
        AposAdicao,
    };
    Seguimento Designer = Seguimento::HavendoModelo;
    bool Renomear = true;  // "Renomear" (F4)
    bool Favoritos = true; // "Adicionar a Relatórois Favoritos", which does nothing
    bool Atalhos = true;   // F2, Ctrl+C, Ctrl+Del, Ins, F4, shown in the menu and run by TrataTecla
};

class TMenuModelos : public QObject {
    Q_OBJECT
public:
    // AbreDesigner: the screen's preparation and the designer (TSaidaRelatorio::Configurar).
    TMenuModelos(TDm &dm, QString Tipo, TOpcoesMenuModelos Opcoes,
                 std::function<void()> AbreDesigner, QWidget *Janela);

    QMenu *Menu() const { return menu_; }
    // Runs the item whose shortcut this is; true when the key was one (consume it then).
    bool TrataTecla(int Key, Qt::KeyboardModifiers Shift);

    void Novo();
    void Copiar();
    void Excluir();
    void Importar();
    void Renomear();

    QAction *Novo1, *Copiar1, *Excluir1, *Importar1, *Renomear1, *Favoritos1;

private:
    // Runs a library operation that adds a template (true when it did), then the designer as
    // the options say; MesmoSemAdicao: "Copiar" and "Importar", which go on without testing.
    // An operation that failed with an error does not go on.
    void Adiciona(const std::function<bool()> &Operacao, bool MesmoSemAdicao);
    QAction *Item(const char *Nome, const QString &Texto, const QString &Atalho);

    TDm &dm_;
    QString tipo_;
    TOpcoesMenuModelos opcoes_;
    std::function<void()> abreDesigner_;
    QMenu *menu_;
};
