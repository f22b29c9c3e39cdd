#include "shared/Instalacao.h"

#include "platform/forms/MessageBox.h"
#include "shared/URegistra.h"

#include <memory>
#include <optional>

void Instala(const EInstalacaoPendente &pendente) {
    // Asked before the dialog writes into a file that is there.
    if (pendente.Faltando() == EInstalacaoPendente::Falta::Dados &&
        zforms::Atencao(pendente.Mensagem() +
                            QStringLiteral("\n\nDeseja informá-las agora na instalação do "
                                           "sistema? Elas serão gravadas nesse arquivo."),
                        zforms::MsgIcon::Question, zforms::Yes | zforms::No) != zforms::Yes)
        throw EInstalacaoCancelada();
    auto dialogo = std::make_unique<TFRegistra>(Sistema());
    if (dialogo->ShowModal() != zforms::mrOk)
        throw EInstalacaoCancelada();
}

void ComInstalacao(const std::function<void()> &leitura) {
    std::optional<EInstalacaoPendente> pendente;
    try {
        leitura();
        return;
    } catch (const EInstalacaoPendente &e) {
        pendente = e; // the dialog runs outside the handler
    }
    Instala(*pendente);
    leitura();
}
