#pragma once
// The SCPC bureau's base address of a workstation: the one rule for the settings writer and
// for the query program that sends to it.

#include <QString>
#include <stdexcept>

// A value or base address that cannot go into a query address; the text is for the user.
class ErroEnderecoScpc : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks the base address: https (http only for this computer), a host, no path, query,
// fragment or user part. Returns it without a trailing "/"; throws ErroEnderecoScpc.
QString ValidaEnderecoBaseScpc(const QString &base);
