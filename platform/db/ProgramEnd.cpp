/*
 * Keeps the Firebird client from shutting down on a signal, and gives the program its own way to
 * end: transactions rolled back one by one, then the database closed.
 */
#include "platform/db/ProgramEnd.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <ibase.h>

#include <cstdio>
#include <exception>

namespace zdb {
namespace {

int refuseSignalShutdown(const int reason, const int, void *) {
    // A nonzero answer vetoes the shutdown; any other reason gets 0 and goes ahead.
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void LeaveEndSignalsToProgram() {
    static const bool registered = [] {
        ISC_STATUS_ARRAY status = {};
        if (fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr) !=
            0) {
            std::fputs("Firebird: fb_shutdown_callback falhou\n", stderr);
            return false;
        }
        return true;
    }();
    (void)registered;
}

void RollBackAndClose(Database &db) noexcept {
    for (Transaction *t : db.transactions()) {
        // Caught per transaction, so one failed rollback does not keep the others, or Close, from
        // running.
        try {
            if (t->Active())
                t->Rollback();
        } catch (const std::exception &) {
        }
    }
    try {
        db.Close();
    } catch (const std::exception &) {
    }
}

} // namespace zdb
