/*
 * Asks the system for the host name and passes it through the resolver to get dotted IPv4 text,
 * with a fixed address to fall back on.
 */
#include "platform/desktop/Host.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace zdesktop {

QString HostName() {
    char buffer[256] = {};
    // One byte is held back, so a name cut at 255 bytes, which may come without a NUL, still ends
    // inside the buffer.
    if (gethostname(buffer, 255) != 0)
        return QString();
    buffer[255] = '\0';
    return QString::fromLocal8Bit(buffer, static_cast<int>(std::strlen(buffer)));
}

QString IPv4Address() {
    const QByteArray host = HostName().toLocal8Bit();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (host.isEmpty() || getaddrinfo(host.constData(), nullptr, &hints, &found) != 0 || !found)
        return QString::fromLatin1(UnresolvedAddress);
    QString text = QString::fromLatin1(UnresolvedAddress);
    for (addrinfo *entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr)
            continue;
        const auto *address = reinterpret_cast<const sockaddr_in *>(entry->ai_addr);
        const auto *bytes = reinterpret_cast<const unsigned char *>(&address->sin_addr.s_addr);
        text =
            QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
        break;
    }
    freeaddrinfo(found);
    return text;
}

} // namespace zdesktop
