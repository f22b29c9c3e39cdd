#pragma once
// Names and record layouts of the Zelvora database: every table, column, generator and
// procedure that remivo and crivex use, with the types and sizes the database gives them:
// the programs declare their datasets' fields and write their update statements from these.
// database/sql/*.sql creates exactly this (a test compares a new database with it).
//
//   zelvora::schema::FUNCIONARIOS::Table          "FUNCIONARIOS"
//   zelvora::schema::FUNCIONARIOS::NOME           "NOME"
//   zelvora::schema::FUNCIONARIOS::Generator      "GEN_FUNCIONARIOS"
//   zelvora::schema::FUNCIONARIOS::Columns        {name, type, size, scale, required}...
//   zelvora::schema::FUNCIONARIOS::Layout         columns, key and generator
//   zelvora::schema::SPTOTALMOVFUNC::Results      result columns in order
//   zelvora::schema::Tables / Procedures          every layout

#include "platform/db/TableLayout.h"

namespace zelvora::schema {

using zdb::CharacterSet;
using zdb::ColumnLayout;
using zdb::FieldType;
using zdb::ProcedureLayout;
using zdb::TableLayout;

// The largest amount, either sign, that a money value (salary, commission, maximum
// discount, movement value) may hold for the procedures to compute with it: 999.999.999,99.
// They compute in double precision and round to cents with ROUND(x, 2), which the server does
// on a 64-bit integer of cents: beyond 92.233.720.368.547.758,07 every figure that meets the
// value fails ("numeric value is out of range"), and with it the month of every employee. A
// movement of kind "%" multiplies the salary by its value / 100: with both below 10^9 the
// product stays below 10^16, leaving room for the month's sums, and 11 significant digits keep
// every cent exact in double precision and within numeric(18,2).
inline constexpr double MaxMoneyAmount = 999999999.99;

// The largest total, either sign, that the procedures' figures hold to the cent: double
// precision keeps every cent exact below 2^53 cents (90.071.992.547.409,92; this is the round
// figure below it), and their ROUND(x, 2) fails or wraps far beyond it. A total past it (data
// written before MaxMoneyAmount and the 100 % rule, or by another program) is no figure to
// show or print.
inline constexpr double MaxComputedAmount = 90000000000000.00;

// Tables ---------------------------------------------------------------------------------

// Estados
namespace UF {
inline constexpr const char *Table = "UF";
inline constexpr const char *Generator = "GEN_UF";
inline constexpr const char *CODUF = "CODUF";
inline constexpr const char *SIGLA = "SIGLA";
inline constexpr const char *DESCRICAO = "DESCRICAO";
inline constexpr ColumnLayout Columns[] = {
    {CODUF, FieldType::Integer, 0, 0, true},
    {SIGLA, FieldType::String, 2},
    {DESCRICAO, FieldType::String, 30},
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
inline constexpr ColumnLayout Columns[] = {
    {CODCIDADE, FieldType::Integer, 0, 0, true}, {CODUF, FieldType::Integer},
    {DESCRICAO, FieldType::String, 30},          {STATUS, FieldType::FixedChar, 1},
    {LIXEIRA, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODEMPRESA, FieldType::Integer, 0, 0, true},
    {CODCIDADE, FieldType::Integer, 0, 0, true},
    {NOMEFANTASIA, FieldType::String, 40},
    {RAZAOSOCIAL, FieldType::String, 40},
    {CNPJ, FieldType::String, 20},
    {IE, FieldType::String, 20},
    {LOGOTIPO, FieldType::Blob},
    {ENDERECO, FieldType::String, 40},
    {NUMERO, FieldType::String, 5},
    {COMPLEMENTO, FieldType::String, 20},
    {BAIRRO, FieldType::String, 30},
    {CEP, FieldType::FixedChar, 8},
    {FONE, FieldType::String, 15},
    {FAX, FieldType::String, 10},
    {CONTATO, FieldType::String, 30},
    {CONVENIO, FieldType::FixedChar, 1},
    {EMAIL, FieldType::String, 70},
};
inline constexpr const char *KeyColumns[] = {CODEMPRESA};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
// What remivo declares: every column but CONVENIO and EMAIL, which crivex alone reads.
inline constexpr TableLayout PayrollLayout = Layout.Through(CONTATO);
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
inline constexpr ColumnLayout Columns[] = {
    {CODFILIAL, FieldType::Integer, 0, 0, true},
    {CODEMPRESA, FieldType::Integer},
    {NOME, FieldType::String, 40},
    {VARIACAODEPRECO, FieldType::Double},
    {TIPOVARIACAO, FieldType::FixedChar, 1},
    {CONTATO, FieldType::String, 50},
    {ENDERECO, FieldType::String, 50},
    {NR, FieldType::String, 10},
    {BAIRRO, FieldType::String, 30},
    {CODCIDADE, FieldType::Integer},
    {CEP, FieldType::FixedChar, 8},
    {CNPJ, FieldType::String, 14},
    {FRETE, FieldType::Double},
    {TIPOFRETE, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODCONFIGURACOES, FieldType::Integer, 0, 0, true},
    {SEQUENCIAL, FieldType::String, 20},
    {PROPRIETARIO, FieldType::String, 50},
    {CODMOEDA, FieldType::Integer},
    {VALIDARCPF, FieldType::FixedChar, 1},
    {VALIDARCNPJ, FieldType::FixedChar, 1},
    {ECF, FieldType::FixedChar, 1},
    {TIPOECF, FieldType::String, 40},
    {TIPOJUROS, FieldType::FixedChar, 1},
    {CODENDNOTA, FieldType::Integer},
    {CUSTOMEDIOCOMPRA, FieldType::Integer},
    {TIPOJUROSCUSTO, FieldType::FixedChar, 1},
    {CASASDECIMAISQTD, FieldType::Integer},
    {CASASDECIMAISCOMPRA, FieldType::Integer},
    {CASASDECIMAISVENDA, FieldType::Integer},
    {MENSAGEM1, FieldType::String, 40},
    {MENSAGEM2, FieldType::String, 40},
    {MENSAGEM3, FieldType::String, 40},
    {MENSAGEM4, FieldType::String, 40},
    {MENSAGEM5, FieldType::String, 40},
    {JUROSPORATRAZO, FieldType::Double},
    {TIPPOJUROSPORATRAZO, FieldType::FixedChar, 1},
    {CARENCIAJUROSPORATRAZO, FieldType::Integer},
    {ATUCOMPRAAUTO, FieldType::FixedChar, 1},
    {FILIALPADRAO, FieldType::Integer},
    {CONTAVENDARAPIDA, FieldType::String, 20},
    {VRATUESTOQUEAUTO, FieldType::FixedChar, 1},
    {CODPROD40COL, FieldType::FixedChar, 1},
    {COLUNAS40COL, FieldType::Integer},
    {ACRESCIMOVENDAPRAZO, FieldType::Double},
    {CONTAVENDA, FieldType::String, 20},
    {CONTACOMPRA, FieldType::String, 20},
    {TI, FieldType::String, 2},
    {TEVALOR, FieldType::Numeric, 18, 2},
    {TECODTIPODESPESA, FieldType::Integer},
    {VPCODTIPODESPESA, FieldType::Integer},
    {CFOPECF, FieldType::Integer},
    {VRPLANOPGTOAVISTA, FieldType::Integer},
    {VRPLANOPGTOAPRAZO, FieldType::SmallInt},
    {BLOQCLIPORLIMITE, FieldType::FixedChar, 1},
    {VRPLANOPGTOCARTAO, FieldType::Integer},
    {VRPLANOPGTOCHEQUE, FieldType::Integer},
    {VRPESQAUTO, FieldType::FixedChar, 1},
    {VRCLIENTEOBRIGATORIO, FieldType::FixedChar, 1},
    {TIPOPRODUCAO, FieldType::String, 40},
    {CONTAORCAMENTO, FieldType::String, 20},
    {CONTALOCACAO, FieldType::String, 20},
    {CONTAPGTOCOMISSAO, FieldType::String, 20},
    {CONTADESPESA, FieldType::String, 20},
    {CONTARECEITA, FieldType::String, 20},
    {CFOPCOMPRA, FieldType::Integer},
    {CFOPVENDA, FieldType::Integer},
    {DUPLICATA40COLENDCLI, FieldType::FixedChar, 1},
    {DUPLICATA40COLFONECLI, FieldType::FixedChar, 1},
    {DUPLICATA40COLCOLUNAS, FieldType::Integer},
    {DUPLICATA40COLCORTAPAPEL, FieldType::FixedChar, 1},
    {DUPLICATA40COLPULARLINHAS, FieldType::Integer},
    {JUROSSOBRE, FieldType::FixedChar, 1},
    {FINALIZARVENDASEMPGTO, FieldType::FixedChar, 1},
    {DUPLICATA40COLTITULO, FieldType::String, 40},
    {VENDESEMESTOQUE, FieldType::FixedChar, 1},
    {LIBERARVENDAPORSENHA, FieldType::FixedChar, 1},
    {CODACUMULADORVENDA, FieldType::Integer},
    {CODACUMULADORCOMPRA, FieldType::Integer},
    {CODESPECIEVENDA, FieldType::Integer},
    {CODESPECIECOMPRA, FieldType::Integer},
    {COMPILACAO, FieldType::String, 50},
    {TIPOCADCLIENTE, FieldType::String, 30},
    {LIMITANOTAPORITENS, FieldType::FixedChar, 1},
    {LIMITEITENSPORNOTA, FieldType::Integer},
    {CONTADVE, FieldType::String, 20},
    {CONTADVS, FieldType::String, 20},
    {CODEMPRESA, FieldType::Integer},
    {CODSITUACAOPARCELASNOVAS, FieldType::Integer},
    {INDICEAPRAZO, FieldType::Double},
    {INDICEAVISTA, FieldType::Double},
    {USARINDICEORCAMENTO, FieldType::FixedChar, 1},
    {ALIQCREDICMS, FieldType::Double},
    {CFOPCREDICMS, FieldType::String, 20},
    {CONTAMENSALIDADE, FieldType::String, 20},
    {ACVLRMENSALIDADE, FieldType::Numeric, 18, 2},
    {ACDIARIA, FieldType::Double},
};
inline constexpr const char *KeyColumns[] = {CODCONFIGURACOES};
inline constexpr TableLayout Layout{Table, Columns, KeyColumns, Generator};
// What remivo declares: the columns up to BLOQCLIPORLIMITE; the rest are crivex's.
inline constexpr TableLayout PayrollLayout = Layout.Through(BLOQCLIPORLIMITE);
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
inline constexpr ColumnLayout Columns[] = {
    {CODCONFESTACAOZELVORA, FieldType::Integer, 0, 0, true},
    {CODFILIAL, FieldType::Integer},
    {NOMEPC, FieldType::String, 30},
    {IP, FieldType::String, 40},
    {ONLINE, FieldType::FixedChar, 1},
    {TIPOPRODUCAO, FieldType::String, 40},
    {CODUSUARIO, FieldType::Integer},
    {DESKTOP, FieldType::FixedChar, 1},
    {INICIACOMWIN, FieldType::FixedChar, 1},
    {DESLIGAPC, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODCARGO, FieldType::Integer, 0, 0, true},
    {DESCRICAO, FieldType::String, 40},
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
inline constexpr ColumnLayout Columns[] = {
    {CODDEPARTAMENTO, FieldType::Integer, 0, 0, true},
    {DESCRICAO, FieldType::String, 40},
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
inline constexpr ColumnLayout Columns[] = {
    {CODFUNCIONARIO, FieldType::Integer, 0, 0, true},
    {CODFILIAL, FieldType::Integer},
    {CODCIDADE, FieldType::Integer},
    {CODCARGOINICIAL, FieldType::Integer},
    {CADCARGOATUAL, FieldType::Integer},
    {CODDEPARTAMENTO, FieldType::Integer},
    {NOME, FieldType::String, 40},
    {DATAADMISSAO, FieldType::Date},
    {CTPS, FieldType::String, 30},
    {RG, FieldType::String, 15},
    {CPF, FieldType::String, 11},
    {ENDERECO, FieldType::String, 40},
    {NR, FieldType::String, 5},
    {BAIRRO, FieldType::String, 30},
    {COMPLEMENTO, FieldType::String, 30},
    {CEP, FieldType::String, 8},
    {DESCONTOMAX, FieldType::Double},
    {COMISSAO, FieldType::Double},
    {SALARIO, FieldType::Double},
    {STATUS, FieldType::FixedChar, 1},
    {LIXEIRA, FieldType::FixedChar, 1},
    {TIPO, FieldType::String, 2},
    {NRIDENTIFICACAO, FieldType::String, 40},
    {CODTURNO, FieldType::Integer},
    {SEXO, FieldType::FixedChar, 1},
    {SITUACAOPONTO, FieldType::String, 10},
    {CARGAHORARIA, FieldType::String, 10},
    {CODEMPRESA, FieldType::Integer},
    {TIPOCOMISSAO, FieldType::FixedChar, 1},
    {SERIECTPS, FieldType::String, 15},
    {DATANASC, FieldType::Date},
    {DATADEMISSAO, FieldType::Date},
    {PIS, FieldType::String, 100},
    {EMAIL, FieldType::String, 100},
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
inline constexpr ColumnLayout Columns[] = {
    {CODTIPOMOVFUNC, FieldType::Integer, 0, 0, true},
    {DESCRICAO, FieldType::String, 50},
    {TIPO, FieldType::FixedChar, 1},
    {ACRESDESC, FieldType::FixedChar, 1},
    {FOLHA, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODMOVFUNCIONARIO, FieldType::Integer, 0, 0, true},
    {CODFUNCIONARIO, FieldType::Integer},
    {DESCRICAO, FieldType::String, 40},
    {VALOR, FieldType::Numeric, 18, 2},
    {TIPO, FieldType::FixedChar, 1},
    {DATA, FieldType::Date},
    {CODTIPOMOVFUNC, FieldType::Integer},
    {TIPOMOV, FieldType::FixedChar, 1},
    {PAGO, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODRELATORIO, FieldType::Integer, 0, 0, true},
    {NOME, FieldType::String, 70},
    {TIPO, FieldType::String, 30},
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
inline constexpr ColumnLayout Columns[] = {
    {CODUSUARIO, FieldType::Integer, 0, 0, true},
    {CODFUNCIONARIO, FieldType::Integer},
    {LOGIN, FieldType::String, 10, 0, true},
    {SENHA, FieldType::String, 10, 0, false, CharacterSet::Octets},
    {NOME, FieldType::String, 40},
    {CODFILIAL, FieldType::Integer},
    {ATIVO, FieldType::FixedChar, 1},
    {PESQMOVRESTRITO, FieldType::FixedChar, 1},
    {ACESSOTOTAL, FieldType::FixedChar, 1},
    {LIBERAVENDAPORLIMITE, FieldType::FixedChar, 1},
    {LIBERAVENDASEMESTOQUE, FieldType::FixedChar, 1},
    {CLIENTERESTRITO, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODPERMISSAO, FieldType::Integer, 0, 0, true}, {CODUSUARIO, FieldType::Integer, 0, 0, true},
    {TABELA, FieldType::String, 60, 0, true},       {ACAO, FieldType::String, 60, 0, true},
    {PERMITIDO, FieldType::FixedChar, 1, 0, true},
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
inline constexpr ColumnLayout Columns[] = {
    {CODLOGUSUARIO, FieldType::Integer, 0, 0, true},
    {CODUSUARIO, FieldType::Integer, 0, 0, true},
    {LOGADO, FieldType::FixedChar, 1},
    {NOMEPC, FieldType::String, 255},
    {IP, FieldType::String, 45},
    {DATAHORA, FieldType::DateTime, 0, 0, true},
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
inline constexpr ColumnLayout Columns[] = {
    {CODMOVIMENTO, FieldType::Integer, 0, 0, true},
    {CODEMPRESA, FieldType::Integer},
    {CODFILIAL, FieldType::Integer},
    {CODFUNCIONARIO, FieldType::Integer},
    {CODCLIENTE, FieldType::Integer},
    {DATA, FieldType::Date, 0, 0, true},
    {VALOR, FieldType::Numeric, 18, 2, true},
    {CANCELADO, FieldType::FixedChar, 1},
    {DATAPGTO, FieldType::Date},
    {PAGO, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Columns[] = {
    {CODIGO, FieldType::Integer, 0, 0, true},
    {NOME, FieldType::String, 40, 0, true},
    {VALOR, FieldType::String, 100},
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
inline constexpr ColumnLayout Columns[] = {
    {CODEMPRESA, FieldType::Integer, 0, 0, true},
    {NOME, FieldType::String, 40, 0, true},
    {VALOR, FieldType::String, 100},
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
inline constexpr ColumnLayout Columns[] = {
    {CODCLIENTE, FieldType::Integer, 0, 0, true},
    {CODEMPRESA, FieldType::Integer},
    {NOME, FieldType::String, 70},
    {TIPO, FieldType::String, 1},
    {DATACADASTRO, FieldType::Date},
    {CODSITUACAO, FieldType::Integer},
    {STATUS, FieldType::FixedChar, 1},
    {LIMITE, FieldType::Double},
    {DIAVENCIMENTO, FieldType::Integer},
    {CODRAMOATIVIDADE, FieldType::Integer},
    {NRIDENTIFICACAO, FieldType::String, 30},
    {LIXEIRA, FieldType::FixedChar, 1},
    {CODFILIAL, FieldType::Integer},
    {BLOQUEARPORLIMITE, FieldType::FixedChar, 1},
    {SPC, FieldType::FixedChar, 1},
    {DATAATUALIZACAO, FieldType::Date},
    {OBSERVACAO, FieldType::String, 50},
    {SENHA, FieldType::String, 10},
    {VLRMENSALIDADE, FieldType::Numeric, 18, 2},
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
inline constexpr ColumnLayout Columns[] = {
    {CODCLIENTE, FieldType::Integer, 0, 0, true},
    {CPF, FieldType::String, 11},
    {RG, FieldType::String, 15},
    {DATANASC, FieldType::Date},
    {CODCIDADENATURAL, FieldType::Integer},
    {PAI, FieldType::String, 50},
    {MAE, FieldType::String, 50},
    {LOCALDETRABALHO, FieldType::String, 40},
    {CARGO, FieldType::String, 40},
    {SALARIO, FieldType::Numeric, 18, 2},
    {FONETRABALHO, FieldType::String, 20},
    {ESTCIVIL, FieldType::FixedChar, 1},
    {CASAPROPRIA, FieldType::FixedChar, 1},
    {VALORALUGUEL, FieldType::Double},
    {NRBENEFICIO, FieldType::String, 40},
    {SEXO, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Params[] = {
    {CODUSUARIO, FieldType::Integer},
    {LOGADO, FieldType::FixedChar, 1},
    {NOMEPC, FieldType::String, 255},
    {IP, FieldType::String, 45},
};
inline constexpr std::span<const ColumnLayout> Results{};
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
inline constexpr std::span<const ColumnLayout> Params{};
inline constexpr ColumnLayout Results[] = {
    {CODFUNCIONARIO, FieldType::Integer},
    {CODUSUARIO, FieldType::Integer, 0, 0, true}, // never empty
    {LOGIN, FieldType::String, 10},
    // Raw bytes on the server (the shifted form can hold any byte); read as text decoded
    // byte for byte, as the login compares it with the typed password in the same form.
    {SENHA, FieldType::String, 10, 0, false, CharacterSet::Octets},
    {NRIDENTIFICACAO, FieldType::String, 40},
    {CODFILIAL, FieldType::Integer},
    {PESQMOVRESTRITO, FieldType::FixedChar, 1},
    {ACESSOTOTAL, FieldType::FixedChar, 1},
    {LIBERAVENDAPORLIMITE, FieldType::FixedChar, 1},
    {LIBERAVENDASEMESTOQUE, FieldType::FixedChar, 1},
    {NOME, FieldType::String, 40},
    {CLIENTERESTRITO, FieldType::FixedChar, 1},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
} // namespace SPUSUARIOLOGADO

namespace SPVERIFICAACESSO {
inline constexpr const char *Name = "SPVERIFICAACESSO";
inline constexpr const char *USUARIO = "USUARIO";
inline constexpr const char *TABELA = "TABELA";
inline constexpr const char *ACAO = "ACAO";
inline constexpr const char *PERMITIDO = "PERMITIDO";
inline constexpr ColumnLayout Params[] = {
    {USUARIO, FieldType::Integer},
    {TABELA, FieldType::String, 100},
    {ACAO, FieldType::String, 100},
};
inline constexpr ColumnLayout Results[] = {
    {PERMITIDO, FieldType::FixedChar, 1},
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
inline constexpr ColumnLayout Params[] = {
    {DATAI, FieldType::Date},
    {DATAF, FieldType::Date},
    {CODFUNC, FieldType::Integer}, // optional (NULL: every employee)
};
inline constexpr ColumnLayout Results[] = {
    {CODMOVFUNCIONARIO, FieldType::Integer},
    {CODTIPOMOVFUNC, FieldType::Integer},
    {DATA, FieldType::Date},
    {DESCRICAO, FieldType::String, 40},
    {PAGO, FieldType::FixedChar, 1},
    {TIPO, FieldType::FixedChar, 1},
    {TIPOMOV, FieldType::FixedChar, 1},
    {VALOR, FieldType::Double},
    {CODFUNCIONARIO, FieldType::Integer},
    {FUNCIONARIO, FieldType::String, 40},
    {DESCTIPOMOV, FieldType::String, 50},
    {FOLHA, FieldType::FixedChar, 1},
    {VALORCALCULADO, FieldType::Double},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
// The procedure as the suite's own database has it (sql/procedures_contract.sql), whose
// results remivo declares: no CODFUNC, no VALORCALCULADO.
inline constexpr ProcedureLayout ContractLayout{Name, zdb::ColumnsThrough(Params, DATAF),
                                                zdb::ColumnsThrough(Results, FOLHA), true};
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
inline constexpr ColumnLayout Params[] = {
    {DATAI, FieldType::Date},
    {DATAF, FieldType::Date},
    {CODFUNC, FieldType::Integer}, // optional (NULL: every employee)
};
inline constexpr ColumnLayout Results[] = {
    {CODMOVIMENTO, FieldType::Integer},      {DATA, FieldType::Date},
    {CODFUNCIONARIO, FieldType::Integer},    {NOMEFUNCIONARIO, FieldType::String, 40},
    {VALORMOVIMENTO, FieldType::Double},     {COMISSAO, FieldType::Double},
    {TIPOCOMISSAO, FieldType::FixedChar, 1}, {DATAPGTO, FieldType::Date},
    {PAGO, FieldType::FixedChar, 1},         {VALORCOMISSAO, FieldType::Double},
};
inline constexpr ProcedureLayout Layout{Name, Params, Results, true};
// As the suite's own database has it (sql/procedures_contract.sql): no CODFUNC.
inline constexpr ProcedureLayout ContractLayout{Name, zdb::ColumnsThrough(Params, DATAF), Results,
                                                true};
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
inline constexpr ColumnLayout Params[] = {
    {DATAI, FieldType::Date},
    {DATAF, FieldType::Date},
    {CODFUNCIONARIO, FieldType::Integer},
};
inline constexpr ColumnLayout Results[] = {
    {SALARIO, FieldType::Double},        {TOTALCOMISSAO, FieldType::Double},
    {TOTALACRESCIMO, FieldType::Double}, {TOTALDESCONTO, FieldType::Double},
    {TOTALSALARIO, FieldType::Double},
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
inline constexpr ColumnLayout Params[] = {
    {MES, FieldType::String, 10},
    {ANO, FieldType::String, 10},
};
inline constexpr ColumnLayout Results[] = {
    {CODFUNCIONARIO, FieldType::Integer},
    {NOME, FieldType::String, 40},
    {CPF, FieldType::String, 11},
    {RG, FieldType::String, 15},
    {CTPS, FieldType::String, 30},
    {SERIECTPS, FieldType::String, 15},
    {PIS, FieldType::String, 100},
    {DATAADMISSAO, FieldType::Date},
    {CARGO, FieldType::String, 40},
    {DEPARTAMENTO, FieldType::String, 40},
    {CODFILIAL, FieldType::Integer},
    {FILIAL, FieldType::String, 40},
    {EMPRESA, FieldType::String, 40},
    {CNPJ, FieldType::String, 20},
    {SALARIO, FieldType::Double},
    {TOTALACRESCIMO, FieldType::Double},
    {TOTALDESCONTO, FieldType::Double},
    {TOTALCOMISSAO, FieldType::Double},
    {TOTALVENCIMENTOS, FieldType::Double},
    {TOTALSALARIO, FieldType::Double},
    {MESREF, FieldType::String, 2},
    {ANOREF, FieldType::String, 4},
    {REFERENCIA, FieldType::String, 7},
    {DATAI, FieldType::Date},
    {DATAF, FieldType::Date},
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
