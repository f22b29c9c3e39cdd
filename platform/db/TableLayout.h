#pragma once
// Record layouts as constant data: a table's columns (type, size, NOT NULL), key and
// generator; a procedure's parameters and result columns. A program describes its database
// with them once; DeclareFields.h declares a query's fields from a layout and
// UpdateSql::SetFromLayout writes a table's four statements from it.

#include "platform/db/FieldType.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace zdb {

// How the server keeps a text column's characters.
enum class CharacterSet {
    Default, // the connection's (WIN1252)
    Octets,  // raw bytes, never transliterated; read as text decoded byte for byte
};

struct ColumnLayout {
    const char *name;
    FieldType type;
    int size = 0;          // characters of a text column, precision of a Numeric; else 0
    int scale = 0;         // digits after the point of a Numeric
    bool required = false; // NOT NULL; for a procedure result, never empty
    CharacterSet charset = CharacterSet::Default;
};

// The leading columns, up to and including `last`: what a program declares when it reads
// only the first part of a layout. A name not in the layout stops the compilation.
constexpr std::span<const ColumnLayout> ColumnsThrough(std::span<const ColumnLayout> columns,
                                                       std::string_view last) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == last)
            return columns.first(i + 1);
    throw std::logic_error("coluna fora do leiaute");
}

struct TableLayout {
    const char *name;
    std::span<const ColumnLayout> columns;
    std::span<const char *const> key;
    const char *generator; // nullptr when the key is not drawn from a generator

    constexpr TableLayout Through(std::string_view last) const {
        return {name, ColumnsThrough(columns, last), key, generator};
    }
};

struct ProcedureLayout {
    const char *name;
    std::span<const ColumnLayout> params;  // in call order
    std::span<const ColumnLayout> results; // in result order
    bool selectable;                       // read with SELECT; otherwise EXECUTE PROCEDURE
};

} // namespace zdb
