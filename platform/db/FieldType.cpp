/*
 * Sorts field types into text, integer and numeric groups; integers are numeric too, while
 * Boolean, dates, times and binary blobs belong to none.
 */
#include "platform/db/FieldType.h"

namespace zdb {

bool isTextType(FieldType t) {
    return t == FieldType::String || t == FieldType::FixedChar || t == FieldType::Memo;
}

bool isIntegerType(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::LargeInt;
}

bool isNumericType(FieldType t) {
    return isIntegerType(t) || t == FieldType::Numeric || t == FieldType::Float ||
           t == FieldType::Double;
}

} // namespace zdb
