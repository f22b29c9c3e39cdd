#pragma once
// A folder of this user alone: nobody else can put files of theirs in it first (the engine's
// settings of EmbeddedEngine.h, the runtime folder of platform/desktop/RuntimeFolder.h).

#include <QByteArray>

namespace zdb {

// Creates `path` with mode 0700, or accepts it when it already is a real folder (not a link)
// of this user, its mode then narrowed to 0700. False when neither holds.
bool MakePrivateFolder(const QByteArray &path);

} // namespace zdb
