/*
 * Pulls the link target out of a field instruction. The instruction is first split into words,
 * honouring double quotes and backslash escapes inside them. The words after a leading HYPERLINK
 * are then scanned for an address and a \l bookmark. The \o and \t switches consume their
 * argument, so it is never taken for the address.
 */
#include "rtf/rtffield.h"

#include <QStringList>

namespace quelvarium {

namespace {

// Splits a field instruction into its words; quoted words keep their blanks, and a backslash
// before a backslash or quote stands for that character.
QStringList fieldWords(const QString &instruction)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < instruction.size(); ++i) {
        const QChar c = instruction.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < instruction.size() &&
                (instruction.at(i + 1) == u'\\' || instruction.at(i + 1) == u'"')) {
                word += instruction.at(++i);
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            quoted = true;
            // Opening a quote starts a word even before any character, so an empty quoted argument
            // "" still yields an empty word.
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

} // namespace

QString hyperlinkTarget(const QString &instruction)
{
    const QStringList words = fieldWords(instruction);
    if (words.isEmpty() || words.first().compare(u"HYPERLINK", Qt::CaseInsensitive) != 0)
        return {};
    QString address;
    QString bookmark;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        // Example: HYPERLINK "page.html" \l "top" gives page.html#top, while HYPERLINK \l "top"
        // alone gives #top.
        if (word == u"\\l" && i + 1 < words.size()) {
            bookmark = words.at(++i);
        } else if ((word == u"\\o" || word == u"\\t") && i + 1 < words.size()) {
            ++i;
        } else if (!word.startsWith(u'\\') && address.isEmpty()) {
            address = word;
        }
    }
    if (!bookmark.isEmpty())
        address += u'#' + bookmark;
    return address;
}

} // namespace quelvarium
