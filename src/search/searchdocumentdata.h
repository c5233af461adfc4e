#pragma once

#include "walk/contentwalk.h"

#include <QByteArray>
#include <QString>

namespace quelvarium {

// What the index keeps of a document besides its terms: how it opens and its text, for the snippets.
struct SearchDocumentData
{
    QString key;
    WalkOpening opening;
    QString text;
};

QByteArray encodeSearchDocument(const WalkOpening &opening, const QString &key, const QString &text);
SearchDocumentData decodeSearchDocument(const QByteArray &data);

} // namespace quelvarium
