#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace quelvarium {

// Builds a small RTF document: headings, paragraphs with **bold** and *italic* runs, coloured lines,
// bullets and tables (optionally with a coloured swatch column).
class RtfDocument
{
public:
    RtfDocument();

    void heading(const QString &text, int level = 1);
    void paragraph(const QString &markup);
    void colouredParagraph(const QString &markup, const QColor &colour);
    void bullet(const QString &markup);
    // First row is the header row. A cell that starts with "#rrggbb " is shaded in that colour.
    void table(const QList<QStringList> &rows);

    QByteArray toRtf() const;
    bool save(const QString &path) const;

private:
    int colourIndex(const QColor &colour);
    QByteArray runs(const QString &markup) const;

    QList<QColor> m_colours;
    QByteArray m_body;
};

} // namespace quelvarium
