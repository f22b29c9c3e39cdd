#pragma once
// Web address of a query to the SCPC bureau's web service.

#include "shared/EnderecoBaseScpc.h"

#include <QByteArray>
#include <QString>

// What the main window sends, field by field, in the order of the address.
struct CamposConsulta {
    QString Codigo;
    QString Senha;
    QString Consulta;
    QString Nome;
    QString Nascimento;
    QString CPF;
    QString UF;
    QString Banco;
    QString Agencia;
    QString Conta;
    QString Cheque;
    QString Qtde;
};

// One query value, percent-encoded: letters, digits and "-._~" stay, every other byte of
// its Windows-1252 form becomes %XX. Throws ErroEnderecoScpc for a character that
// Windows-1252 cannot hold (the message does not repeat the value).
QByteArray CodificaValorUrl(const QString &valor);

// The full address: base + "/cgi-bin/spcnweb?" + the fixed keys + the twelve pairs.
// Throws ErroEnderecoScpc naming the field whose text cannot be sent.
QByteArray MontaEnderecoConsulta(const QString &base, const CamposConsulta &campos);
