#pragma once
// The Brazilian formats live in platform/format; this name stays for the code that still
// spells them zdbctl::br.

#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"

namespace zdbctl {
namespace br = zfmt;
}
