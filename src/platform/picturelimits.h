#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace quelvarium {

// Pictures above this many bytes decoded are refused rather than allowed to exhaust the memory.
inline constexpr qint64 kMaxDecodedPictureBytes = 128LL * 1024 * 1024;

// A cut-off JPEG decodes without an error, grey from the cut on: only its missing end marker tells.
bool jpegIsComplete(const QString &path);
// The same for a JPEG file's bytes already in memory.
bool jpegIsComplete(QByteArrayView data);

} // namespace quelvarium
