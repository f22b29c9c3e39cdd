#pragma once
// The template library: creating, copying, importing, renaming and deleting templates, the
// ".rtm" file in the templates folder and its catalogue row together. Names are checked
// before anything is touched; a file that cannot be copied or deleted is reported and the
// catalogue is left as it was.

#include <QString>

#include <functional>
#include <optional>

// The catalogue rows (RELATORIOS) as the calling screen opened them: its own report type.
class TCatalogoModelos {
public:
    virtual ~TCatalogoModelos() = default;
    virtual bool TemAtual() const = 0;
    virtual QString NomeAtual() const = 0;
    // A row of that type whose NOME is exactly the name (letter case counts).
    virtual bool Existe(const QString &Tipo, const QString &Nome) const = 0;
    // Appends, posts and commits a row; it becomes the current row.
    virtual void Adiciona(const QString &Nome, const QString &Tipo) = 0;
    // Edits NOME of the current row and posts it (committed with the next commit).
    virtual void RenomeiaAtual(const QString &Nome) = 0;
    // Deletes the current row and commits.
    virtual void ExcluiAtual() = 0;
};

// What the new-template dialog answered.
struct TNovoModelo {
    QString Nome;
    QString Base; // file name of the base template, "RELPADRAO A4.rtm"...
};

class TBibliotecaModelos {
public:
    TBibliotecaModelos(TCatalogoModelos &Catalogo, QString Pasta);

    // The new-template dialog; nullopt when cancelled.
    std::function<std::optional<TNovoModelo>()> PedeNovoModelo;
    // The file-open dialog of ImportaModelo; an empty text when cancelled.
    std::function<QString()> EscolheArquivo;

    QString Pasta() const { return pasta_; }
    QString Arquivo(const QString &Nome) const;

    // Each returns true when the catalogue changed.
    bool CriaModelo(const QString &Tipo);
    bool CopiaModelo(const QString &Tipo);
    bool ImportaModelo(const QString &Tipo);
    bool RenomeiaModelo();
    bool ExcluiModelo();

    // Why a name cannot be a template name; nullopt when it can.
    static std::optional<QString> ProblemaNoNome(const QString &Nome);

private:
    bool NomeAceito(const QString &Nome) const;
    bool JaCadastrado(const QString &Tipo, const QString &Nome) const;
    bool CopiaArquivo(const QString &Origem, const QString &Destino) const;

    TCatalogoModelos &catalogo_;
    QString pasta_;
};
