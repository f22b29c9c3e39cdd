#include "creditquery/ConfigScpc.h"

#include "shared/NomesIni.h"
#include "shared/Ufuncoes.h"

#include <QUrl>

namespace S = zelvora::ini::SCPC;

CredenciaisScpc LeCredenciaisScpc() {
    return {LeIni(S::Secao, S::CO),
            DecodificaTexto(LeIni(S::Secao, S::KEY), DeslocamentoCredencial)};
}

void GravaCredenciaisScpc(const CredenciaisScpc &credenciais) {
    // Both keys in one change of the file, or neither.
    GravaIni(S::Secao,
             TChavesIni{{S::CO, credenciais.Codigo},
                        {S::KEY, CodificaTexto(credenciais.Senha, DeslocamentoCredencial)}});
}

QString LeEnderecoBaseScpc() { return LeIni(S::Secao, S::URL).trimmed(); }

QString LeServidorSocketScpc() {
    const QString servidor = LeIni(S::Secao, S::SERVIDOR).trimmed();
    return servidor.isEmpty() ? QUrl(LeEnderecoBaseScpc()).host() : servidor;
}
