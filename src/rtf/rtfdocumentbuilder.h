#pragma once

#include "rtf/rtfformatstate.h"
#include "rtf/rtflisttable.h"
#include "rtf/rtfnotes.h"
#include "rtf/rtfpicture.h"
#include "rtf/rtftablebuilder.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextCursor>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace quelvarium {

struct RtfToken;

// Interprets RTF tokens into a QTextDocument, one token at a time.
class RtfDocumentBuilder
{
public:
    RtfDocumentBuilder();
    ~RtfDocumentBuilder();

    // False once the document has ended (its outer group closed): the rest of the input is ignored.
    bool handle(const RtfToken &token);
    // False leaves pictures out: their data is skipped, never decoded. Set before the first token.
    void setPictures(bool pictures) { m_pictures = pictures; }
    std::unique_ptr<QTextDocument> finish();
    // The characters of the document so far.
    int characterCount() const;

private:
    enum class Destination
    {
        Text,
        Skip,
        FontTable,
        ColorTable,
        Picture,
        FieldInstruction,
        UnicodeAlternative, // \upr: its ANSI part, replaced by the \ud group inside it
        ListTable,
        ListOverrideTable,
        LevelText,
        Alternative,        // \nonshppict, read for its picture only
        ParagraphNumbering, // \pn
        NumberTextBefore,   // \pntxtb
        NumberTextAfter,    // \pntxta
    };

    struct Group
    {
        Destination destination = Destination::Text;
        RtfCharState chars;
        RtfParaState para;
        int unicodeSkip = 1;
        bool listLabel = false;    // inside \listtext or \pntext
        bool shapePicture = false; // inside \shppict
    };

    // Where text goes: the body, or the notes of one kind while a \footnote group is read.
    struct Output
    {
        QTextCursor cursor;
        RtfTableBuilder table;
        int pnCounter = 0;
        bool lastParagraphNumbered = false;
        int labelStart = -1; // the range of this paragraph's \listtext, -1 when it has none
        int labelEnd = -1;
        int frameToReplace = -1; // where a shape's undrawable picture left an empty frame
        bool pageBreakPending = false;
    };

    // The note being read.
    struct Note
    {
        RtfNotes::Kind kind = RtfNotes::Footnote;
        int number = 0;     // 0 when its mark in the text is the writer's own, not \chftn
        int depth = -1;     // group depth of the \footnote group; -1 while no note is read
        int start = 0;      // where its text begins in the notes
        int markStart = -1; // its mark in the body
        int markEnd = -1;
        bool numbered = false; // its own \chftn has given it its number
    };

    struct Field
    {
        QString instruction;
        int depth = 0; // group depth of the \field group
    };

    void startGroup();
    void endGroup();
    void controlWord(QByteArrayView name, bool hasParam, int param);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void hexByte(uchar byte);
    bool skipAlternative(int count);

    void setDestination(Destination destination);
    bool destinationWord(QByteArrayView name);
    bool characterWord(QByteArrayView name, bool hasParam, int param);
    bool paragraphWord(QByteArrayView name, bool hasParam, int param);
    bool specialWord(QByteArrayView name, bool hasParam, int param);
    bool tableWord(QByteArrayView name, int param);
    bool pictureWord(QByteArrayView name, bool hasParam, int param);
    bool fontTableWord(QByteArrayView name, int param);
    void listTableWord(QByteArrayView name, int param);
    void numberingWord(QByteArrayView name, int param);
    void numberListParagraph(const RtfParaState &para);
    void footnoteMark();
    void beginNote();
    void makeEndnote();
    void endNote();
    void linkBodyMark();
    void enterNotes(RtfNotes::Kind kind);
    void leaveNotes();

    void appendText(const QString &text);
    void appendBytes(QByteArrayView bytes);
    void notePendingFormat();
    void flushBytes();
    void flushText();
    void insertRun(const QString &text, const RtfCharState &state);
    void prepareInsertion();
    void endParagraph();
    void checkSize();
    void applyBlockFormat(const RtfParaState &para);
    void insertPicture();
    void finishFontEntry();
    QStringDecoder &decoderFor(int codePage);
    int currentCodePage() const;
    const RtfFont *currentFont() const;
    const RtfFont *fontAt(int index) const;
    QTextCharFormat charFormat(const RtfCharState &state);

    Group &top() { return m_groups.back(); }
    const Group &top() const { return m_groups.back(); }

    std::unique_ptr<QTextDocument> m_document;
    Output m_out;
    std::vector<Group> m_groups;
    int m_overflowDepth = 0; // groups past the nesting limit, counted but not kept
    bool m_started = false;
    bool m_ended = false;
    bool m_pictures = true;
    bool m_ignorableNext = false;
    int m_skipRemaining = 0;

    std::map<int, RtfFont> m_fonts;
    int m_fontEntry = -1;
    int m_fontEntryCharset = -1;
    QByteArray m_fontName;
    int m_defaultFont = 0;
    int m_documentCodePage = 1252;
    bool m_codePageExplicit = false;
    QList<QColor> m_colours;
    std::optional<QColor> m_colourEntry;

    QByteArray m_pendingBytes;
    int m_pendingCodePage = 0;
    QString m_pendingText;
    RtfCharState m_pendingFormat;
    std::map<int, QStringDecoder> m_decoders;

    RtfListTable m_lists;
    bool m_pendingIsLabel = false;
    std::vector<Field> m_fields;
    std::optional<RtfPicture> m_picture;
    int m_pictureDepth = 0;
    int m_imageCount = 0;
    qsizetype m_imageBytes = 0;
    int m_pictureCount = 0;
    int m_runCount = 0;
    RtfNotes m_notes;
    std::array<Output, 2> m_noteOutputs; // the notes' outputs while the body is written, and the reverse
    Note m_note;
    int m_markStart = -1; // the last footnote mark in the body that no note has claimed yet
    int m_markEnd = -1;
    int m_markNumber = 0;
    RtfParaState m_finalPara;

    RtfCharState m_cachedState;
    const RtfFont *m_cachedFont = nullptr;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;
};

} // namespace quelvarium
