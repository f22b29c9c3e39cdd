/*
 * Runs one command of a command-line database tool and turns its outcome into an exit code. The
 * arguments are parsed into a Command, and execute picks the branch by its name: make and fill a
 * database, write handover rows into an existing one, or write a workstation's settings file.
 * Problems travel upward as exceptions, and runTool alone turns them into an error message and a
 * code. While a database is being made, a pending signal is noticed only at explicit checkpoints,
 * and it also travels as an exception so that the half-made database is dropped on the way out.
 */
#include "database/tool/ZelvoraDbTool.h"

#include "database/ZelvoraDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/EndSignals.h"
#include "shared/EnderecoBaseScpc.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/NomesIni.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <functional>

#include <unistd.h>

namespace zdatabase {
namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// A signal asked the tool to end while it was making a database, which was then dropped
// (dropError: why it could not be).
struct Interrupted {
    int signalNumber;
    QString database;
    // Empty means the drop succeeded; runTool chooses between its two messages by this.
    QString dropError;
};

QString signalName(int signalNumber) {
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    }
    // Any other signal is shown by its number, so 3 gives "sinal 3".
    return QStringLiteral("sinal %1").arg(signalNumber);
}

const char *const Usage =
    "uso: zelvora-db COMANDO BANCO [opções]\n"
    "  create BANCO                        cria o banco com as tabelas e procedimentos\n"
    "  demo BANCO                          cria o banco com os dados de demonstração\n"
    "  synth BANCO --employees N           cria o banco de demonstração com N funcionários a mais\n"
    "  handover BANCO --customer N [--mac ENDEREÇO]\n"
    "                                      grava as linhas de passagem para o crivex\n"
    "  settings PASTA --dir DIR [--password SENHA]\n"
    "                                      grava PASTA/ZELVORA.Ini de uma estação Linux com o\n"
    "                                      banco local DIR/zelvora/dados/zelvora.gdb\n"
    "  scpc PASTA --url ENDEREÇO           grava em PASTA/ZELVORA.Ini o endereço do SCPC da\n"
    "                                      estação (seção SCPC, chave URL)\n"
    "opções: --user USUÁRIO (SYSDBA)  --password SENHA (a senha padrão da instalação)\n"
    "BANCO: um caminho local (embutido) ou servidor[/porta]:caminho\n";

// A refusal of the command line: the message goes out as one line with the usage exit.
struct UsageError {
    QString message;
};

struct Command {
    QString name;
    // The one positional argument lands in location.name: a database for most commands, but the
    // station's folder for settings and scpc.
    Location location;
    // Keyed by the full option name, dashes included, as in "--employees".
    QHash<QString, QString> options;
};

// One line, whatever the server's text holds.
QString oneLine(const QString &text) {
    QString s = text;
    // Each line break goes together with the blanks around it and one leading dash of the next
    // line, so "a\n-b" becomes "a — b". Consecutive breaks collapse into a single separator.
    s.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*-?")), QStringLiteral(" — "));
    return s.trimmed();
}

Command parse(const QStringList &args) {
    // Holds only what is particular to each command; the shared --user and --password are added
    // below. The keys also serve as the list of valid commands, so a new command needs an entry
    // here as well as a branch in execute.
    static const QHash<QString, QStringList> allowed = {
        {QStringLiteral("create"), {}},
        {QStringLiteral("demo"), {}},
        {QStringLiteral("synth"), {QStringLiteral("--employees")}},
        {QStringLiteral("handover"), {QStringLiteral("--customer"), QStringLiteral("--mac")}},
        {QStringLiteral("settings"), {QStringLiteral("--dir")}},
        {QStringLiteral("scpc"), {QStringLiteral("--url")}},
    };
    if (args.isEmpty())
        throw UsageError{
            QStringLiteral("falta o comando (create, demo, synth, handover, settings ou scpc)")};
    Command c;
    c.name = args[0];
    if (!allowed.contains(c.name))
        throw UsageError{QStringLiteral("comando desconhecido: %1").arg(c.name)};
    QStringList known = allowed[c.name];
    const bool workstation = c.name == QLatin1String("settings") || c.name == QLatin1String("scpc");
    // The settings file always names SYSDBA: only the password can be chosen there.
    if (!workstation)
        known << QStringLiteral("--user");
    // scpc stores nothing but an address, so a password given to it is refused as an unknown
    // option.
    if (c.name != QLatin1String("scpc"))
        known << QStringLiteral("--password");

    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a.startsWith(QStringLiteral("--"))) {
            QString name = a, value;
            const qsizetype eq = a.indexOf(u'=');
            // Splits at the first "=", so "--dir=/a=b" gives the name "--dir" and the value
            // "/a=b". This form may carry an empty value, which the commands then have to deal
            // with themselves.
            if (eq > 0) {
                name = a.left(eq);
                value = a.mid(eq + 1);
            } else {
                // Checked before looking for a value, so that an unknown option at the end of the
                // line is reported as unknown and not as lacking its value.
                if (!known.contains(name))
                    throw UsageError{QStringLiteral("opção desconhecida: %1").arg(name)};
                if (i + 1 >= args.size())
                    throw UsageError{QStringLiteral("falta o valor de %1").arg(name)};
                // Takes the next argument whatever it looks like, even one starting with "--", and
                // moves the loop past it.
                value = args[++i];
            }
            if (!known.contains(name))
                throw UsageError{QStringLiteral("opção desconhecida: %1").arg(name)};
            if (c.options.contains(name))
                throw UsageError{QStringLiteral("opção repetida: %1").arg(name)};
            c.options.insert(name, value);
        } else if (c.location.name.isEmpty()) {
            c.location.name = a;
        } else {
            throw UsageError{QStringLiteral("argumento a mais: %1").arg(a)};
        }
    }
    if (c.location.name.isEmpty())
        throw UsageError{workstation ? QStringLiteral("falta a pasta da estação")
                                     : QStringLiteral("falta o banco de dados")};
    // Copied only when given, so that otherwise the values Location starts with stay in force.
    if (c.options.contains(QStringLiteral("--user")))
        c.location.user = c.options.value(QStringLiteral("--user"));
    if (c.options.contains(QStringLiteral("--password")))
        c.location.password = c.options.value(QStringLiteral("--password"));
    return c;
}

int positiveOption(const Command &c, const QString &name) {
    if (!c.options.contains(name))
        throw UsageError{QStringLiteral("falta a opção %1").arg(name)};
    bool ok = false;
    // toInt also clears ok when the number does not fit an int, so 3000000000 is refused just like
    // "abc", "0" or "-5".
    const int v = c.options.value(name).toInt(&ok);
    if (!ok || v <= 0)
        throw UsageError{QStringLiteral("%1 precisa de um número inteiro positivo: %2")
                             .arg(name, c.options.value(name))};
    return v;
}

QString adapterOption(const Command &c) {
    // Without the option the machine's own adapter address is used. It may come back empty, which
    // execute accepts with a warning, while an address typed by hand must match the full pattern.
    if (!c.options.contains(QStringLiteral("--mac")))
        return zdesktop::AdapterAddress();
    // Upper-cased before the match, so "00-1a-2b-3c-4d-5e" is accepted and returned as
    // "00-1A-2B-3C-4D-5E". The error message quotes the text as it was typed.
    const QString mac = c.options.value(QStringLiteral("--mac")).toUpper();
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{2}(-[0-9A-F]{2}){5}$"));
    if (!re.match(mac).hasMatch())
        throw UsageError{QStringLiteral("--mac precisa de seis pares hexadecimais separados "
                                        "por \"-\" (como 00-1A-2B-3C-4D-5E): %1")
                             .arg(c.options.value(QStringLiteral("--mac")))};
    return mac;
}

// ZELVORA.Ini of a single Linux workstation holding its database locally: the keys the
// installation dialog writes, in its order, with an empty IP so the database opens embedded.
void writeSettings(const Command &c, QTextStream &out) {
    const QString dir = c.options.value(QStringLiteral("--dir"));
    // Covers both a missing option and an empty "--dir=", since value() returns an empty string
    // for an absent key.
    if (dir.isEmpty())
        throw UsageError{QStringLiteral("falta a opção --dir")};
    const QString password = c.location.password.isEmpty()
                                 ? QString::fromUtf8(zelvora::build::DefaultDatabasePassword)
                                 : c.location.password;
    // The folder reaches the settings code only through this variable, as the calls below take no
    // folder argument; it must be set before them.
    qputenv("ZELVORA_HOME", c.location.name.toLocal8Bit());
    const QString database = GravaInstalacaoLinux(dir, password);
    out << "Configuração gravada: " << ArquivoIni() << "\n"
        << "Banco de dados da estação: " << database << "\n";
}

// Section SCPC, key URL: the bureau's address of this workstation, by the settings writer.
void writeBureauAddress(const Command &c, QTextStream &out) {
    // The trimmed text is what gets checked, written and reported, so an address made only of
    // blanks counts as missing.
    const QString url = c.options.value(QStringLiteral("--url")).trimmed();
    if (url.isEmpty())
        throw UsageError{QStringLiteral("falta a opção --url")};
    // The rule crivex reads the address by: what it would refuse is not written.
    try {
        ValidaEnderecoBaseScpc(url);
    } catch (const ErroEnderecoScpc &) {
        throw UsageError{
            QStringLiteral("Endereço do SCPC inválido: %1 (use https://servidor[:porta])")
                .arg(url)};
    }
    qputenv("ZELVORA_HOME", c.location.name.toLocal8Bit());
    GravaIni(zelvora::ini::SCPC::Secao, zelvora::ini::SCPC::URL, url);
    out << "Endereço do SCPC gravado em " << ArquivoIni() << ": " << url << "\n";
}

// Creates the database and fills it; a signal taken meanwhile (looked at between the steps of
// `fill`, which calls `step`) drops it again.
void makeDatabase(
    const Location &location,
    const std::function<void(zdb::Database &, const std::function<void()> &step)> &fill) {
    // Stands outside the try, so a failed creation never reaches DropDatabase.
    auto db = createDatabase(location);
    const auto step = [] {
        if (const int signalNumber = zdesktop::EndSignalTaken())
            throw Interrupted{signalNumber, {}, {}};
    };
    try {
        // Catches a signal that arrived while the database was being created. The matching call
        // after fill catches one from its last stretch, so even a completely filled database is
        // dropped then.
        step();
        fill(*db, step);
        // Past this point a signal no longer undoes the database.
        step();
    } catch (Interrupted &interrupted) {
        // The exception is caught by reference and rethrown with a bare throw, so the name and
        // drop error filled in here are what runTool sees.
        interrupted.database = location.name;
        try {
            // A failed drop is recorded instead of thrown, since otherwise it would replace the
            // interruption and its exit code.
            db->DropDatabase();
        } catch (const zdb::Error &e) {
            interrupted.dropError = oneLine(e.message());
        }
        throw;
    }
}

int execute(const Command &c, QTextStream &out) {
    if (c.name == QLatin1String("create")) {
        makeDatabase(c.location, [](zdb::Database &, const auto &) {});
        out << "Banco criado: " << c.location.name << "\n";
    } else if (c.name == QLatin1String("demo")) {
        makeDatabase(c.location, [](zdb::Database &db, const auto &) { loadDemoData(db); });
        out << "Banco de demonstração criado: " << c.location.name << "\n";
    } else if (c.name == QLatin1String("synth")) {
        // Read before makeDatabase, so a bad count ends the command before any database exists.
        const int employees = positiveOption(c, QStringLiteral("--employees"));
        QElapsedTimer timer;
        timer.start();
        // Progress rewrites one line with "\r", which only makes sense on a terminal; with
        // redirected output just the final message is written.
        const bool terminal = isatty(fileno(stdout));
        makeDatabase(c.location, [&](zdb::Database &db, const std::function<void()> &step) {
            loadDemoData(db);
            step();
            loadSyntheticData(db, employees, QDate::currentDate(), [&](int done, int total) {
                if (terminal)
                    out << "\r" << done << " de " << total << " funcionários" << Qt::flush;
                // Throws Interrupted out through loadSyntheticData, so a long load can end at any
                // progress report.
                step();
            });
        });
        // On a terminal the newline leaves the progress line first. The time covers creation, demo
        // data and synthetic data together: 12345 ms is shown as 12.3 s.
        out << (terminal ? "\n" : "") << "Banco sintético criado: " << c.location.name << " ("
            << employees << " funcionários em " << QString::number(timer.elapsed() / 1000.0, 'f', 1)
            << " s)\n";
    } else if (c.name == QLatin1String("settings")) {
        writeSettings(c, out);
    } else if (c.name == QLatin1String("scpc")) {
        writeBureauAddress(c, out);
    } else {
        // Only handover can get here, because parse rejects names outside its table. Both options
        // are checked before the database is opened.
        const int customer = positiveOption(c, QStringLiteral("--customer"));
        const QString mac = adapterOption(c);
        auto db = openDatabase(c.location);
        const int company = writeHandover(*db, customer, mac);
        out << "Passagem gravada: EMPRESA-" << mac << " -> empresa " << company
            << ", SCPCCLIENTE -> cliente " << customer << "\n";
        if (mac.isEmpty())
            out << "Aviso: esta estação não tem endereço de adaptador; a chave é \"EMPRESA-\".\n";
    }
    out.flush();
    return 0;
}

} // namespace

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    // value(0) yields an empty string for an empty list, so a call without arguments goes on to
    // parse and ends as a usage error. Help is recognised only as the first argument.
    if (arguments.value(0) == QLatin1String("--help") ||
        arguments.value(0) == QLatin1String("-h")) {
        out << Usage;
        return 0;
    }
    try {
        return execute(parse(arguments), out);
    } catch (const Interrupted &i) {
        // The leading newline moves the message off a progress line that may still be open.
        err << "\nzelvora-db: interrompido por " << signalName(i.signalNumber) << ": ";
        if (i.dropError.isEmpty())
            err << "o banco incompleto " << i.database << " foi apagado.\n";
        else
            err << "não foi possível apagar o banco incompleto " << i.database << " ("
                << i.dropError << "); apague-o antes de criar outro com o mesmo nome.\n";
        err.flush();
        // The shell convention for an end by signal: SIGINT (2) gives 130 and SIGTERM (15) gives
        // 143.
        return 128 + i.signalNumber;
    } catch (const UsageError &e) {
        err << "zelvora-db: " << e.message << " (zelvora-db --help mostra o uso)\n";
        err.flush();
        return ExitUsage;
    } catch (const DatabaseToolError &e) {
        err << "zelvora-db: " << e.message() << "\n";
    } catch (const EErroConfiguracao &e) {
        err << "zelvora-db: " << oneLine(e.Mensagem()) << "\n";
    } catch (const zdb::Error &e) {
        err << "zelvora-db: " << oneLine(e.message()) << "\n";
    } catch (const std::exception &e) {
        err << "zelvora-db: " << oneLine(QString::fromUtf8(e.what())) << "\n";
    }
    err.flush();
    return ExitFailure;
}

} // namespace zdatabase
