#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextOption>

namespace quelvarium {

// Character properties as RTF keeps them: per group, reset by \plain.
struct RtfCharState
{
    // Which characters the run holds by \loch, \hich or \dbch; \f and \af name the font of those.
    enum RunType
    {
        Unnamed,
        SingleByte,
        DoubleByte,
    };

    int font = -1;          // index into the font table; -1 = the default font
    int eastAsianFont = -1; // the font of CJK characters; -1 = the same as the others
    RunType runType = Unnamed;
    int halfPoints = 24;
    int fore = 0; // colour-table index; 0 = automatic
    int back = 0; // colour-table index; 0 = none
    int underline = QTextCharFormat::NoUnderline;
    int vertical = QTextCharFormat::AlignNormal;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool smallCaps = false;
    bool caps = false;
    bool hidden = false;
    QString href;

    bool operator==(const RtfCharState &) const = default;
};

// Paragraph properties, reset by \pard; lengths in twips.
struct RtfParaState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // \sl: > 0 at least, < 0 exactly, 0 single
    bool lineMultiple = false;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool inTable = false;
    int nestLevel = 1;
    int listOverride = 0; // \ls
    int listLevel = 0;    // \ilvl
    // Word 6 paragraph numbering (\pn): kind 0 none, 1 numbered, 2 bullet; format as \levelnfc.
    int pnKind = 0;
    int pnFormat = 0;
    int pnStart = 1;
    int pnFont = -1;
    QString pnBefore;
    QString pnAfter;
};

struct RtfFont
{
    QString family;
    int codePage = 0;    // 0 = the document's code page
    bool symbol = false; // bytes are glyph numbers of a symbol font, not characters
    bool charsetGiven = false;
};

QTextCharFormat toCharFormat(const RtfCharState &state, const RtfFont *font, const QList<QColor> &colours);
QTextBlockFormat toBlockFormat(const RtfParaState &state);

// Twips to the document's pixel unit (1/96 inch).
constexpr qreal twipsToPixels(int twips)
{
    return twips / 15.0;
}

} // namespace quelvarium
