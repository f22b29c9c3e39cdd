#pragma once
// A workstation for crivex: its own folder with the settings file, and the demo database
// as a local file found through the location rule ("L", DIR in the folder).

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class CrivexFixture {
public:
    CrivexFixture();
    ~CrivexFixture();

    // Creates the demo database and writes section DADOS of the settings file. Also points
    // ZELVORA_HOME of this process at the folder.
    bool Prepara();
    QString Home() const { return home_.path(); }
    QString ArquivoBanco() const;

    // The hand-over rows for a customer, keyed by the adapter address given (default: this
    // workstation's, as crivex reads it).
    void Entrega(int cliente);
    void Entrega(int cliente, const QString &enderecoMac);
    // Runs one statement on the demo database.
    void Executa(const QString &sql);

    void GravaCredenciais(const QString &codigo, const QString &senha);
    void GravaEnderecoScpc(const QString &base);

    static QString Executavel();
    static QString PastaArtefatos();
    static QString Token();

    // Demo customers.
    static int ClienteComPessoa() { return 1; } // ROBERTO CARLOS DA SILVA, born 1978-04-12
    static int ClienteSemPessoa() { return 3; } // CONSTRUTORA BOA OBRA LTDA
    static QByteArray NomeCodificado() { return "ROBERTO%20CARLOS%20DA%20SILVA"; }
    static QByteArray CpfDoCliente() { return "52998224725"; }

private:
    QTemporaryDir home_;
    QByteArray homeAnterior_;
};
