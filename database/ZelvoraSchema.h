#pragma once
// Names and record layouts of the Zelvora database: every table, column, generator and
// procedure that remivo and crivex use, with the type and size each program declares.
// database/sql/*.sql creates exactly this (a test compares a new database with it).
//
//   zelvora::schema::FUNCIONARIOS::Table          "FUNCIONARIOS"
//   zelvora::schema::FUNCIONARIOS::NOME           "NOME"
//   zelvora::schema::FUNCIONARIOS::Generator      "GEN_FUNCIONARIOS"
//   zelvora::schema::FUNCIONARIOS::Columns        {name, type, size, required}...
//   zelvora::schema::SPTOTALMOVFUNC::Results      result columns in order
//   zelvora::schema::Tables / Procedures          every layout

#include <span>

namespace zelvora::schema {

enum class ColumnType {
    Integer,  // 32-bit
    SmallInt, // 16-bit
    Double,   // double precision
    Numeric,  // numeric(18,2)
    Date,
    Timestamp,
    Varchar, // size in characters (WIN1252)
    Char,    // size in characters, blank-padded
    Octets,  // varchar of raw bytes (size in bytes): the stored password form
    Blob,    // binary blob
};

struct Column {
    const char *name;
    ColumnType type;
    int size;      // characters or bytes for text columns; 0 otherwise
    bool required; // NOT NULL
};

struct TableLayout {
    const char *name;
    std::span<const Column> columns;
    std::span<const char *const> key;
    const char *generator; // nullptr when the key is not drawn from a generator
};

struct ProcedureLayout {
    const char *name;
    std::span<const Column> params;  // in call order
    std::span<const Column> results; // in result order
    bool selectable;                 // read with SELECT; otherwise EXECUTE PROCEDURE
};

// The largest amount, either sign, that a money value (salary, commission, maximum
// discount, movement value) may hold for the procedures to compute with it: 999.999.999,99.
// They compute in double precision and round to cents with ROUND(x, 2), which the server does
// on a 64-bit integer of cents: beyond 92.233.720.368.547.758,07 every figure that meets the
// value fails ("numeric value is out of range"), and with it the month of every employee. A
// movement of kind "%" multiplies the salary by its value / 100: with both below 10^9 the
// product stays below 10^16, leaving room for the month's sums, and 11 significant digits keep
// every cent exact in double precision and within numeric(18,2).
inline constexpr double MaxMoneyAmount = 999999999.99;

// Tables ---------------------------------------------------------------------------------

// Estados
namespace UF {
inline constexpr const char *Table = "UF";
inline constexpr const char *Generator = "GEN_UF";
inline constexpr const char *CODUF = "CODUF";
inline constexpr const char *SIGLA = "SIGLA";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr Column Columns[] = {
    {CODUF, ColumnType::Integer, 0, true},
    {SIGLA, ColumnType::Varchar, 2, false},
    {DESCRICAO, ColumnType::Varchar, 30, false},
};
inline constexpr const char *KeyColumns[] = {CODUF};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace UF

// Cidades
namespace CIDADES {
inline constexpr const char *Table = "CIDADES";
inline constexpr const char *Generator = "GEN_CIDADES";
inline constexpr const char *CODCIDADE = "CODCIDADE";
inline constexpr const char *CODUF = "CODUF";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr const char *STATUS = "STATUS";
inline constexpr const char *LIXEIRA = "LIXEIRA";
inline constexpr Column Columns[] = {
    {CODCIDADE, ColumnType::Integer, 0, true},   {CODUF, ColumnType::Integer, 0, false},
    {DESCRICAO, ColumnType::Varchar, 30, false}, {STATUS, ColumnType::Char, 1, false},
    {LIXEIRA, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODCIDADE};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace CIDADES

// Empresa
namespace EMPRESA {
inline constexpr const char *Table = "EMPRESA";
inline constexpr const char *Generator = "GEN_EMPRESA";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *CODCIDADE = "CODCIDADE";
inline constexpr const char *NOMEFANTASIA = "NOMEFANTASIA";
inline constexpr const char *RAZAOSOCIAL = "RAZAOSOCIAL";
inline constexpr const char *CNPJ = "CNPJ";
inline constexpr const char *IE = "IE";
inline constexpr const char *LOGOTIPO = "LOGOTIPO";
inline constexpr const char *ENDERECO = "ENDERECO";
inline constexpr const char *NUMERO = "NUMERO";
inline constexpr const char *COMPLEMENTO = "COMPLEMENTO";
inline constexpr const char *BAIRRO = "BAIRRO";
inline constexpr const char *CEP = "CEP";
inline constexpr const char *FONE = "FONE";
inline constexpr const char *FAX = "FAX";
inline constexpr const char *CONTATO = "CONTATO";
inline constexpr const char *CONVENIO = "CONVENIO";
inline constexpr const char *EMAIL = "EMAIL";
inline constexpr Column Columns[] = {
    {CODEMPRESA, ColumnType::Integer, 0, true},     {CODCIDADE, ColumnType::Integer, 0, true},
    {NOMEFANTASIA, ColumnType::Varchar, 40, false}, {RAZAOSOCIAL, ColumnType::Varchar, 40, false},
    {CNPJ, ColumnType::Varchar, 20, false},         {IE, ColumnType::Varchar, 20, false},
    {LOGOTIPO, ColumnType::Blob, 0, false},         {ENDERECO, ColumnType::Varchar, 40, false},
    {NUMERO, ColumnType::Varchar, 5, false},        {COMPLEMENTO, ColumnType::Varchar, 20, false},
    {BAIRRO, ColumnType::Varchar, 30, false},       {CEP, ColumnType::Char, 8, false},
    {FONE, ColumnType::Varchar, 15, false},         {FAX, ColumnType::Varchar, 10, false},
    {CONTATO, ColumnType::Varchar, 30, false},      {CONVENIO, ColumnType::Char, 1, false},
    {EMAIL, ColumnType::Varchar, 70, false},
};
inline constexpr const char *KeyColumns[] = {CODEMPRESA};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace EMPRESA

// Filiais
namespace FILIAIS {
inline constexpr const char *Table = "FILIAIS";
inline constexpr const char *Generator = "GEN_FILIAIS";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *VARIACAODEPRECO = "VARIACAODEPRECO";
inline constexpr const char *TIPOVARIACAO = "TIPOVARIACAO";
inline constexpr const char *CONTATO = "CONTATO";
inline constexpr const char *ENDERECO = "ENDERECO";
inline constexpr const char *NR = "NR";
inline constexpr const char *BAIRRO = "BAIRRO";
inline constexpr const char *CODCIDADE = "CODCIDADE";
inline constexpr const char *CEP = "CEP";
inline constexpr const char *CNPJ = "CNPJ";
inline constexpr const char *FRETE = "FRETE";
inline constexpr const char *TIPOFRETE = "TIPOFRETE";
inline constexpr Column Columns[] = {
    {CODFILIAL, ColumnType::Integer, 0, true},  {CODEMPRESA, ColumnType::Integer, 0, false},
    {NOME, ColumnType::Varchar, 40, false},     {VARIACAODEPRECO, ColumnType::Double, 0, false},
    {TIPOVARIACAO, ColumnType::Char, 1, false}, {CONTATO, ColumnType::Varchar, 50, false},
    {ENDERECO, ColumnType::Varchar, 50, false}, {NR, ColumnType::Varchar, 10, false},
    {BAIRRO, ColumnType::Varchar, 30, false},   {CODCIDADE, ColumnType::Integer, 0, false},
    {CEP, ColumnType::Char, 8, false},          {CNPJ, ColumnType::Varchar, 14, false},
    {FRETE, ColumnType::Double, 0, false},      {TIPOFRETE, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODFILIAL};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace FILIAIS

// Configurações gerais
namespace CONFIGURACOES {
inline constexpr const char *Table = "CONFIGURACOES";
inline constexpr const char *Generator = "GEN_CONFIGURACOES";
inline constexpr const char *CODCONFIGURACOES = "CODCONFIGURACOES";
inline constexpr const char *SEQUENCIAL = "SEQUENCIAL";
inline constexpr const char *PROPRIETARIO = "PROPRIETARIO";
inline constexpr const char *CODMOEDA = "CODMOEDA";
inline constexpr const char *VALIDARCPF = "VALIDARCPF";
inline constexpr const char *VALIDARCNPJ = "VALIDARCNPJ";
inline constexpr const char *ECF = "ECF";
inline constexpr const char *TIPOECF = "TIPOECF";
inline constexpr const char *TIPOJUROS = "TIPOJUROS";
inline constexpr const char *CODENDNOTA = "CODENDNOTA";
inline constexpr const char *CUSTOMEDIOCOMPRA = "CUSTOMEDIOCOMPRA";
inline constexpr const char *TIPOJUROSCUSTO = "TIPOJUROSCUSTO";
inline constexpr const char *CASASDECIMAISQTD = "CASASDECIMAISQTD";
inline constexpr const char *CASASDECIMAISCOMPRA = "CASASDECIMAISCOMPRA";
inline constexpr const char *CASASDECIMAISVENDA = "CASASDECIMAISVENDA";
inline constexpr const char *MENSAGEM1 = "MENSAGEM1";
inline constexpr const char *MENSAGEM2 = "MENSAGEM2";
inline constexpr const char *MENSAGEM3 = "MENSAGEM3";
inline constexpr const char *MENSAGEM4 = "MENSAGEM4";
inline constexpr const char *MENSAGEM5 = "MENSAGEM5";
inline constexpr const char *JUROSPORATRAZO = "JUROSPORATRAZO";
inline constexpr const char *TIPPOJUROSPORATRAZO = "TIPPOJUROSPORATRAZO";
inline constexpr const char *CARENCIAJUROSPORATRAZO = "CARENCIAJUROSPORATRAZO";
inline constexpr const char *ATUCOMPRAAUTO = "ATUCOMPRAAUTO";
inline constexpr const char *FILIALPADRAO = "FILIALPADRAO";
inline constexpr const char *CONTAVENDARAPIDA = "CONTAVENDARAPIDA";
inline constexpr const char *VRATUESTOQUEAUTO = "VRATUESTOQUEAUTO";
inline constexpr const char *CODPROD40COL = "CODPROD40COL";
inline constexpr const char *COLUNAS40COL = "COLUNAS40COL";
inline constexpr const char *ACRESCIMOVENDAPRAZO = "ACRESCIMOVENDAPRAZO";
inline constexpr const char *CONTAVENDA = "CONTAVENDA";
inline constexpr const char *CONTACOMPRA = "CONTACOMPRA";
inline constexpr const char *TI = "TI";
inline constexpr const char *TEVALOR = "TEVALOR";
inline constexpr const char *TECODTIPODESPESA = "TECODTIPODESPESA";
inline constexpr const char *VPCODTIPODESPESA = "VPCODTIPODESPESA";
inline constexpr const char *CFOPECF = "CFOPECF";
inline constexpr const char *VRPLANOPGTOAVISTA = "VRPLANOPGTOAVISTA";
inline constexpr const char *VRPLANOPGTOAPRAZO = "VRPLANOPGTOAPRAZO";
inline constexpr const char *BLOQCLIPORLIMITE = "BLOQCLIPORLIMITE";
inline constexpr const char *VRPLANOPGTOCARTAO = "VRPLANOPGTOCARTAO";
inline constexpr const char *VRPLANOPGTOCHEQUE = "VRPLANOPGTOCHEQUE";
inline constexpr const char *VRPESQAUTO = "VRPESQAUTO";
inline constexpr const char *VRCLIENTEOBRIGATORIO = "VRCLIENTEOBRIGATORIO";
inline constexpr const char *TIPOPRODUCAO = "TIPOPRODUCAO";
inline constexpr const char *CONTAORCAMENTO = "CONTAORCAMENTO";
inline constexpr const char *CONTALOCACAO = "CONTALOCACAO";
inline constexpr const char *CONTAPGTOCOMISSAO = "CONTAPGTOCOMISSAO";
inline constexpr const char *CONTADESPESA = "CONTADESPESA";
inline constexpr const char *CONTARECEITA = "CONTARECEITA";
inline constexpr const char *CFOPCOMPRA = "CFOPCOMPRA";
inline constexpr const char *CFOPVENDA = "CFOPVENDA";
inline constexpr const char *DUPLICATA40COLENDCLI = "DUPLICATA40COLENDCLI";
inline constexpr const char *DUPLICATA40COLFONECLI = "DUPLICATA40COLFONECLI";
inline constexpr const char *DUPLICATA40COLCOLUNAS = "DUPLICATA40COLCOLUNAS";
inline constexpr const char *DUPLICATA40COLCORTAPAPEL = "DUPLICATA40COLCORTAPAPEL";
inline constexpr const char *DUPLICATA40COLPULARLINHAS = "DUPLICATA40COLPULARLINHAS";
inline constexpr const char *JUROSSOBRE = "JUROSSOBRE";
inline constexpr const char *FINALIZARVENDASEMPGTO = "FINALIZARVENDASEMPGTO";
inline constexpr const char *DUPLICATA40COLTITULO = "DUPLICATA40COLTITULO";
inline constexpr const char *VENDESEMESTOQUE = "VENDESEMESTOQUE";
inline constexpr const char *LIBERARVENDAPORSENHA = "LIBERARVENDAPORSENHA";
inline constexpr const char *CODACUMULADORVENDA = "CODACUMULADORVENDA";
inline constexpr const char *CODACUMULADORCOMPRA = "CODACUMULADORCOMPRA";
inline constexpr const char *CODESPECIEVENDA = "CODESPECIEVENDA";
inline constexpr const char *CODESPECIECOMPRA = "CODESPECIECOMPRA";
inline constexpr const char *COMPILACAO = "COMPILACAO";
inline constexpr const char *TIPOCADCLIENTE = "TIPOCADCLIENTE";
inline constexpr const char *LIMITANOTAPORITENS = "LIMITANOTAPORITENS";
inline constexpr const char *LIMITEITENSPORNOTA = "LIMITEITENSPORNOTA";
inline constexpr const char *CONTADVE = "CONTADVE";
inline constexpr const char *CONTADVS = "CONTADVS";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *CODSITUACAOPARCELASNOVAS = "CODSITUACAOPARCELASNOVAS";
inline constexpr const char *INDICEAPRAZO = "INDICEAPRAZO";
inline constexpr const char *INDICEAVISTA = "INDICEAVISTA";
inline constexpr const char *USARINDICEORCAMENTO = "USARINDICEORCAMENTO";
inline constexpr const char *ALIQCREDICMS = "ALIQCREDICMS";
inline constexpr const char *CFOPCREDICMS = "CFOPCREDICMS";
inline constexpr const char *CONTAMENSALIDADE = "CONTAMENSALIDADE";
inline constexpr const char *ACVLRMENSALIDADE = "ACVLRMENSALIDADE";
inline constexpr const char *ACDIARIA = "ACDIARIA";
inline constexpr Column Columns[] = {
    {CODCONFIGURACOES, ColumnType::Integer, 0, true},
    {SEQUENCIAL, ColumnType::Varchar, 20, false},
    {PROPRIETARIO, ColumnType::Varchar, 50, false},
    {CODMOEDA, ColumnType::Integer, 0, false},
    {VALIDARCPF, ColumnType::Char, 1, false},
    {VALIDARCNPJ, ColumnType::Char, 1, false},
    {ECF, ColumnType::Char, 1, false},
    {TIPOECF, ColumnType::Varchar, 40, false},
    {TIPOJUROS, ColumnType::Char, 1, false},
    {CODENDNOTA, ColumnType::Integer, 0, false},
    {CUSTOMEDIOCOMPRA, ColumnType::Integer, 0, false},
    {TIPOJUROSCUSTO, ColumnType::Char, 1, false},
    {CASASDECIMAISQTD, ColumnType::Integer, 0, false},
    {CASASDECIMAISCOMPRA, ColumnType::Integer, 0, false},
    {CASASDECIMAISVENDA, ColumnType::Integer, 0, false},
    {MENSAGEM1, ColumnType::Varchar, 40, false},
    {MENSAGEM2, ColumnType::Varchar, 40, false},
    {MENSAGEM3, ColumnType::Varchar, 40, false},
    {MENSAGEM4, ColumnType::Varchar, 40, false},
    {MENSAGEM5, ColumnType::Varchar, 40, false},
    {JUROSPORATRAZO, ColumnType::Double, 0, false},
    {TIPPOJUROSPORATRAZO, ColumnType::Char, 1, false},
    {CARENCIAJUROSPORATRAZO, ColumnType::Integer, 0, false},
    {ATUCOMPRAAUTO, ColumnType::Char, 1, false},
    {FILIALPADRAO, ColumnType::Integer, 0, false},
    {CONTAVENDARAPIDA, ColumnType::Varchar, 20, false},
    {VRATUESTOQUEAUTO, ColumnType::Char, 1, false},
    {CODPROD40COL, ColumnType::Char, 1, false},
    {COLUNAS40COL, ColumnType::Integer, 0, false},
    {ACRESCIMOVENDAPRAZO, ColumnType::Double, 0, false},
    {CONTAVENDA, ColumnType::Varchar, 20, false},
    {CONTACOMPRA, ColumnType::Varchar, 20, false},
    {TI, ColumnType::Varchar, 2, false},
    {TEVALOR, ColumnType::Numeric, 0, false},
    {TECODTIPODESPESA, ColumnType::Integer, 0, false},
    {VPCODTIPODESPESA, ColumnType::Integer, 0, false},
    {CFOPECF, ColumnType::Integer, 0, false},
    {VRPLANOPGTOAVISTA, ColumnType::Integer, 0, false},
    {VRPLANOPGTOAPRAZO, ColumnType::SmallInt, 0, false},
    {BLOQCLIPORLIMITE, ColumnType::Char, 1, false},
    {VRPLANOPGTOCARTAO, ColumnType::Integer, 0, false},
    {VRPLANOPGTOCHEQUE, ColumnType::Integer, 0, false},
    {VRPESQAUTO, ColumnType::Char, 1, false},
    {VRCLIENTEOBRIGATORIO, ColumnType::Char, 1, false},
    {TIPOPRODUCAO, ColumnType::Varchar, 40, false},
    {CONTAORCAMENTO, ColumnType::Varchar, 20, false},
    {CONTALOCACAO, ColumnType::Varchar, 20, false},
    {CONTAPGTOCOMISSAO, ColumnType::Varchar, 20, false},
    {CONTADESPESA, ColumnType::Varchar, 20, false},
    {CONTARECEITA, ColumnType::Varchar, 20, false},
    {CFOPCOMPRA, ColumnType::Integer, 0, false},
    {CFOPVENDA, ColumnType::Integer, 0, false},
    {DUPLICATA40COLENDCLI, ColumnType::Char, 1, false},
    {DUPLICATA40COLFONECLI, ColumnType::Char, 1, false},
    {DUPLICATA40COLCOLUNAS, ColumnType::Integer, 0, false},
    {DUPLICATA40COLCORTAPAPEL, ColumnType::Char, 1, false},
    {DUPLICATA40COLPULARLINHAS, ColumnType::Integer, 0, false},
    {JUROSSOBRE, ColumnType::Char, 1, false},
    {FINALIZARVENDASEMPGTO, ColumnType::Char, 1, false},
    {DUPLICATA40COLTITULO, ColumnType::Varchar, 40, false},
    {VENDESEMESTOQUE, ColumnType::Char, 1, false},
    {LIBERARVENDAPORSENHA, ColumnType::Char, 1, false},
    {CODACUMULADORVENDA, ColumnType::Integer, 0, false},
    {CODACUMULADORCOMPRA, ColumnType::Integer, 0, false},
    {CODESPECIEVENDA, ColumnType::Integer, 0, false},
    {CODESPECIECOMPRA, ColumnType::Integer, 0, false},
    {COMPILACAO, ColumnType::Varchar, 50, false},
    {TIPOCADCLIENTE, ColumnType::Varchar, 30, false},
    {LIMITANOTAPORITENS, ColumnType::Char, 1, false},
    {LIMITEITENSPORNOTA, ColumnType::Integer, 0, false},
    {CONTADVE, ColumnType::Varchar, 20, false},
    {CONTADVS, ColumnType::Varchar, 20, false},
    {CODEMPRESA, ColumnType::Integer, 0, false},
    {CODSITUACAOPARCELASNOVAS, ColumnType::Integer, 0, false},
    {INDICEAPRAZO, ColumnType::Double, 0, false},
    {INDICEAVISTA, ColumnType::Double, 0, false},
    {USARINDICEORCAMENTO, ColumnType::Char, 1, false},
    {ALIQCREDICMS, ColumnType::Double, 0, false},
    {CFOPCREDICMS, ColumnType::Varchar, 20, false},
    {CONTAMENSALIDADE, ColumnType::Varchar, 20, false},
    {ACVLRMENSALIDADE, ColumnType::Numeric, 0, false},
    {ACDIARIA, ColumnType::Double, 0, false},
};
inline constexpr const char *KeyColumns[] = {CODCONFIGURACOES};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace CONFIGURACOES

// Configuração por estação
namespace CONFESTACAOZELVORA {
inline constexpr const char *Table = "CONFESTACAOZELVORA";
inline constexpr const char *Generator = "GEN_CONFESTACAOZELVORA";
inline constexpr const char *CODCONFESTACAOZELVORA = "CODCONFESTACAOZELVORA";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *NOMEPC = "NOMEPC";
inline constexpr const char *IP = "IP";
inline constexpr const char *ONLINE = "ONLINE";
inline constexpr const char *TIPOPRODUCAO = "TIPOPRODUCAO";
inline constexpr const char *CODUSUARIO = "CODUSUARIO";
inline constexpr const char *DESKTOP = "DESKTOP";
inline constexpr const char *INICIACOMWIN = "INICIACOMWIN";
inline constexpr const char *DESLIGAPC = "DESLIGAPC";
inline constexpr Column Columns[] = {
    {CODCONFESTACAOZELVORA, ColumnType::Integer, 0, true},
    {CODFILIAL, ColumnType::Integer, 0, false},
    {NOMEPC, ColumnType::Varchar, 30, false},
    {IP, ColumnType::Varchar, 40, false},
    {ONLINE, ColumnType::Char, 1, false},
    {TIPOPRODUCAO, ColumnType::Varchar, 40, false},
    {CODUSUARIO, ColumnType::Integer, 0, false},
    {DESKTOP, ColumnType::Char, 1, false},
    {INICIACOMWIN, ColumnType::Char, 1, false},
    {DESLIGAPC, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODCONFESTACAOZELVORA};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace CONFESTACAOZELVORA

// Cargos
namespace CARGOS {
inline constexpr const char *Table = "CARGOS";
inline constexpr const char *Generator = "GEN_CARGOS";
inline constexpr const char *CODCARGO = "CODCARGO";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr Column Columns[] = {
    {CODCARGO, ColumnType::Integer, 0, true},
    {DESCRICAO, ColumnType::Varchar, 40, false},
};
inline constexpr const char *KeyColumns[] = {CODCARGO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace CARGOS

// Departamentos
namespace DEPARTAMENTOS {
inline constexpr const char *Table = "DEPARTAMENTOS";
inline constexpr const char *Generator = "GEN_DEPARTAMENTOS";
inline constexpr const char *CODDEPARTAMENTO = "CODDEPARTAMENTO";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr Column Columns[] = {
    {CODDEPARTAMENTO, ColumnType::Integer, 0, true},
    {DESCRICAO, ColumnType::Varchar, 40, false},
};
inline constexpr const char *KeyColumns[] = {CODDEPARTAMENTO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace DEPARTAMENTOS

// Funcionários
namespace FUNCIONARIOS {
inline constexpr const char *Table = "FUNCIONARIOS";
inline constexpr const char *Generator = "GEN_FUNCIONARIOS";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *CODCIDADE = "CODCIDADE";
inline constexpr const char *CODCARGOINICIAL = "CODCARGOINICIAL";
inline constexpr const char *CADCARGOATUAL = "CADCARGOATUAL";
inline constexpr const char *CODDEPARTAMENTO = "CODDEPARTAMENTO";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *DATAADMISSAO = "DATAADMISSAO";
inline constexpr const char *CTPS = "CTPS";
inline constexpr const char *RG = "RG";
inline constexpr const char *CPF = "CPF";
inline constexpr const char *ENDERECO = "ENDERECO";
inline constexpr const char *NR = "NR";
inline constexpr const char *BAIRRO = "BAIRRO";
inline constexpr const char *COMPLEMENTO = "COMPLEMENTO";
inline constexpr const char *CEP = "CEP";
inline constexpr const char *DESCONTOMAX = "DESCONTOMAX";
inline constexpr const char *COMISSAO = "COMISSAO";
inline constexpr const char *SALARIO = "SALARIO";
inline constexpr const char *STATUS = "STATUS";
inline constexpr const char *LIXEIRA = "LIXEIRA";
inline constexpr const char *TIPO = "TIPO";
inline constexpr const char *NRIDENTIFICACAO = "NRIDENTIFICACAO";
inline constexpr const char *CODTURNO = "CODTURNO";
inline constexpr const char *SEXO = "SEXO";
inline constexpr const char *SITUACAOPONTO = "SITUACAOPONTO";
inline constexpr const char *CARGAHORARIA = "CARGAHORARIA";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *TIPOCOMISSAO = "TIPOCOMISSAO";
inline constexpr const char *SERIECTPS = "SERIECTPS";
inline constexpr const char *DATANASC = "DATANASC";
inline constexpr const char *DATADEMISSAO = "DATADEMISSAO";
inline constexpr const char *PIS = "PIS";
inline constexpr const char *EMAIL = "EMAIL";
inline constexpr Column Columns[] = {
    {CODFUNCIONARIO, ColumnType::Integer, 0, true},
    {CODFILIAL, ColumnType::Integer, 0, false},
    {CODCIDADE, ColumnType::Integer, 0, false},
    {CODCARGOINICIAL, ColumnType::Integer, 0, false},
    {CADCARGOATUAL, ColumnType::Integer, 0, false},
    {CODDEPARTAMENTO, ColumnType::Integer, 0, false},
    {NOME, ColumnType::Varchar, 40, false},
    {DATAADMISSAO, ColumnType::Date, 0, false},
    {CTPS, ColumnType::Varchar, 30, false},
    {RG, ColumnType::Varchar, 15, false},
    {CPF, ColumnType::Varchar, 11, false},
    {ENDERECO, ColumnType::Varchar, 40, false},
    {NR, ColumnType::Varchar, 5, false},
    {BAIRRO, ColumnType::Varchar, 30, false},
    {COMPLEMENTO, ColumnType::Varchar, 30, false},
    {CEP, ColumnType::Varchar, 8, false},
    {DESCONTOMAX, ColumnType::Double, 0, false},
    {COMISSAO, ColumnType::Double, 0, false},
    {SALARIO, ColumnType::Double, 0, false},
    {STATUS, ColumnType::Char, 1, false},
    {LIXEIRA, ColumnType::Char, 1, false},
    {TIPO, ColumnType::Varchar, 2, false},
    {NRIDENTIFICACAO, ColumnType::Varchar, 40, false},
    {CODTURNO, ColumnType::Integer, 0, false},
    {SEXO, ColumnType::Char, 1, false},
    {SITUACAOPONTO, ColumnType::Varchar, 10, false},
    {CARGAHORARIA, ColumnType::Varchar, 10, false},
    {CODEMPRESA, ColumnType::Integer, 0, false},
    {TIPOCOMISSAO, ColumnType::Char, 1, false},
    {SERIECTPS, ColumnType::Varchar, 15, false},
    {DATANASC, ColumnType::Date, 0, false},
    {DATADEMISSAO, ColumnType::Date, 0, false},
    {PIS, ColumnType::Varchar, 100, false},
    {EMAIL, ColumnType::Varchar, 100, false},
};
inline constexpr const char *KeyColumns[] = {CODFUNCIONARIO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace FUNCIONARIOS

// Tipos de movimento financeiro
namespace TIPOMOVFUNC {
inline constexpr const char *Table = "TIPOMOVFUNC";
inline constexpr const char *Generator = "GEN_TIPOMOVFUNC";
inline constexpr const char *CODTIPOMOVFUNC = "CODTIPOMOVFUNC";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr const char *TIPO = "TIPO";
inline constexpr const char *ACRESDESC = "ACRESDESC";
inline constexpr const char *FOLHA = "FOLHA";
inline constexpr Column Columns[] = {
    {CODTIPOMOVFUNC, ColumnType::Integer, 0, true},
    {DESCRICAO, ColumnType::Varchar, 50, false},
    {TIPO, ColumnType::Char, 1, false},
    {ACRESDESC, ColumnType::Char, 1, false},
    {FOLHA, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODTIPOMOVFUNC};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace TIPOMOVFUNC

// Movimentos financeiros de funcionários
namespace MOVFUNCIONARIO {
inline constexpr const char *Table = "MOVFUNCIONARIO";
inline constexpr const char *Generator = "GEN_MOVFUNCIONARIO";
inline constexpr const char *CODMOVFUNCIONARIO = "CODMOVFUNCIONARIO";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr const char *VALOR = "VALOR";
inline constexpr const char *TIPO = "TIPO";
inline constexpr const char *DATA = "DATA";
inline constexpr const char *CODTIPOMOVFUNC = "CODTIPOMOVFUNC";
inline constexpr const char *TIPOMOV = "TIPOMOV";
inline constexpr const char *PAGO = "PAGO";
inline constexpr Column Columns[] = {
    {CODMOVFUNCIONARIO, ColumnType::Integer, 0, true},
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {DESCRICAO, ColumnType::Varchar, 40, false},
    {VALOR, ColumnType::Numeric, 0, false},
    {TIPO, ColumnType::Char, 1, false},
    {DATA, ColumnType::Date, 0, false},
    {CODTIPOMOVFUNC, ColumnType::Integer, 0, false},
    {TIPOMOV, ColumnType::Char, 1, false},
    {PAGO, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODMOVFUNCIONARIO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace MOVFUNCIONARIO

// Modelos de relatório
namespace RELATORIOS {
inline constexpr const char *Table = "RELATORIOS";
inline constexpr const char *Generator = "GEN_RELATORIOS";
inline constexpr const char *CODRELATORIO = "CODRELATORIO";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *TIPO = "TIPO";
inline constexpr Column Columns[] = {
    {CODRELATORIO, ColumnType::Integer, 0, true},
    {NOME, ColumnType::Varchar, 70, false},
    {TIPO, ColumnType::Varchar, 30, false},
};
inline constexpr const char *KeyColumns[] = {CODRELATORIO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace RELATORIOS

// Usuários
namespace USUARIOS {
inline constexpr const char *Table = "USUARIOS";
inline constexpr const char *Generator = "GEN_USUARIOS";
inline constexpr const char *CODUSUARIO = "CODUSUARIO";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *LOGIN = "LOGIN";
inline constexpr const char *SENHA = "SENHA";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *ATIVO = "ATIVO";
inline constexpr const char *PESQMOVRESTRITO = "PESQMOVRESTRITO";
inline constexpr const char *ACESSOTOTAL = "ACESSOTOTAL";
inline constexpr const char *LIBERAVENDAPORLIMITE = "LIBERAVENDAPORLIMITE";
inline constexpr const char *LIBERAVENDASEMESTOQUE = "LIBERAVENDASEMESTOQUE";
inline constexpr const char *CLIENTERESTRITO = "CLIENTERESTRITO";
inline constexpr Column Columns[] = {
    {CODUSUARIO, ColumnType::Integer, 0, true},
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {LOGIN, ColumnType::Varchar, 10, true},
    {SENHA, ColumnType::Octets, 10, false},
    {NOME, ColumnType::Varchar, 40, false},
    {CODFILIAL, ColumnType::Integer, 0, false},
    {ATIVO, ColumnType::Char, 1, false},
    {PESQMOVRESTRITO, ColumnType::Char, 1, false},
    {ACESSOTOTAL, ColumnType::Char, 1, false},
    {LIBERAVENDAPORLIMITE, ColumnType::Char, 1, false},
    {LIBERAVENDASEMESTOQUE, ColumnType::Char, 1, false},
    {CLIENTERESTRITO, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODUSUARIO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace USUARIOS

// Direitos de acesso
namespace PERMISSOES {
inline constexpr const char *Table = "PERMISSOES";
inline constexpr const char *Generator = "GEN_PERMISSOES";
inline constexpr const char *CODPERMISSAO = "CODPERMISSAO";
inline constexpr const char *CODUSUARIO = "CODUSUARIO";
inline constexpr const char *TABELA = "TABELA";
inline constexpr const char *ACAO = "ACAO";
inline constexpr const char *PERMITIDO = "PERMITIDO";
inline constexpr Column Columns[] = {
    {CODPERMISSAO, ColumnType::Integer, 0, true}, {CODUSUARIO, ColumnType::Integer, 0, true},
    {TABELA, ColumnType::Varchar, 60, true},      {ACAO, ColumnType::Varchar, 60, true},
    {PERMITIDO, ColumnType::Char, 1, true},
};
inline constexpr const char *KeyColumns[] = {CODPERMISSAO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace PERMISSOES

// Registro de logins
namespace LOGUSUARIOS {
inline constexpr const char *Table = "LOGUSUARIOS";
inline constexpr const char *Generator = "GEN_LOGUSUARIOS";
inline constexpr const char *CODLOGUSUARIO = "CODLOGUSUARIO";
inline constexpr const char *CODUSUARIO = "CODUSUARIO";
inline constexpr const char *LOGADO = "LOGADO";
inline constexpr const char *NOMEPC = "NOMEPC";
inline constexpr const char *IP = "IP";
inline constexpr const char *DATAHORA = "DATAHORA";
inline constexpr Column Columns[] = {
    {CODLOGUSUARIO, ColumnType::Integer, 0, true}, {CODUSUARIO, ColumnType::Integer, 0, true},
    {LOGADO, ColumnType::Char, 1, false},          {NOMEPC, ColumnType::Varchar, 255, false},
    {IP, ColumnType::Varchar, 45, false},          {DATAHORA, ColumnType::Timestamp, 0, true},
};
inline constexpr const char *KeyColumns[] = {CODLOGUSUARIO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace LOGUSUARIOS

// Vendas
namespace MOVIMENTO {
inline constexpr const char *Table = "MOVIMENTO";
inline constexpr const char *Generator = "GEN_MOVIMENTO";
inline constexpr const char *CODMOVIMENTO = "CODMOVIMENTO";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *CODCLIENTE = "CODCLIENTE";
inline constexpr const char *DATA = "DATA";
inline constexpr const char *VALOR = "VALOR";
inline constexpr const char *CANCELADO = "CANCELADO";
inline constexpr const char *DATAPGTO = "DATAPGTO";
inline constexpr const char *PAGO = "PAGO";
inline constexpr Column Columns[] = {
    {CODMOVIMENTO, ColumnType::Integer, 0, true}, {CODEMPRESA, ColumnType::Integer, 0, false},
    {CODFILIAL, ColumnType::Integer, 0, false},   {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {CODCLIENTE, ColumnType::Integer, 0, false},  {DATA, ColumnType::Date, 0, true},
    {VALOR, ColumnType::Numeric, 0, true},        {CANCELADO, ColumnType::Char, 1, false},
    {DATAPGTO, ColumnType::Date, 0, false},       {PAGO, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODMOVIMENTO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace MOVIMENTO

// Variáveis do sistema
namespace VARSISGLOBAL {
inline constexpr const char *Table = "VARSISGLOBAL";
inline constexpr const char *Generator = "GEN_VARSISGLOBAL";
inline constexpr const char *CODIGO = "CODIGO";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *VALOR = "VALOR";
inline constexpr Column Columns[] = {
    {CODIGO, ColumnType::Integer, 0, true},
    {NOME, ColumnType::Varchar, 40, true},
    {VALOR, ColumnType::Varchar, 100, false},
};
inline constexpr const char *KeyColumns[] = {CODIGO};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace VARSISGLOBAL

// Variáveis por empresa
namespace VARSISEMPRESA {
inline constexpr const char *Table = "VARSISEMPRESA";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *VALOR = "VALOR";
inline constexpr Column Columns[] = {
    {CODEMPRESA, ColumnType::Integer, 0, true},
    {NOME, ColumnType::Varchar, 40, true},
    {VALOR, ColumnType::Varchar, 100, false},
};
inline constexpr const char *KeyColumns[] = {CODEMPRESA, NOME};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, nullptr};
} // namespace VARSISEMPRESA

// Clientes
namespace CLIENTES {
inline constexpr const char *Table = "CLIENTES";
inline constexpr const char *Generator = "GEN_CLIENTES";
inline constexpr const char *CODCLIENTE = "CODCLIENTE";
inline constexpr const char *CODEMPRESA = "CODEMPRESA";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *TIPO = "TIPO";
inline constexpr const char *DATACADASTRO = "DATACADASTRO";
inline constexpr const char *CODSITUACAO = "CODSITUACAO";
inline constexpr const char *STATUS = "STATUS";
inline constexpr const char *LIMITE = "LIMITE";
inline constexpr const char *DIAVENCIMENTO = "DIAVENCIMENTO";
inline constexpr const char *CODRAMOATIVIDADE = "CODRAMOATIVIDADE";
inline constexpr const char *NRIDENTIFICACAO = "NRIDENTIFICACAO";
inline constexpr const char *LIXEIRA = "LIXEIRA";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *BLOQUEARPORLIMITE = "BLOQUEARPORLIMITE";
inline constexpr const char *SPC = "SPC";
inline constexpr const char *DATAATUALIZACAO = "DATAATUALIZACAO";
inline constexpr const char *OBSERVACAO = "OBSERVACAO";
inline constexpr const char *SENHA = "SENHA";
inline constexpr const char *VLRMENSALIDADE = "VLRMENSALIDADE";
inline constexpr Column Columns[] = {
    {CODCLIENTE, ColumnType::Integer, 0, true},
    {CODEMPRESA, ColumnType::Integer, 0, false},
    {NOME, ColumnType::Varchar, 70, false},
    {TIPO, ColumnType::Varchar, 1, false},
    {DATACADASTRO, ColumnType::Date, 0, false},
    {CODSITUACAO, ColumnType::Integer, 0, false},
    {STATUS, ColumnType::Char, 1, false},
    {LIMITE, ColumnType::Double, 0, false},
    {DIAVENCIMENTO, ColumnType::Integer, 0, false},
    {CODRAMOATIVIDADE, ColumnType::Integer, 0, false},
    {NRIDENTIFICACAO, ColumnType::Varchar, 30, false},
    {LIXEIRA, ColumnType::Char, 1, false},
    {CODFILIAL, ColumnType::Integer, 0, false},
    {BLOQUEARPORLIMITE, ColumnType::Char, 1, false},
    {SPC, ColumnType::Char, 1, false},
    {DATAATUALIZACAO, ColumnType::Date, 0, false},
    {OBSERVACAO, ColumnType::Varchar, 50, false},
    {SENHA, ColumnType::Varchar, 10, false},
    {VLRMENSALIDADE, ColumnType::Numeric, 0, false},
};
inline constexpr const char *KeyColumns[] = {CODCLIENTE};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
} // namespace CLIENTES

// Pessoa física do cliente
namespace CLIENTEFISICO {
inline constexpr const char *Table = "CLIENTEFISICO";
inline constexpr const char *CODCLIENTE = "CODCLIENTE";
inline constexpr const char *CPF = "CPF";
inline constexpr const char *RG = "RG";
inline constexpr const char *DATANASC = "DATANASC";
inline constexpr const char *CODCIDADENATURAL = "CODCIDADENATURAL";
inline constexpr const char *PAI = "PAI";
inline constexpr const char *MAE = "MAE";
inline constexpr const char *LOCALDETRABALHO = "LOCALDETRABALHO";
inline constexpr const char *CARGO = "CARGO";
inline constexpr const char *SALARIO = "SALARIO";
inline constexpr const char *FONETRABALHO = "FONETRABALHO";
inline constexpr const char *ESTCIVIL = "ESTCIVIL";
inline constexpr const char *CASAPROPRIA = "CASAPROPRIA";
inline constexpr const char *VALORALUGUEL = "VALORALUGUEL";
inline constexpr const char *NRBENEFICIO = "NRBENEFICIO";
inline constexpr const char *SEXO = "SEXO";
inline constexpr Column Columns[] = {
    {CODCLIENTE, ColumnType::Integer, 0, true},
    {CPF, ColumnType::Varchar, 11, false},
    {RG, ColumnType::Varchar, 15, false},
    {DATANASC, ColumnType::Date, 0, false},
    {CODCIDADENATURAL, ColumnType::Integer, 0, false},
    {PAI, ColumnType::Varchar, 50, false},
    {MAE, ColumnType::Varchar, 50, false},
    {LOCALDETRABALHO, ColumnType::Varchar, 40, false},
    {CARGO, ColumnType::Varchar, 40, false},
    {SALARIO, ColumnType::Numeric, 0, false},
    {FONETRABALHO, ColumnType::Varchar, 20, false},
    {ESTCIVIL, ColumnType::Char, 1, false},
    {CASAPROPRIA, ColumnType::Char, 1, false},
    {VALORALUGUEL, ColumnType::Double, 0, false},
    {NRBENEFICIO, ColumnType::Varchar, 40, false},
    {SEXO, ColumnType::Char, 1, false},
};
inline constexpr const char *KeyColumns[] = {CODCLIENTE};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, nullptr};
} // namespace CLIENTEFISICO

inline constexpr const TableLayout *Tables[] = {
    &UF::Layout,          &CIDADES::Layout,        &EMPRESA::Layout,
    &FILIAIS::Layout,     &CONFIGURACOES::Layout,  &CONFESTACAOZELVORA::Layout,
    &CARGOS::Layout,      &DEPARTAMENTOS::Layout,  &FUNCIONARIOS::Layout,
    &TIPOMOVFUNC::Layout, &MOVFUNCIONARIO::Layout, &RELATORIOS::Layout,
    &USUARIOS::Layout,    &PERMISSOES::Layout,     &LOGUSUARIOS::Layout,
    &MOVIMENTO::Layout,   &VARSISGLOBAL::Layout,   &VARSISEMPRESA::Layout,
    &CLIENTES::Layout,    &CLIENTEFISICO::Layout,
};

// Functions used by the procedures (the formulas of database/README.md).
inline constexpr const char *FNVALORMOVFUNC = "FNVALORMOVFUNC";
inline constexpr const char *FNVALORCOMISSAO = "FNVALORCOMISSAO";

// Raised by SPMOVSALARIOFUNC for a month or year it cannot take.
inline constexpr const char *E_PERIODOINVALIDO = "E_PERIODOINVALIDO";

// Procedures -----------------------------------------------------------------------------

namespace SPLOGAUSURIO {
inline constexpr const char *Name = "SPLOGAUSURIO";
inline constexpr const char *CODUSUARIO = "CODUSUARIO";
inline constexpr const char *LOGADO = "LOGADO";
inline constexpr const char *NOMEPC = "NOMEPC";
inline constexpr const char *IP = "IP";
inline constexpr Column Params[] = {
    {CODUSUARIO, ColumnType::Integer, 0, false},
    {LOGADO, ColumnType::Char, 1, false},
    {NOMEPC, ColumnType::Varchar, 255, false},
    {IP, ColumnType::Varchar, 45, false},
};
inline constexpr std::span<const Column> Results{};
inline constexpr ProcedureLayout Layout{Name, Params, Results, false};
} // namespace SPLOGAUSURIO

namespace SPUSUARIOLOGADO {
inline constexpr const char *Name = "SPUSUARIOLOGADO";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *CODUSUARIO = "CODUSUARIO";
inline constexpr const char *LOGIN = "LOGIN";
inline constexpr const char *SENHA = "SENHA";
inline constexpr const char *NRIDENTIFICACAO = "NRIDENTIFICACAO";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *PESQMOVRESTRITO = "PESQMOVRESTRITO";
inline constexpr const char *ACESSOTOTAL = "ACESSOTOTAL";
inline constexpr const char *LIBERAVENDAPORLIMITE = "LIBERAVENDAPORLIMITE";
inline constexpr const char *LIBERAVENDASEMESTOQUE = "LIBERAVENDASEMESTOQUE";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *CLIENTERESTRITO = "CLIENTERESTRITO";
inline constexpr std::span<const Column> Params{};
inline constexpr Column Results[] = {
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {CODUSUARIO, ColumnType::Integer, 0, false},
    {LOGIN, ColumnType::Varchar, 10, false},
    {SENHA, ColumnType::Octets, 10, false},
    {NRIDENTIFICACAO, ColumnType::Varchar, 40, false},
    {CODFILIAL, ColumnType::Integer, 0, false},
    {PESQMOVRESTRITO, ColumnType::Char, 1, false},
    {ACESSOTOTAL, ColumnType::Char, 1, false},
    {LIBERAVENDAPORLIMITE, ColumnType::Char, 1, false},
    {LIBERAVENDASEMESTOQUE, ColumnType::Char, 1, false},
    {NOME, ColumnType::Varchar, 40, false},
    {CLIENTERESTRITO, ColumnType::Char, 1, false},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPUSUARIOLOGADO

namespace SPVERIFICAACESSO {
inline constexpr const char *Name = "SPVERIFICAACESSO";
inline constexpr const char *USUARIO = "USUARIO";
inline constexpr const char *TABELA = "TABELA";
inline constexpr const char *ACAO = "ACAO";
inline constexpr const char *PERMITIDO = "PERMITIDO";
inline constexpr Column Params[] = {
    {USUARIO, ColumnType::Integer, 0, false},
    {TABELA, ColumnType::Varchar, 100, false},
    {ACAO, ColumnType::Varchar, 100, false},
};
inline constexpr Column Results[] = {
    {PERMITIDO, ColumnType::Char, 1, false},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPVERIFICAACESSO

namespace SPACRESDESCFUNC {
inline constexpr const char *Name = "SPACRESDESCFUNC";
inline constexpr const char *DATAI = "DATAI";
inline constexpr const char *DATAF = "DATAF";
inline constexpr const char *CODFUNC = "CODFUNC";
inline constexpr const char *CODMOVFUNCIONARIO = "CODMOVFUNCIONARIO";
inline constexpr const char *CODTIPOMOVFUNC = "CODTIPOMOVFUNC";
inline constexpr const char *DATA = "DATA";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr const char *PAGO = "PAGO";
inline constexpr const char *TIPO = "TIPO";
inline constexpr const char *TIPOMOV = "TIPOMOV";
inline constexpr const char *VALOR = "VALOR";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *FUNCIONARIO = "FUNCIONARIO";
inline constexpr const char *DESCTIPOMOV = "DESCTIPOMOV";
inline constexpr const char *FOLHA = "FOLHA";
inline constexpr const char *VALORCALCULADO = "VALORCALCULADO";
inline constexpr Column Params[] = {
    {DATAI, ColumnType::Date, 0, false},
    {DATAF, ColumnType::Date, 0, false},
    {CODFUNC, ColumnType::Integer, 0, false}, // optional (NULL: every employee)
};
inline constexpr Column Results[] = {
    {CODMOVFUNCIONARIO, ColumnType::Integer, 0, false},
    {CODTIPOMOVFUNC, ColumnType::Integer, 0, false},
    {DATA, ColumnType::Date, 0, false},
    {DESCRICAO, ColumnType::Varchar, 40, false},
    {PAGO, ColumnType::Char, 1, false},
    {TIPO, ColumnType::Char, 1, false},
    {TIPOMOV, ColumnType::Char, 1, false},
    {VALOR, ColumnType::Double, 0, false},
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {FUNCIONARIO, ColumnType::Varchar, 40, false},
    {DESCTIPOMOV, ColumnType::Varchar, 50, false},
    {FOLHA, ColumnType::Char, 1, false},
    {VALORCALCULADO, ColumnType::Double, 0, false},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPACRESDESCFUNC

namespace SPCOMISSAOMOV {
inline constexpr const char *Name = "SPCOMISSAOMOV";
inline constexpr const char *DATAI = "DATAI";
inline constexpr const char *DATAF = "DATAF";
inline constexpr const char *CODFUNC = "CODFUNC";
inline constexpr const char *CODMOVIMENTO = "CODMOVIMENTO";
inline constexpr const char *DATA = "DATA";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *NOMEFUNCIONARIO = "NOMEFUNCIONARIO";
inline constexpr const char *VALORMOVIMENTO = "VALORMOVIMENTO";
inline constexpr const char *COMISSAO = "COMISSAO";
inline constexpr const char *TIPOCOMISSAO = "TIPOCOMISSAO";
inline constexpr const char *DATAPGTO = "DATAPGTO";
inline constexpr const char *PAGO = "PAGO";
inline constexpr const char *VALORCOMISSAO = "VALORCOMISSAO";
inline constexpr Column Params[] = {
    {DATAI, ColumnType::Date, 0, false},
    {DATAF, ColumnType::Date, 0, false},
    {CODFUNC, ColumnType::Integer, 0, false}, // optional (NULL: every employee)
};
inline constexpr Column Results[] = {
    {CODMOVIMENTO, ColumnType::Integer, 0, false},
    {DATA, ColumnType::Date, 0, false},
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {NOMEFUNCIONARIO, ColumnType::Varchar, 40, false},
    {VALORMOVIMENTO, ColumnType::Double, 0, false},
    {COMISSAO, ColumnType::Double, 0, false},
    {TIPOCOMISSAO, ColumnType::Char, 1, false},
    {DATAPGTO, ColumnType::Date, 0, false},
    {PAGO, ColumnType::Char, 1, false},
    {VALORCOMISSAO, ColumnType::Double, 0, false},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPCOMISSAOMOV

namespace SPTOTALMOVFUNC {
inline constexpr const char *Name = "SPTOTALMOVFUNC";
inline constexpr const char *DATAI = "DATAI";
inline constexpr const char *DATAF = "DATAF";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *SALARIO = "SALARIO";
inline constexpr const char *TOTALCOMISSAO = "TOTALCOMISSAO";
inline constexpr const char *TOTALACRESCIMO = "TOTALACRESCIMO";
inline constexpr const char *TOTALDESCONTO = "TOTALDESCONTO";
inline constexpr const char *TOTALSALARIO = "TOTALSALARIO";
inline constexpr Column Params[] = {
    {DATAI, ColumnType::Date, 0, false},
    {DATAF, ColumnType::Date, 0, false},
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
};
inline constexpr Column Results[] = {
    {SALARIO, ColumnType::Double, 0, false},        {TOTALCOMISSAO, ColumnType::Double, 0, false},
    {TOTALACRESCIMO, ColumnType::Double, 0, false}, {TOTALDESCONTO, ColumnType::Double, 0, false},
    {TOTALSALARIO, ColumnType::Double, 0, false},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPTOTALMOVFUNC

namespace SPMOVSALARIOFUNC {
inline constexpr const char *Name = "SPMOVSALARIOFUNC";
inline constexpr const char *MES = "MES";
inline constexpr const char *ANO = "ANO";
inline constexpr const char *CODFUNCIONARIO = "CODFUNCIONARIO";
inline constexpr const char *NOME = "NOME";
inline constexpr const char *CPF = "CPF";
inline constexpr const char *RG = "RG";
inline constexpr const char *CTPS = "CTPS";
inline constexpr const char *SERIECTPS = "SERIECTPS";
inline constexpr const char *PIS = "PIS";
inline constexpr const char *DATAADMISSAO = "DATAADMISSAO";
inline constexpr const char *CARGO = "CARGO";
inline constexpr const char *DEPARTAMENTO = "DEPARTAMENTO";
inline constexpr const char *CODFILIAL = "CODFILIAL";
inline constexpr const char *FILIAL = "FILIAL";
inline constexpr const char *EMPRESA = "EMPRESA";
inline constexpr const char *CNPJ = "CNPJ";
inline constexpr const char *SALARIO = "SALARIO";
inline constexpr const char *TOTALACRESCIMO = "TOTALACRESCIMO";
inline constexpr const char *TOTALDESCONTO = "TOTALDESCONTO";
inline constexpr const char *TOTALCOMISSAO = "TOTALCOMISSAO";
inline constexpr const char *TOTALVENCIMENTOS = "TOTALVENCIMENTOS";
inline constexpr const char *TOTALSALARIO = "TOTALSALARIO";
inline constexpr const char *MESREF = "MESREF";
inline constexpr const char *ANOREF = "ANOREF";
inline constexpr const char *REFERENCIA = "REFERENCIA";
inline constexpr const char *DATAI = "DATAI";
inline constexpr const char *DATAF = "DATAF";
inline constexpr Column Params[] = {
    {MES, ColumnType::Varchar, 10, false},
    {ANO, ColumnType::Varchar, 10, false},
};
inline constexpr Column Results[] = {
    {CODFUNCIONARIO, ColumnType::Integer, 0, false},
    {NOME, ColumnType::Varchar, 40, false},
    {CPF, ColumnType::Varchar, 11, false},
    {RG, ColumnType::Varchar, 15, false},
    {CTPS, ColumnType::Varchar, 30, false},
    {SERIECTPS, ColumnType::Varchar, 15, false},
    {PIS, ColumnType::Varchar, 100, false},
    {DATAADMISSAO, ColumnType::Date, 0, false},
    {CARGO, ColumnType::Varchar, 40, false},
    {DEPARTAMENTO, ColumnType::Varchar, 40, false},
    {CODFILIAL, ColumnType::Integer, 0, false},
    {FILIAL, ColumnType::Varchar, 40, false},
    {EMPRESA, ColumnType::Varchar, 40, false},
    {CNPJ, ColumnType::Varchar, 20, false},
    {SALARIO, ColumnType::Double, 0, false},
    {TOTALACRESCIMO, ColumnType::Double, 0, false},
    {TOTALDESCONTO, ColumnType::Double, 0, false},
    {TOTALCOMISSAO, ColumnType::Double, 0, false},
    {TOTALVENCIMENTOS, ColumnType::Double, 0, false},
    {TOTALSALARIO, ColumnType::Double, 0, false},
    {MESREF, ColumnType::Varchar, 2, false},
    {ANOREF, ColumnType::Varchar, 4, false},
    {REFERENCIA, ColumnType::Varchar, 7, false},
    {DATAI, ColumnType::Date, 0, false},
    {DATAF, ColumnType::Date, 0, false},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPMOVSALARIOFUNC

inline constexpr const ProcedureLayout *Procedures[] = {
    &SPLOGAUSURIO::Layout,     &SPUSUARIOLOGADO::Layout, &SPVERIFICAACESSO::Layout,
    &SPACRESDESCFUNC::Layout,  &SPCOMISSAOMOV::Layout,   &SPTOTALMOVFUNC::Layout,
    &SPMOVSALARIOFUNC::Layout,
};

// Values that the screens and the procedures agree on.
namespace values {
inline constexpr const char *Ativo = "A"; // FUNCIONARIOS.STATUS
inline constexpr const char *Inativo = "I";
inline constexpr const char *Acrescimo = "A"; // TIPO / ACRESDESC
inline constexpr const char *Desconto = "D";
inline constexpr const char *Percentual = "%"; // TIPO of TIPOMOVFUNC, TIPOMOV, TIPOCOMISSAO
inline constexpr const char *Valor = "$";
inline constexpr const char *Sim = "S"; // PAGO, FOLHA, PERMITIDO
inline constexpr const char *Nao = "N";
// The hand-over rows for crivex.
inline constexpr const char *PrefixoEmpresaEstacao = "EMPRESA-"; // VARSISGLOBAL.NOME + adapter
inline constexpr const char *ClienteScpc = "SCPCCLIENTE";        // VARSISEMPRESA.NOME
// Report types (RELATORIOS.TIPO).
inline constexpr const char *RelFolha = "FRelFolha";
inline constexpr const char *RelVales = "FRelVales";
inline constexpr const char *RelPagamentos = "FRelPamentos";
inline constexpr const char *RelReciboSalario = "FRelMovFuncSalaraio_1";
} // namespace values

} // namespace zelvora::schema
