#include "payroll/registries/TelaRegistro.h"

TFTelaRegistro::TFTelaRegistro(TDm &dm, zdb::Query &dataset, zdb::Transaction &transacao,
                               QWidget *parent)
    : zforms::Form(parent), dm_(dm), edicao_(dataset, transacao) {}

void TFTelaRegistro::Salva() {
    edicao_.Grava();
    Close();
}

void TFTelaRegistro::Cancela() {
    edicao_.Cancela();
    Close();
}

void TFTelaRegistro::FormKeyDown(int &Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F6) {
        Key = 0;
        Salva();
    } else if (Key == Qt::Key_F7) {
        Key = 0;
        Cancela();
    }
}

bool TFTelaRegistro::FormCloseQuery() { return edicao_.PodeFechar(); }
