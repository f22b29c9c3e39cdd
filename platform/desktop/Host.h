#pragma once
// The workstation's host name and address: plain operating-system calls, without Qt Widgets,
// so that the data modules may record them (library zplatform_host).

#include <QString>

namespace zdesktop {

// The workstation's host name (at most 255 bytes, cut at the first NUL).
QString HostName();

// The first IPv4 address the host name resolves to, as "%d.%d.%d.%d".
// When the name does not resolve to an IPv4 address: "127.0.0.1".
QString IPv4Address();
inline constexpr const char *UnresolvedAddress = "127.0.0.1";

} // namespace zdesktop
