/*
 * Turns a layout's columns into dataset fields, then gives them captions, formats, masks and
 * limits from constant tables. DeclaraCampos creates the fields, finds the tables by the layout's
 * name and hands each row to Apresenta, so a column with no row keeps what its declaration gave
 * it. AvisoCpf stands apart: it touches no dataset and only builds a text for the caller to show.
 */
#include "payroll/data/FormatoCampos.h"

#include "platform/db/DeclareFields.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Documents.h"

#include <string_view>

namespace {

namespace s = zelvora::schema;

// Dinheiro and Moeda carry an edit format and a range, while Valor changes only how the number
// looks.
enum class Forma {
    Texto,    // as the column gives it
    Dinheiro, // money typed in the employee record
    Moeda,    // money shown with the currency sign
    Valor,    // an amount the procedures compute: "###,##0.00"
    Cpf,
    Cep,
    Data, // the date mask "!99/99/00;1;_"
};

// Members left out of a row take the defaults below, so {campo, rotulo} changes the caption alone.
struct Apresentacao {
    const char *campo;
    const char *rotulo = nullptr; // nullptr: the field's name
    Forma forma = Forma::Texto;
    bool obrigatorio = false; // although the column takes NULL
};

// The employee record's captions, which the input messages name.
const Apresentacao Funcionarios[] = {
    {s::FUNCIONARIOS::CODFUNCIONARIO, "Código"},
    {s::FUNCIONARIOS::NOME, "Nome"},
    {s::FUNCIONARIOS::SALARIO, "Salário", Forma::Dinheiro},
    {s::FUNCIONARIOS::DESCONTOMAX, "Des. Max.", Forma::Dinheiro},
    {s::FUNCIONARIOS::COMISSAO, "Comissão", Forma::Dinheiro},
    {s::FUNCIONARIOS::CPF, "CPF", Forma::Cpf},
    {s::FUNCIONARIOS::CEP, "CEP", Forma::Cep},
};

const Apresentacao Cargos[] = {{s::CARGOS::CODCARGO, "Código"},
                               {s::CARGOS::DESCRICAO, "Descrição"}};

const Apresentacao Departamentos[] = {{s::DEPARTAMENTOS::CODDEPARTAMENTO, "Código"},
                                      {s::DEPARTAMENTOS::DESCRICAO, "Descrição"}};

const Apresentacao TiposMovimento[] = {{s::TIPOMOVFUNC::CODTIPOMOVFUNC, "Código"},
                                       {s::TIPOMOVFUNC::DESCRICAO, "Descrição"},
                                       {s::TIPOMOVFUNC::TIPO, "Tipo"}};

// A movement belongs to an employee and has a type: one without is refused, naming the field.
const Apresentacao Movimentos[] = {
    {s::MOVFUNCIONARIO::VALOR, "Valor", Forma::Moeda},
    {s::MOVFUNCIONARIO::DATA, nullptr, Forma::Data},
    {s::MOVFUNCIONARIO::CODFUNCIONARIO, "Funcionário", Forma::Texto, true},
    {s::MOVFUNCIONARIO::CODTIPOMOVFUNC, "Tipo", Forma::Texto, true},
};

const Apresentacao Relatorios[] = {{s::RELATORIOS::NOME, "Nome"}};

// TIPO and TIPOMOV share one caption, so tell these columns apart by field name and never by
// label.
const Apresentacao MovimentosPeriodo[] = {
    {s::SPACRESDESCFUNC::DATA, "Data"},
    {s::SPACRESDESCFUNC::DESCRICAO, "Descrição"},
    {s::SPACRESDESCFUNC::TIPO, "Tipo"},
    {s::SPACRESDESCFUNC::TIPOMOV, "Tipo"},
    {s::SPACRESDESCFUNC::VALOR, "Valor", Forma::Valor},
    {s::SPACRESDESCFUNC::FUNCIONARIO, "Funcionário"},
    {s::SPACRESDESCFUNC::DESCTIPOMOV, "Tipo de Mov."},
};

const Apresentacao Comissoes[] = {
    {s::SPCOMISSAOMOV::CODMOVIMENTO, "Cód.Mov"},
    {s::SPCOMISSAOMOV::DATA, "Data"},
    {s::SPCOMISSAOMOV::VALORMOVIMENTO, "Valor Mov.", Forma::Valor},
    {s::SPCOMISSAOMOV::COMISSAO, "Com.", Forma::Valor},
    {s::SPCOMISSAOMOV::TIPOCOMISSAO, "Tipo"},
    {s::SPCOMISSAOMOV::DATAPGTO, "Dt.Pgto"},
    {s::SPCOMISSAOMOV::VALORCOMISSAO, "Val.Comiss.", Forma::Valor},
};

const Apresentacao Totais[] = {
    {s::SPTOTALMOVFUNC::SALARIO, nullptr, Forma::Valor},
    {s::SPTOTALMOVFUNC::TOTALCOMISSAO, nullptr, Forma::Valor},
    {s::SPTOTALMOVFUNC::TOTALACRESCIMO, nullptr, Forma::Valor},
    {s::SPTOTALMOVFUNC::TOTALDESCONTO, nullptr, Forma::Valor},
    {s::SPTOTALMOVFUNC::TOTALSALARIO, nullptr, Forma::Valor},
};

// The span only points at its array, which must therefore live as long as the program, as the
// constant tables above do.
struct ApresentacaoDe {
    const char *leiaute; // table or procedure
    std::span<const Apresentacao> campos;
};

// A layout missing here, such as CIDADES or FILIAIS, is no error: its fields are declared and get
// no presentation.
const ApresentacaoDe Apresentacoes[] = {
    {s::FUNCIONARIOS::Table, Funcionarios},
    {s::CARGOS::Table, Cargos},
    {s::DEPARTAMENTOS::Table, Departamentos},
    {s::TIPOMOVFUNC::Table, TiposMovimento},
    {s::MOVFUNCIONARIO::Table, Movimentos},
    {s::RELATORIOS::Table, Relatorios},
    {s::SPACRESDESCFUNC::Name, MovimentosPeriodo},
    {s::SPCOMISSAOMOV::Name, Comissoes},
    {s::SPTOTALMOVFUNC::Name, Totais},
};

const QString FormatoValor = QStringLiteral("###,##0.00");

// Sets up a money field for typing. Only the display differs between the two kinds; edit format,
// decimals and range are the same, so a value accepted in one is accepted in the other.
void FormataDinheiro(zdb::Field &campo, bool moeda) {
    if (moeda)
        campo.SetCurrency(true);
    else
        campo.SetDisplayFormat(FormatoValor);
    campo.SetEditFormat(QStringLiteral("0.00"));
    campo.SetDecimals(2);
    campo.SetMinValue(-MaiorValorMonetario);
    campo.SetMaxValue(MaiorValorMonetario);
}

// Applies one row to a field that already exists. A null label or a false obrigatorio leaves the
// field's own setting alone, so a row can make a field required but never optional.
void Apresenta(zdb::Field &f, const Apresentacao &a) {
    if (a.rotulo)
        f.SetDisplayLabel(QString::fromUtf8(a.rotulo));
    if (a.obrigatorio)
        f.SetRequired(true);
    switch (a.forma) {
    case Forma::Texto:
        break;
    case Forma::Dinheiro:
    case Forma::Moeda:
        FormataDinheiro(f, a.forma == Forma::Moeda);
        break;
    case Forma::Valor:
        f.SetDisplayFormat(FormatoValor);
        break;
    case Forma::Cpf:
        // The middle 0 keeps the punctuation out of the value: 746.824.890-02 is stored as
        // 74682489002.
        f.SetEditMask(QStringLiteral("000.000.000-00;0;_"));
        break;
    case Forma::Cep:
        f.SetEditMask(QStringLiteral("00000-000;0;_"));
        break;
    case Forma::Data:
        // The middle part is 1 here, unlike in the CPF and CEP masks, so the slashes stay in the
        // text.
        f.SetEditMask(QStringLiteral("!99/99/00;1;_"));
        break;
    }
}

} // namespace

// The fields must be declared first, because Apresenta receives what FieldByName finds. Layout
// names are compared as text, since equal names need not share one pointer.
void DeclaraCampos(zdb::Query &q, const TLeiaute &leiaute) {
    zdb::DeclareFields(q, leiaute.Colunas);
    for (const ApresentacaoDe &de : Apresentacoes)
        if (std::string_view(de.leiaute) == leiaute.Nome)
            for (const Apresentacao &a : de.campos)
                Apresenta(*q.FieldByName(QString::fromLatin1(a.campo)), a);
}

QString AvisoCpf(const QString &cpf) {
    const QString digitos = cpf.trimmed();
    // The picture takes exactly 11 digits; any other text comes back as it was.
    const QString impresso = zfmt::formatDigits(QStringLiteral("999.999.999-99"), digitos);
    // Equality means the picture did not apply, which covers empty and incomplete text. For
    // example, 12345678900 becomes 123.456.789-00, differs from the input and fails the check (the
    // right ending is 09), so the warning is returned.
    if (impresso == digitos || zfmt::isValidCpf(digitos))
        return {};
    return QStringLiteral("O CPF %1 não confere com os seus dígitos verificadores. Confira o "
                          "número: ele fica gravado como foi digitado.")
        .arg(impresso);
}
