#pragma once

#include <QString>

namespace quelvarium {

// The text with its accents taken off, character for character: "Côte d'Azur" becomes "Cote d'Azur", and
// every position in the result is the same character's in the text, so what is found in the folded text
// is marked in the original. A character whose plain form is more than one letter ("ﬁ") stays as it is.
// The index and the queries both go through it, so "cote" finds "Côte" and "côte" finds "cote".
QString foldAccents(const QString &text);

} // namespace quelvarium
