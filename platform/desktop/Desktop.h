#pragma once
// Operating-system services of the workstation: network-adapter address, starting a program
// without waiting, the system beep (the host name and address: Host.h).

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zdesktop {

// The network-adapter address as the node of the system's time-based identifiers: six bytes
// as upper-case hexadecimal pairs joined by "-" (17 characters); empty when there is none.
QString AdapterAddress();

// The rule behind AdapterAddress, on two identifiers generated one after the other: empty
// when their nodes differ or the node has the multicast bit set (a random node, made up on
// a computer without an adapter address).
using Uuid = std::array<std::uint8_t, 16>;
QString AdapterAddressFrom(const Uuid &first, const Uuid &second);

// Starts a program (a path, or a name looked up on PATH) with its arguments, without a shell
// and without waiting for it.
// Returns false when it could not be started.
bool StartDetached(const QString &program, const QStringList &arguments = {});

// The information beep.
void Beep();

} // namespace zdesktop
