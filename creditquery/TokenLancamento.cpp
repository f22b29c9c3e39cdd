#include "creditquery/TokenLancamento.h"

#include "zelvora_build_config.h"

bool LancamentoAutorizado(const QStringList &argumentos) {
    return argumentos.size() >= 2 &&
           argumentos.at(1) == QString::fromUtf8(zelvora::build::LaunchToken);
}

QStringList ArgumentosLinhaComando(int argc, char **argv) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    return argumentos;
}
