/*
 * Builds an RTF document in memory and writes it to a file. Each block method (heading, paragraph,
 * colouredParagraph, bullet, table) appends RTF control words to m_body, using runs to turn inline
 * markup into bold and italic toggles and escaped to encode the text. Colours live in m_colours,
 * and a colour's position there plus one is its \cf index, because table entry 0 is the empty
 * "auto" colour written by the leading ";". toRtf emits the font and colour tables only when it is
 * called, so colours added by later blocks still reach the table.
 */
#include "rtfdocument.h"

#include <QFile>

namespace quelvarium {

namespace {

// These are 1-based colour table indices. They must match the order in which the constructor fills
// m_colours.
enum : int
{
    Black = 1,
    DarkRed = 2,
    Navy = 3,
    Grey = 4,
    HeaderShade = 5
};

QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // Signed 16-bit value plus an ASCII fallback for readers without Unicode support.
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

} // namespace

RtfDocument::RtfDocument()
    : m_colours{QColor(0, 0, 0), QColor(128, 0, 0), QColor(0, 0, 128), QColor(96, 96, 96),
                QColor(220, 228, 240)}
{
}

// Returns a 1-based index and reuses an existing entry for an equal colour. For example,
// QColor(128,0,0) returns 2 (DarkRed), while the first colour not already present becomes entry 6
// after the five built-in ones.
int RtfDocument::colourIndex(const QColor &colour)
{
    const int found = int(m_colours.indexOf(colour));
    if (found >= 0)
        return found + 1;
    m_colours.append(colour);
    return int(m_colours.size());
}

// A "**" toggles bold and a single "*" toggles italic. Pending text is flushed before each toggle
// so the switch lands at the right place. Runs left open are closed at the end so they do not leak
// into the next paragraph. Example: "a **b** *c" gives "a \b b\b0  \i c\i0 ". A literal asterisk
// cannot be written.
QByteArray RtfDocument::runs(const QString &markup) const
{
    QByteArray out;
    bool bold = false, italic = false;
    QString text;
    auto flush = [&] {
        out += escaped(text);
        text.clear();
    };
    for (qsizetype i = 0; i < markup.size(); ++i) {
        // The i + 1 bound means a "*" at the very end is read as an italic toggle, not as half of
        // a bold marker.
        if (markup.at(i) == u'*' && i + 1 < markup.size() && markup.at(i + 1) == u'*') {
            flush();
            bold = !bold;
            out += bold ? "\\b " : "\\b0 ";
            ++i;
        } else if (markup.at(i) == u'*') {
            flush();
            italic = !italic;
            out += italic ? "\\i " : "\\i0 ";
        } else {
            text += markup.at(i);
        }
    }
    flush();
    if (bold)
        out += "\\b0 ";
    if (italic)
        out += "\\i0 ";
    return out;
}

void RtfDocument::heading(const QString &text, int level)
{
    // Sizes are in half-points: level 1 is 18pt, level 2 is 14pt, and any other level is 12pt.
    // Only level 1 is navy. Heading text is escaped but not parsed for markup. Afterwards the
    // font, size and colour are reset to the body defaults.
    const int size = level == 1 ? 36 : level == 2 ? 28 : 24;
    const int colour = level == 1 ? Navy : DarkRed;
    m_body += "\\pard\\sb240\\sa120\\keepn\\f1\\fs" + QByteArray::number(size) + "\\b\\cf" +
              QByteArray::number(colour) + ' ' + escaped(text) + "\\b0\\cf1\\fs24\\f0\\par\n";
}

void RtfDocument::paragraph(const QString &markup)
{
    m_body += "\\pard\\sa120\\f0\\fs24\\cf1 " + runs(markup) + "\\par\n";
}

void RtfDocument::colouredParagraph(const QString &markup, const QColor &colour)
{
    const int index = colourIndex(colour);
    // The colour is switched back to \cf1 before \par so the next paragraph starts in black.
    m_body += "\\pard\\sa120\\f0\\fs24\\cf" + QByteArray::number(index) + ' ' + runs(markup) + "\\cf1\\par\n";
}

void RtfDocument::bullet(const QString &markup)
{
    // The hanging indent (first line -360, left 720 twips) lines wrapped text up after the tab.
    // \'95 is the bullet character in the 1252 code page declared by toRtf.
    m_body += "\\pard\\fi-360\\li720\\sa60\\f0\\fs24\\cf1 \\'95\\tab " + runs(markup) + "\\par\n";
}

void RtfDocument::table(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    // The first row fixes the column count. Shorter rows get empty cells through value(c), and
    // extra cells in later rows are dropped. The 9000 twips are split evenly: 3 columns give 3000
    // each, with right edges at 3000, 6000 and 9000.
    const qsizetype columns = rows.first().size();
    const int width = 9000 / int(columns);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QByteArray row = "\\trowd\\trgaph108\\trleft0";
        QByteArray cells;
        for (qsizetype c = 0; c < columns; ++c) {
            QString cell = rows[r].value(c);
            // Header cells take the header shade. A valid swatch below overrides it, including in
            // the header row.
            int shade = r == 0 ? HeaderShade : 0;
            QByteArray chips;
            // The first seven characters are parsed as a colour. The cell counts as a swatch only
            // if it starts with '#' and that parse is valid. mid(8) then skips "#rrggbb" and the
            // following blank. Example: "#800000 Red" shades with index 2, adds four dark red
            // blocks and leaves the text "Red".
            const QColor swatch(cell.left(7));
            if (cell.startsWith(QLatin1Char('#')) && swatch.isValid()) {
                // Shaded cell, and coloured block characters for readers that do not shade cells.
                shade = colourIndex(swatch);
                chips = "{\\cf" + QByteArray::number(shade) + " \\u9608?\\u9608?\\u9608?\\u9608?} ";
                cell = cell.mid(8);
            }
            // The cell's border and shading definitions must come before its \cellx right edge,
            // because RTF attaches them to the next \cellx.
            for (const char *side : {"t", "l", "b", "r"})
                row += QByteArray("\\clbrdr") + side + "\\brdrs\\brdrw10";
            if (shade)
                row += "\\clcbpat" + QByteArray::number(shade);
            row += "\\cellx" + QByteArray::number(width * int(c + 1));
            // Header cells are bolded around the whole content, including any swatch blocks.
            cells += "\\pard\\intbl\\f0\\fs22 " + QByteArray(r == 0 ? "\\b " : "") + chips + runs(cell) +
                     QByteArray(r == 0 ? "\\b0" : "") + "\\cell ";
        }
        m_body += row + '\n' + cells + "\\row\n";
    }
    // The empty paragraph after the last \row ends the table, so following blocks are not drawn
    // inside it.
    m_body += "\\pard\\sa120\\par\n";
}

QByteArray RtfDocument::toRtf() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
                     "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
                     "{\\colortbl;";
    for (const QColor &c : m_colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
               QByteArray::number(c.blue()) + ';';
    out += "}\n\\viewkind4\\uc1\\f0\\fs24\n" + m_body + "}\n";
    return out;
}

bool RtfDocument::save(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toRtf();
    // Success requires that every byte was written. A short write counts as failure even though
    // the file already exists.
    return file.write(bytes) == bytes.size();
}

} // namespace quelvarium
