#pragma once

#include <QByteArray>

#include <QByteArrayView>
#include <QString>

namespace quelvarium {

// The Windows code page a font's \fcharset stands for; 0 when the charset leaves the document's own
// code page in force (DEFAULT_CHARSET and unknown values).
int codePageForCharset(int charset);

// The decoder name for a Windows code page (\ansicpg, \cpg); empty when there is none.
QByteArray encodingNameForCodePage(int codePage);

} // namespace quelvarium
