#pragma once
// Shared routines of both programs: the installation settings file, the password
// scrambling, the workstation's name and address (the open-form test: UfuncoesTela.h).

#include "shared/IniFile.h"

#include <QList>
#include <QPair>
#include <QString>

#include <stdexcept>

// The amount by which the settings password is shifted in the file. Every printable ASCII
// character (32..126) lands on 161..255: no control character, blank or quote, so any such
// password survives the reader's trimming and unquoting.
inline constexpr int DeslocamentoSenha = 129;

// The settings file could not be written, or a value cannot be held by it.
class EErroConfiguracao : public std::runtime_error {
public:
    explicit EErroConfiguracao(const QString &mensagem);
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The workstation folder: ZELVORA_HOME, else $XDG_CONFIG_HOME/zelvora (~/.config/zelvora).
QString PastaEstacao();
// The installation settings file, "ZELVORA.Ini" in the workstation folder.
QString ArquivoIni();

// The settings file as read, safely whatever it holds: only a regular file (never through
// a link), at most LimiteArquivoIni bytes and LimiteLinhasIni lines. Its encoding is UTF-8
// when its bytes are valid UTF-8 (after a byte-order mark, as Windows Notepad saves "UTF-8",
// or without one), else Windows-1252; every write keeps it, and the mark when there was one.
// Lines may end in CR LF, LF or a lone CR (old editors).
inline constexpr qint64 LimiteArquivoIni = 8 << 20;
inline constexpr qsizetype LimiteLinhasIni = 100000;
struct TLeituraIni {
    enum Estado { Ausente, Legivel, Recusado };
    Estado Estado = Ausente;
    TIniFile Ini; // in the file's encoding
    bool Utf8 = false;
    bool MarcaUtf8 = false;
    bool SomenteLeitura = false;
    // Recusado: why, in a sentence naming the file.
    QString Motivo;

    // The key's value; empty when the file is not Legivel or the key is missing.
    QString Le(const QString &secao, const QString &chave) const;
};
TLeituraIni LeArquivoIni(const QString &caminho);

// Writes one key (creating the folder and the file when missing). The file is left
// readable by its owner alone. Throws EErroConfiguracao, also for a settings file that is
// refused (see LeArquivoIni) or read-only: nothing is written then.
void GravaIni(const QString &secao, const QString &chave, const QString &valor);
// Writes several keys of one section in the order given, in one change of the file: either
// all of them reach it or none. Only a Windows-1252 file refuses a character it cannot hold.
using TChavesIni = QList<QPair<QString, QString>>;
void GravaIni(const QString &secao, const TChavesIni &chaves);
// The key's value; empty when the file, the section or the key is missing. Never creates
// the file.
QString LeIni(const QString &secao, const QString &chave);

// Each byte of the Windows-1252 form becomes (byte + shift) modulo 256; Decodifica undoes it.
// Throws EErroConfiguracao for a character that Windows-1252 cannot hold.
QString CodificaTexto(const QString &texto, int deslocamento);
QString DecodificaTexto(const QString &texto, int deslocamento);

QString NomeComputador();
// "%d.%d.%d.%d"; "127.0.0.1" when the host name does not resolve.
QString IPComputador();
