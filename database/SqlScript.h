#pragma once
// Splits an SQL script into statements the way isql does, so the same files run in both.
//
// Statements end with the current terminator (";" at first). "SET TERM x ;" changes it,
// which lets PSQL bodies hold semicolons:
//     SET TERM ^ ;
//     CREATE PROCEDURE P AS BEGIN ... ; ... END^
//     SET TERM ; ^
// Terminators inside 'texts', "quoted identifiers", -- line comments and /* block
// comments */ do not count. Comments are kept inside the statement they belong to;
// statements that hold nothing but comments and blanks are dropped.

#include <QString>
#include <QStringList>

namespace zdatabase {

QStringList splitScript(const QString &script);

} // namespace zdatabase
