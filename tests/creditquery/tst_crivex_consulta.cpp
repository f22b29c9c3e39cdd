// The pieces of a query that need no database: launch token, the bureau's address, the
// updater's command line.

#include "creditquery/Atualizador.h"
#include "creditquery/EnderecoScpc.h"
#include "creditquery/TokenLancamento.h"
#include "zelvora_build_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// QFETCH and addColumn carry values in QVariant, which needs the type declared as a metatype.
Q_DECLARE_METATYPE(CamposConsulta)

namespace {

// Taken from the build configuration, so these rows follow the token compiled into the program.
const QString Token = QString::fromUtf8(zelvora::build::LaunchToken);
const QByteArray Base = "https://scpc.example";
// The repeated HTML_PROGRAMA and the order of the parameters are part of the expected address,
// because the comparison is byte for byte.
const QByteArray Fixo = "/cgi-bin/spcnweb?HTML_PROGRAMA=md020010.int&HTML_ACESSO=CPUXCPU"
                        "&HTML_PROGRAMA=md020010.int&HTML_PROCESSA=CON";

// The address with the given encoded values of code, password, kind, name, birth, CPF, UF
// and the five hidden fields empty.
QByteArray Esperado(const QList<QByteArray> &v) {
    // The list must hold seven values, already percent-encoded, since they are joined as they
    // stand and indexed without a check.
    return Base + Fixo + "&HTML_CODIGO=" + v[0] + "&HTML_SENHA=" + v[1] + "&HTML_CONVERSA=" + v[2] +
           "&HTML_NOME=" + v[3] + "&HTML_NASC=" + v[4] + "&HTML_CPF=" + v[5] + "&HTML_UF=" + v[6] +
           "&HTML_BANCO=&HTML_AGENCIA_NRO=&HTML_CONTA_NRO=&HTML_CHEQUEI_NRO=&HTML_QTDE=";
}

} // namespace

// Most tests here are tables: a function ending in _data fills the rows, and the function of the
// same name runs once per row.
class TstCrivexConsulta : public QObject {
    Q_OBJECT
private slots:
    void token_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("exato") << QStringList{"crivex", Token} << true;
        QTest::newRow("argumentos depois ignorados")
            << QStringList{"crivex", Token, "x", "-y"} << true;
        QTest::newRow("sem argumento") << QStringList{"crivex"} << false;
        QTest::newRow("vazio") << QStringList{"crivex", ""} << false;
        // This row differs from the accepted one as long as the token holds a capital letter.
        QTest::newRow("outra caixa") << QStringList{"crivex", Token.toLower()} << false;
        QTest::newRow("branco antes") << QStringList{"crivex", " " + Token} << false;
        QTest::newRow("branco depois") << QStringList{"crivex", Token + " "} << false;
        QTest::newRow("outro argumento antes") << QStringList{"crivex", "-x", Token} << false;
        // Drops the first and the last character, so 13 of the 15 remain.
        QTest::newRow("sem colchetes")
            << QStringList{"crivex", Token.mid(1, Token.size() - 2)} << false;
    }
    void token() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, aceito);
        // Pins the length, so that a token cut short or emptied in the build settings fails here
        // even if the comparison itself still works.
        QCOMPARE(Token.size(), 15);
        QCOMPARE(LancamentoAutorizado(argumentos), aceito);
    }

    void endereco_data() {
        QTest::addColumn<CamposConsulta>("campos");
        QTest::addColumn<QByteArray>("esperado");

        CamposConsulta c;
        // With all other fields empty, their parameter names must still appear, each followed by
        // "=" and nothing.
        c.Consulta = "851-SCPC";
        QTest::newRow("código e senha vazios continuam presentes")
            << c << Esperado({"", "", "851-SCPC", "", "", "", ""});

        c = {};
        c.Codigo = "12345678";
        c.Senha = "s3nh@#1";
        c.Consulta = "851-SCPC";
        // Unencoded, "&" would start a new parameter and "#" would cut the address off as a
        // fragment. They become %26 and %23, "=" becomes %3D and a blank %20.
        c.Nome = "JOSE & MARIA = #1";
        c.Nascimento = "01/02/80";
        c.CPF = "12345678909";
        c.UF = "SP";
        QTest::newRow("& = # e brancos ficam no seu valor")
            << c
            << Esperado({"12345678", "s3nh%40%231", "851-SCPC", "JOSE%20%26%20MARIA%20%3D%20%231",
                         "01%2F02%2F80", "12345678909", "SP"});

        c = {};
        // A bare "+" is commonly read as a blank in a query, so it must travel as %2B.
        c.Consulta = "999-Outra consulta+";
        QTest::newRow("tipo digitado")
            << c << Esperado({"", "", "999-Outra%20consulta%2B", "", "", "", ""});
        // The trailing blank belongs to the value and must arrive as %20. Trimming it would send a
        // different query kind.
        c.Consulta = "514-SCPC MIX ";
        QTest::newRow("tipo que termina em branco")
            << c << Esperado({"", "", "514-SCPC%20MIX%20", "", "", "", ""});
        c.Consulta = "780-Relato Serasa ";
        QTest::newRow("outro tipo que termina em branco")
            << c << Esperado({"", "", "780-Relato%20Serasa%20", "", "", "", ""});

        c = {};
        // Each accented letter takes one byte in this code page: "Ã" is C3, "Á" is C1, "Ç" is C7
        // and "€" is 80. In UTF-8 "Ã" alone would give %C3%83. The "~" stays as it is.
        c.Nome = QString::fromUtf8("JOÃO D'ÁVILA Ç~€");
        QTest::newRow("acentos em Windows-1252")
            << c << Esperado({"", "", "", "JO%C3O%20D%27%C1VILA%20%C7~%80", "", "", ""});
    }
    void endereco() {
        QFETCH(CamposConsulta, campos);
        QFETCH(QByteArray, esperado);
        // The base is given with a final slash while the expected address has a single one before
        // cgi-bin, so the builder has to absorb it.
        const QByteArray endereco = MontaEnderecoConsulta(QString::fromLatin1(Base) + "/", campos);
        QCOMPARE(endereco, esperado);
        // What the browser is given keeps every byte of it.
        QCOMPARE(QUrl::fromEncoded(endereco, QUrl::StrictMode).toEncoded(), esperado);
    }

    void enderecoCampoOcultoPreenchido() {
        CamposConsulta c;
        // Two of the five trailing fields are filled and three left empty, which shows that each
        // value lands under its own name and the order holds.
        c.Banco = "001";
        c.Qtde = "1";
        const QByteArray e = MontaEnderecoConsulta(QString::fromLatin1(Base), c);
        QVERIFY(e.endsWith("&HTML_BANCO=001&HTML_AGENCIA_NRO=&HTML_CONTA_NRO=&HTML_CHEQUEI_NRO="
                           "&HTML_QTDE=1"));
    }

    void caracterForaDoWindows1252() {
        CamposConsulta c;
        // The last character has no byte in Windows-1252. The builder must throw instead of
        // sending a substitute such as "?", which would be another password.
        c.Senha = QString::fromUtf8("ab中");
        try {
            MontaEnderecoConsulta(QString::fromLatin1(Base), c);
            QFAIL("aceitou um caractere que o Windows-1252 não tem");
        } catch (const ErroEnderecoScpc &erro) {
            // The message has to name the field so the user can correct it, yet must not repeat
            // its value.
            const QString texto = QString::fromUtf8(erro.what());
            QVERIFY2(texto.contains("Senha"), qPrintable(texto));
            QVERIFY2(!texto.contains(c.Senha), "a mensagem mostra a senha");
        }
    }

    void enderecoBase_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("valido"); // empty: refused
        QTest::newRow("https") << "https://scpc.example"
                               << "https://scpc.example";
        QTest::newRow("barra final") << "https://scpc.example/"
                                     << "https://scpc.example";
        QTest::newRow("porta") << "https://scpc.example:8443"
                               << "https://scpc.example:8443";
        // Plain http is accepted for the local machine, by number or by name. The same scheme with
        // a remote host is refused further down.
        QTest::newRow("http local") << "http://127.0.0.1:8080"
                                    << "http://127.0.0.1:8080";
        QTest::newRow("http localhost") << "http://localhost:8080"
                                        << "http://localhost:8080";
        QTest::newRow("http remoto") << "http://scpc.example"
                                     << "";
        // A base is scheme, host and optional port. A path, query, fragment or user name is
        // refused, since the builder appends its own path and query to it.
        QTest::newRow("caminho") << "https://scpc.example/outro"
                                 << "";
        QTest::newRow("consulta") << "https://scpc.example?a=1"
                                  << "";
        QTest::newRow("fragmento") << "https://scpc.example#x"
                                   << "";
        QTest::newRow("usuário") << "https://eu@scpc.example"
                                 << "";
        QTest::newRow("sem servidor") << "scpc"
                                      << "";
        QTest::newRow("ftp") << "ftp://scpc.example"
                             << "";
    }
    void enderecoBase() {
        QFETCH(QString, base);
        QFETCH(QString, valido);
        // Refusal is signalled by an exception, not by an empty return value.
        if (valido.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(ErroEnderecoScpc, ValidaEnderecoBaseScpc(base));
        } else {
            QCOMPARE(ValidaEnderecoBaseScpc(base), valido);
        }
    }

    void digitosCompilacao_data() {
        QTest::addColumn<QString>("compilacao");
        QTest::addColumn<QString>("argumento");
        // The digits are kept in order and the rest is dropped: 2, 3, 45 and 7 join into "23457",
        // then ";crivex" follows.
        QTest::newRow("pontos, brancos e letras") << "v2.3 build 45-b7"
                                                  << "23457;crivex";
        QTest::newRow("vazio") << ""
                               << ";crivex";
        QTest::newRow("só letras") << "abc"
                                   << ";crivex";
        QTest::newRow("só dígitos") << "20240115"
                                    << "20240115;crivex";
    }
    void digitosCompilacao() {
        QFETCH(QString, compilacao);
        QFETCH(QString, argumento);
        QCOMPARE(ArgumentoAtualizador(compilacao), argumento);
    }

    // A stand-in updater records the arguments it was started with.
    void atualizadorIniciado() {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        // The folder is still empty here, so starting must report false.
        QVERIFY(!IniciaAtualizador(pasta.path(), "1.2"));

        const QString registro = pasta.filePath("argumentos.txt");
        QFile script(CaminhoAtualizador(pasta.path()));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and renames it at the end. Once argumentos.txt
        // exists it is complete, so the wait below cannot read half a file.
        script.write(
            "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/argumentos.tmp\"\n"
            "mv \"$(dirname \"$0\")/argumentos.tmp\" \"$(dirname \"$0\")/argumentos.txt\"\n");
        // Closing flushes the text, and Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(CaminhoAtualizador(pasta.path()), pasta.filePath("atuexe"));

        QVERIFY(IniciaAtualizador(pasta.path(), "Versão 3.10 (r 77)"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registro), 10000);
        QFile lido(registro);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        // The first line is the argument count, so the version must arrive as one argument despite
        // its blanks. "Versão 3.10 (r 77)" leaves 3, 10 and 77, joined as 31077.
        QCOMPARE(QString::fromUtf8(lido.readAll()), QString("1\n31077;crivex\n"));
    }
};

// No widget is used here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstCrivexConsulta)
#include "tst_crivex_consulta.moc"
