#pragma once

#include <QString>
#include <QTextFormat>

#include <array>
#include <memory>

class QTextCursor;
class QTextDocument;

namespace quelvarium {

// The footnotes and endnotes of a document: their numbering, the documents their text is gathered in
// while the body is read, and the section after the body they end up in.
class RtfNotes
{
public:
    enum Kind
    {
        Footnote,
        Endnote,
    };

    // Set on the block with the thin rule that opens each kind of notes after the body.
    static constexpr int sectionProperty = QTextFormat::UserProperty + 0x4e54;

    RtfNotes();
    ~RtfNotes();

    // \ftnnXXX and \aftnnXXX: ar (the default), alc, auc, rlc, ruc, chi.
    void setStyle(Kind kind, const QString &style);
    // Counts a new note of that kind and gives its number.
    int next(Kind kind);
    // Takes back the last number of that kind (a note that turned out to be of the other kind).
    void takeBack(Kind kind);
    // The mark of note n as the text shows it.
    QString mark(Kind kind, int n) const;
    // The anchor of the note itself and that of its mark in the text, for links between them.
    static QString noteAnchor(Kind kind, int n);
    static QString markAnchor(Kind kind, int n);

    // Where notes of that kind are written; created on first use.
    QTextDocument *document(Kind kind);
    bool isEmpty(Kind kind) const;
    int blockCount() const;
    int characterCount() const;

    // Sets the notes after the text at cursor (the end of the body): footnotes, then endnotes, each
    // under a thin rule.
    void appendTo(QTextCursor &cursor);

private:
    std::array<std::unique_ptr<QTextDocument>, 2> m_documents;
    std::array<QString, 2> m_styles;
    std::array<int, 2> m_counts = {0, 0};
};

} // namespace quelvarium
