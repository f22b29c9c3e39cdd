/*
 * Carries out the template operations so that file and catalogue row change together. Each
 * operation asks and checks first, then works on the file, and alters the catalogue last, so a
 * refusal or a failed file step returns false with the rows untouched. Arquivo turns a name into a
 * path, and CopiaArquivo does the copying for create, copy and import. CriaModelo and
 * ImportaModelo depend on dialog callbacks set by the host and return false while these are unset.
 */
#include "payroll/reports/BibliotecaModelos.h"

#include "platform/forms/MessageBox.h"
#include "platform/report/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

using zforms::MsgButton;
using zforms::MsgIcon;

namespace {

// Compared with QString::size(), which counts UTF-16 units, and also inserted in the refusal
// message.
constexpr int TamanhoNome = 70;

void Aviso(const QString &Texto) { zforms::Atencao(Texto, MsgIcon::Warning); }

} // namespace

TBibliotecaModelos::TBibliotecaModelos(TCatalogoModelos &Catalogo, QString Pasta)
    : catalogo_(Catalogo), pasta_(std::move(Pasta)) {}

// Does no checking: "Folha" becomes "Folha.rtm" inside pasta_, so a name typed by the user has to
// pass NomeAceito first.
QString TBibliotecaModelos::Arquivo(const QString &Nome) const {
    return QDir(pasta_).filePath(Nome + QStringLiteral(".rtm"));
}

// The first rule broken decides the message. A name of only spaces stops at the first test, one of
// 71 characters at the second, and "Folha." gets as far as the last.
std::optional<QString> TBibliotecaModelos::ProblemaNoNome(const QString &Nome) {
    if (Nome.trimmed().isEmpty())
        return QStringLiteral("Digite o nome do relatório.");
    if (Nome.size() > TamanhoNome)
        return QStringLiteral("O nome do relatório pode ter no máximo %1 caracteres.")
            .arg(TamanhoNome);
    // These are the characters Windows refuses in file names. The two slashes matter on other
    // platforms too, since they would make the name a path into another folder.
    static const QString Proibidos = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : Nome)
        if (Proibidos.contains(c) || c.unicode() < 32)
            return QStringLiteral(
                "O nome do relatório não pode conter os caracteres \\ / : * ? \" < > |.");
    // Windows drops trailing spaces and dots from file names, so such a name would no longer match
    // its file.
    if (Nome != Nome.trimmed() || Nome.endsWith(u'.'))
        return QStringLiteral(
            "O nome do relatório não pode começar ou terminar com espaço nem terminar com ponto.");
    return std::nullopt;
}

bool TBibliotecaModelos::NomeAceito(const QString &Nome) const {
    if (auto Problema = ProblemaNoNome(Nome)) {
        Aviso(*Problema);
        return false;
    }
    return true;
}

// True means the caller must stop; the user has already been told here, so callers return without
// another message.
bool TBibliotecaModelos::JaCadastrado(const QString &Tipo, const QString &Nome) const {
    if (!catalogo_.Existe(Tipo, Nome))
        return false;
    zforms::MessageBox(QGuiApplication::applicationDisplayName(),
                       QStringLiteral("Modelo já Cadastrado"), MsgIcon::None, zforms::Ok);
    return true;
}

// Copies through a temporary file so that a failed copy leaves the destination as it was.
bool TBibliotecaModelos::CopiaArquivo(const QString &Origem, const QString &Destino) const {
    // Returns false so that every failing step can report and leave in a single return statement.
    const auto Falha = [&] {
        Aviso(QStringLiteral("Não foi possível copiar o arquivo \"%1\" para \"%2\".")
                  .arg(QDir::toNativeSeparators(Origem), QDir::toNativeSeparators(Destino)));
        return false;
    };
    // When both paths are the same there is nothing to copy, and success depends only on the file
    // being there.
    if (QFileInfo(Origem).absoluteFilePath() == QFileInfo(Destino).absoluteFilePath())
        return QFile::exists(Origem) || Falha();
    const QString Temporario = Destino + QStringLiteral(".tmp");
    // QFile::copy does not overwrite, so a temporary file left by an interrupted run would make
    // every later copy fail.
    QFile::remove(Temporario);
    if (!QFile::copy(Origem, Temporario))
        return Falha();
    // QFile::rename does not replace an existing file either, so the old destination has to go
    // before the temporary one takes its name.
    if (QFile::exists(Destino) && !QFile::remove(Destino)) {
        QFile::remove(Temporario);
        return Falha();
    }
    if (!QFile::rename(Temporario, Destino)) {
        QFile::remove(Temporario);
        return Falha();
    }
    // QFile::copy carries the permissions of the source along; without this, a copy of a read-only
    // template could not be saved by its owner.
    QFile(Destino).setPermissions(QFile(Destino).permissions() | QFileDevice::WriteOwner);
    return true;
}

bool TBibliotecaModelos::CriaModelo(const QString &Tipo) {
    if (!PedeNovoModelo)
        return false;
    const std::optional<TNovoModelo> Escolha = PedeNovoModelo();
    if (!Escolha)
        return false;
    const QString Nome = Escolha->Nome;
    if (!NomeAceito(Nome) || JaCadastrado(Tipo, Nome))
        return false;
    // Base already includes its extension, so it is joined to the folder directly; Arquivo would
    // add a second ".rtm".
    if (!CopiaArquivo(QDir(pasta_).filePath(Escolha->Base), Arquivo(Nome)))
        return false;
    catalogo_.Adiciona(Nome, Tipo);
    return true;
}

// The current name is offered as the starting text. Confirming it unchanged is stopped by
// JaCadastrado when the current row is of this Tipo.
bool TBibliotecaModelos::CopiaModelo(const QString &Tipo) {
    if (!catalogo_.TemAtual())
        return false;
    const QString Atual = catalogo_.NomeAtual();
    const QString Origem = Arquivo(Atual);
    const std::optional<QString> Resposta =
        zforms::InputBox(QStringLiteral("Cópia de Relatório") + QDir::toNativeSeparators(Origem),
                         QStringLiteral("Digite o Nome"), Atual);
    if (!Resposta)
        return false;
    if (!NomeAceito(*Resposta) || JaCadastrado(Tipo, *Resposta))
        return false;
    if (!CopiaArquivo(Origem, Arquivo(*Resposta)))
        return false;
    catalogo_.Adiciona(*Resposta, Tipo);
    return true;
}

bool TBibliotecaModelos::ImportaModelo(const QString &Tipo) {
    if (!EscolheArquivo)
        return false;
    const QString Escolhido = EscolheArquivo();
    if (Escolhido.isEmpty())
        return false;
    const QFileInfo Info(Escolhido);
    QString Nome = Info.fileName();
    // Drops the four characters of the extension in any letter case: "Folha.RTM" gives "Folha".
    // Another extension stays part of the name, so "Folha.txt" is stored as "Folha.txt.rtm".
    if (Nome.endsWith(QStringLiteral(".rtm"), Qt::CaseInsensitive))
        Nome.chop(4);
    if (!NomeAceito(Nome) || JaCadastrado(Tipo, Nome))
        return false;
    // The loaded template is discarded; loading only proves that the file can be read as one
    // before the folder or the catalogue is touched.
    try {
        zrep::loadTemplate(Escolhido);
    } catch (const zrep::TemplateError &Erro) {
        Aviso(Erro.message());
        return false;
    }
    const QString Destino = Arquivo(Nome);
    // A file picked from the templates folder itself is already in place and only needs its row.
    const bool NaPasta = Info.absoluteFilePath() == QFileInfo(Destino).absoluteFilePath();
    if (!NaPasta) {
        // The name is free in the catalogue for this type, yet a file may still hold it, for
        // example one registered under another type. Any answer but Yes cancels the import.
        if (QFile::exists(Destino) &&
            zforms::Atencao(
                QStringLiteral(
                    "Já existe o arquivo \"%1\" na pasta de relatórios. Deseja substituí-lo?")
                    .arg(Nome + QStringLiteral(".rtm")),
                MsgIcon::Question, zforms::Yes | zforms::No, zforms::No) != zforms::Yes)
            return false;
        if (!CopiaArquivo(Escolhido, Destino))
            return false;
    }
    catalogo_.Adiciona(Nome, Tipo);
    return true;
}

bool TBibliotecaModelos::RenomeiaModelo() {
    if (!catalogo_.TemAtual())
        return false;
    const QString Atual = catalogo_.NomeAtual();
    const std::optional<QString> Resposta = zforms::InputBox(
        QStringLiteral("Renomear Relatório"), QStringLiteral("Digite o novo mone"), Atual);
    if (!Resposta || !NomeAceito(*Resposta))
        return false;
    // Has to come before the existence test below, which would find the template's own file and
    // report an error for an unchanged name.
    if (*Resposta == Atual)
        return false;
    const QString Novo = Arquivo(*Resposta);
    // An existing target is refused, not replaced, and the row is renamed only once the file has
    // its new name.
    if (QFile::exists(Novo) || !QFile::rename(Arquivo(Atual), Novo)) {
        zforms::MessageBox(QGuiApplication::applicationDisplayName(),
                           QStringLiteral("Não foi possível renomear arquivo!"), MsgIcon::None,
                           zforms::Ok);
        return false;
    }
    catalogo_.RenomeiaAtual(*Resposta);
    return true;
}

// The first question covers the catalogue row, the second only the file. Answering No to the
// second removes the row and leaves the file in the folder.
bool TBibliotecaModelos::ExcluiModelo() {
    if (!catalogo_.TemAtual())
        return false;
    const int Botoes = zforms::Yes | zforms::No;
    if (zforms::MessageBox(QStringLiteral("Atenção"), QStringLiteral("Apagar Modelo?"),
                           MsgIcon::None, Botoes) != zforms::Yes)
        return false;
    if (zforms::MessageBox(QStringLiteral("Atenção"),
                           QStringLiteral("Excluir tambem o arquivo do disco?"), MsgIcon::None,
                           Botoes) == zforms::Yes) {
        // The name must be read before ExcluiAtual, while the row is still current. A file that is
        // already gone does not block the deletion, but one that cannot be removed keeps its row.
        const QString Arq = Arquivo(catalogo_.NomeAtual());
        if (QFile::exists(Arq) && !QFile::remove(Arq)) {
            Aviso(QStringLiteral("Não foi possível apagar o arquivo \"%1\".")
                      .arg(QDir::toNativeSeparators(Arq)));
            return false;
        }
    }
    catalogo_.ExcluiAtual();
    return true;
}
