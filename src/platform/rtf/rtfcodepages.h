#pragma once

#include <QByteArray>

#include <QByteArrayView>
#include <QString>

namespace quelvarium {

// Stand-ins for the code pages of symbol fonts, whose bytes name glyphs rather than characters.
constexpr int symbolFontCodePage = -2;     // the Symbol font
constexpr int pictographFontCodePage = -3; // Wingdings and other picture fonts

// Symbol-font bytes as word processors keep them: U+F000 plus the byte, the code points symbol fonts
// map their glyphs to.
QString symbolFontText(QByteArrayView bytes);
// The Unicode character a symbol font's glyph looks like (given as U+F0xx or as the byte itself), for
// list bullets that must show in any font; other characters come back unchanged.
QChar symbolLookalike(QChar c, int codePage);

// The Windows code page a font's \fcharset stands for; 0 when the charset leaves the document's own
// code page in force (DEFAULT_CHARSET and unknown values).
int codePageForCharset(int charset);

// The decoder name for a Windows code page (\ansicpg, \cpg); empty when there is none.
QByteArray encodingNameForCodePage(int codePage);

} // namespace quelvarium
