#include "creditquery/ConfigScpc.h"

#include "shared/Ufuncoes.h"

#include <QUrl>

namespace {
const QString Secao = QStringLiteral("SCPC");
}

CredenciaisScpc LeCredenciaisScpc() {
    return {LeIni(Secao, QStringLiteral("CO")),
            DecodificaTexto(LeIni(Secao, QStringLiteral("KEY")), DeslocamentoCredencial)};
}

void GravaCredenciaisScpc(const CredenciaisScpc &credenciais) {
    // Both keys in one change of the file, or neither.
    GravaIni(Secao, TChavesIni{{QStringLiteral("CO"), credenciais.Codigo},
                               {QStringLiteral("KEY"),
                                CodificaTexto(credenciais.Senha, DeslocamentoCredencial)}});
}

QString LeEnderecoBaseScpc() { return LeIni(Secao, QStringLiteral("URL")).trimmed(); }

QString LeServidorSocketScpc() {
    const QString servidor = LeIni(Secao, QStringLiteral("SERVIDOR")).trimmed();
    return servidor.isEmpty() ? QUrl(LeEnderecoBaseScpc()).host() : servidor;
}
