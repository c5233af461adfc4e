#pragma once

#include "walk/contentwalk.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace quelvarium {

// What the index keeps of a document besides its terms: how it opens, in a value slot of its own that a
// result reads without the text, and the text, as the document's data, read only for a snippet.
struct SearchDocumentData
{
    QString key;
    WalkOpening opening;
};

// The opening alone: the key has a slot of its own.
QByteArray encodeSearchDocument(const WalkOpening &opening);
SearchDocumentData decodeSearchDocument(const QByteArray &data, const QString &key);

// Where the index keeps them.
inline constexpr unsigned kSearchKeySlot = 0;
inline constexpr unsigned kSearchSignatureSlot = 1;
inline constexpr unsigned kSearchOpeningSlot = 5; // 2 to 4: the counted facets

// The document's one term of its own, short whatever the key: a path can be longer than a term may be.
std::string searchUniqueTerm(const QString &key);

} // namespace quelvarium
