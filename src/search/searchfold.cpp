#include "search/searchfold.h"

namespace quelvarium {

namespace {

// The base letter of c, or c itself when it has none of one character.
QChar plainForm(QChar c)
{
    char32_t code = c.unicode();
    // Decompositions nest ("ǖ" is "ü" and a macron): followed until a letter without one.
    while (QChar::decompositionTag(code) != QChar::NoDecomposition) {
        const QString parts = QChar::decomposition(code);
        if (parts.isEmpty() || QChar::isSurrogate(parts.at(0).unicode()))
            return c;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (parts.at(i).category() != QChar::Mark_NonSpacing)
                return c;
        }
        code = parts.at(0).unicode();
    }
    return QChar(code);
}

} // namespace

QString foldAccents(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        // Plain ASCII is nearly all of the reference's text: no look-up for it.
        if (c.unicode() < 0x80 || c.isSurrogate())
            continue;
        c = plainForm(c);
    }
    return folded;
}

} // namespace quelvarium
