#pragma once

namespace zdb {

// Column and field types of this layer.
enum class FieldType {
    Unknown,
    String,    // VARCHAR
    FixedChar, // CHAR: the value keeps its padding blanks
    SmallInt,
    Integer,
    LargeInt, // BIGINT
    Numeric,  // NUMERIC/DECIMAL with a scale (exact; read as double or text)
    Float,
    Double,
    Date,
    Time,
    DateTime, // TIMESTAMP
    Memo,     // text BLOB
    Blob,     // binary BLOB
    Boolean,
};

bool isTextType(FieldType t);
bool isIntegerType(FieldType t);
bool isNumericType(FieldType t); // integers, Numeric, Float, Double

} // namespace zdb
