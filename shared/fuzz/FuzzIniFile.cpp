// libFuzzer target for the settings file reader and writer: any bytes parse, reading never
// changes the content, and writing one key gives that key back and leaves the others alone.
#include "shared/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {
void check(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TIniFile ini(content);
    check(ini.Content() == content);

    const auto foco = ini.Find("FOCO", "FRelFolha");
    const auto modo = ini.Find("dados", "modo");
    ini.ReadString("DADOS", "SENHA");

    ini.WriteString("Dados", "SENHA", "\xF2\xF0\xF3\xE3");
    check(ini.ReadString("DADOS", "senha") == "\xF2\xF0\xF3\xE3");
    check(ini.Find("FOCO", "FRelFolha") == foco);
    check(ini.Find("DADOS", "MODO") == modo);

    const QByteArray written = ini.Content();
    ini.WriteString("DADOS", "senha", "\xF2\xF0\xF3\xE3");
    check(ini.Content().size() == written.size());
    check(TIniFile(written).ReadString("dAdOs", "SeNhA") == "\xF2\xF0\xF3\xE3");

    // Names taken from the input itself: refused or written, never a crash.
    const QByteArray name = content.left(12);
    try {
        ini.WriteString(name, name, content.mid(12, 40));
        const auto back = ini.Find(name, name);
        check(back.has_value());
    } catch (const std::invalid_argument &) {
    }
    return 0;
}
