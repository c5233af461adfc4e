#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace quelvarium {

// Stand-ins for the code pages of symbol fonts, whose bytes name glyphs rather than characters.
constexpr int symbolFontCodePage = -2;      // the Symbol font
constexpr int wingdingsCodePage = -3;       // Wingdings
constexpr int webdingsCodePage = -4;        // Webdings
constexpr int zapfDingbatsCodePage = -5;    // Zapf Dingbats and its copy Monotype Sorts
constexpr int otherSymbolFontCodePage = -6; // any other font of the symbol character set

// The glyphs of the symbol fonts word processors of the 1990s used, as the Unicode characters they
// show: Greek and mathematics of Symbol, bullets, ticks, arrows and boxes of Wingdings, the clearest of
// Webdings, and Zapf Dingbats, from which Unicode's dingbats come. A glyph without a counterpart becomes a
// white square, never a blank or a private-use character, so the reader sees that something is there and a
// screen reader has something to say.
class RtfSymbolFonts
{
public:
    static constexpr char32_t placeholder = U'\u25A1';

    static bool isSymbolCodePage(int codePage) { return codePage <= -2 && codePage >= -6; }
    // The stand-in code page of a symbol font, by its family name.
    static int codePageOf(const QString &family);
    // Whether a font of that family is a picture font even where its \fcharset does not say so: its
    // bytes read as letters would be nonsense.
    static bool isSymbolFamily(const QString &family);

    // The character of glyph number byte in the font of codePage (one of the stand-ins above).
    static char32_t character(int codePage, uchar byte);
    // Bytes of text in a symbol font.
    static QString decode(QByteArrayView bytes, int codePage);
    // Characters of text that reached the reader as characters (\u, list texts): the private-use code
    // points U+F020-U+F0FF that writers give symbol-font glyphs become the glyph's character, by the
    // font of codePage or, outside a symbol font, by the Symbol font; in a symbol font the characters
    // U+0020-U+00FF are glyph numbers too.
    static QString characters(QStringView text, int codePage);
    // Whether the text holds a private-use code point of a symbol font.
    static bool hasGlyphCodes(QStringView text);
};

} // namespace quelvarium
