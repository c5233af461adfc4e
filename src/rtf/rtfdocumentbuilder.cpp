#include "rtf/rtfdocumentbuilder.h"

#include "rtf/rtfcodepages.h"
#include "rtf/rtffield.h"
#include "rtf/rtfsymbolfonts.h"
#include "rtf/rtftokenizer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quelvarium {

namespace {

// Deeper nesting than any writer produces; past it, groups are counted but their state not kept, so
// a file of nothing but opening braces costs no memory.
constexpr std::size_t maxDepth = 1000;

// Bounds on what one document may hold, far above any real document's needs: a file built to blow
// up (millions of empty paragraphs, pictures that decode to giant bitmaps) is cut off there.
constexpr int maxBlocks = 200000;
constexpr int maxCharacters = 16 * 1024 * 1024;
// Counts decoded pictures and placeholder frames together; once reached, no more pictures are
// decoded.
constexpr qsizetype maxImageBytes = 256 * 1024 * 1024;
constexpr int maxPictures = 20000;
constexpr int maxRuns = 1000000; // stretches of text in one format

// Characters that take the East Asian font of a run: the CJK scripts, their punctuation and the
// full-width forms.
bool isEastAsian(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
        return true;
    default:
        // Characters that do not report one of the scripts above are decided by code point: the
        // CJK punctuation, enclosed and compatibility blocks, and the half- and full-width forms.
        return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3190 && c <= 0x31FF) || (c >= 0x3200 && c <= 0x33FF) ||
               (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
    }
}

// A toggle word with no parameter, or with any nonzero one, turns its property on: \b and \b2 set
// bold, and only \b0 clears it.
bool toggleOn(bool hasParam, int param)
{
    return !hasParam || param != 0;
}

// Looked up by exact, case-sensitive name with a linear scan; each group opened by one of these
// names is read but shows nothing.
bool isSkippedDestination(QByteArrayView name)
{
    static const QByteArrayView names[] = {
        "stylesheet",
        "info",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "pn",
        "pntxta",
        "pntxtb",
        "xe",
        "tc",
        "tcn",
        "txe",
        "rxe",
        "do",
        "nonesttables",
        "listtable",
        "listoverridetable",
        "revtbl",
        "rsidtbl",
        "template",
        "generator",
        "annotation",
        "atnid",
        "atnauthor",
        "comment",
        "author",
        "operator",
        "title",
        "subject",
        "keywords",
        "doccomm",
        "objdata",
        "objclass",
        "objname",
        "themedata",
        "datastore",
        "latentstyles",
        "colorschememapping",
        "pgdsctbl",
        "bkmkstart",
        "bkmkend",
        "shpinst",
        "shptxt",
        "fldtype",
        "ftnsep",
        "ftnsepc",
        "ftncn",
        "aftnsep",
        "aftnsepc",
        "aftncn",
        "private",
        "xmlnstbl",
        "mmathPr",
        "listpicture",
        "background",
        "falt",
        "panose",
        "fchars",
        "lchars",
    };
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder() : m_document(std::make_unique<QTextDocument>())
{
    // With undo off, the many insertions made while building are not recorded.
    m_document->setUndoRedoEnabled(false);
    m_out.cursor = QTextCursor(m_document.get());
    // Inside an edit block the cursor does not lay out its block after every insertion, which would
    // make a long paragraph cost the square of its length.
    m_out.cursor.beginEditBlock();
}

RtfDocumentBuilder::~RtfDocumentBuilder() = default;

bool RtfDocumentBuilder::handle(const RtfToken &token)
{
    // Once a limit or the outermost closing brace has ended the document, every later token is
    // refused, and the false return tells the caller it may stop.
    if (m_ended)
        return false;
    // Anything before the first opening brace is ignored; that brace pushes the
    // default-constructed root state.
    if (!m_started) {
        if (token.type == RtfToken::GroupStart) {
            m_started = true;
            m_groups.emplace_back();
        }
        return true;
    }
    // \* marks only the control word that comes right after it, so any other token cancels it.
    if (token.type != RtfToken::ControlWord)
        m_ignorableNext = false;

    switch (token.type) {
    case RtfToken::GroupStart:
        startGroup();
        break;
    case RtfToken::GroupEnd:
        endGroup();
        break;
    case RtfToken::ControlWord:
        // The stand-in of a \u character is text or \'hh; a control word ends it.
        m_skipRemaining = 0;
        controlWord(token.name, token.hasParam, token.param);
        break;
    case RtfToken::ControlSymbol:
        m_skipRemaining = 0;
        controlSymbol(token.symbol);
        break;
    case RtfToken::HexByte:
        if (!skipAlternative(1))
            hexByte(uchar(token.param));
        break;
    case RtfToken::Text: {
        const qsizetype skipped = std::min<qsizetype>(m_skipRemaining, token.data.size());
        m_skipRemaining -= int(skipped);
        if (skipped < token.data.size())
            text(token.data.sliced(skipped));
        break;
    }
    case RtfToken::Binary:
        // Raw \bin data counts only as picture data; anywhere else it is dropped.
        if (m_picture && top().destination == Destination::Picture)
            m_picture->appendBinary(token.data);
        break;
    case RtfToken::End:
        break;
    }
    return !m_ended;
}

bool RtfDocumentBuilder::skipAlternative(int count)
{
    if (m_skipRemaining <= 0)
        return false;
    m_skipRemaining -= count;
    return true;
}

void RtfDocumentBuilder::startGroup()
{
    m_skipRemaining = 0;
    // Past maxDepth no state is copied; m_overflowDepth counts the extra levels so endGroup can
    // unwind them without popping real states.
    if (m_groups.size() >= maxDepth) {
        ++m_overflowDepth;
        return;
    }
    // The new group starts as a copy of its parent, so formatting set inside it disappears when it
    // closes.
    m_groups.push_back(top());
}

void RtfDocumentBuilder::endGroup()
{
    m_skipRemaining = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    // The order below matters: buffered text is flushed while the closing group's format is still
    // on top, and the font entry is finished before its destination is popped.
    const Destination closing = top().destination;
    if (top().destination == Destination::Text)
        flushText();
    if (closing == Destination::FontTable)
        finishFontEntry();
    // m_note.depth is the stack size at \footnote, so this is true only when the group that opened
    // the note closes.
    if (int(m_groups.size()) == m_note.depth)
        endNote();
    // Closing the outermost group ends the document; its paragraph state is kept for finish(),
    // which formats the last paragraph.
    if (m_groups.size() == 1) {
        m_finalPara = top().para;
        m_groups.pop_back();
        m_ended = true;
        return;
    }
    const RtfParaState closingPara = top().para;
    m_groups.pop_back();
    // Checked after the pop, so a group nested inside \pict does not insert the picture; only the
    // group that opened it does.
    if (closing == Destination::Picture && top().destination != Destination::Picture)
        insertPicture();
    if (closing == Destination::ParagraphNumbering || closing == Destination::NumberTextBefore ||
        closing == Destination::NumberTextAfter) {
        // \pn sits in a group of its own but numbers the paragraph around it.
        RtfParaState &para = top().para;
        para.pnKind = closingPara.pnKind;
        para.pnFormat = closingPara.pnFormat;
        para.pnStart = closingPara.pnStart;
        para.pnFont = closingPara.pnFont;
        para.pnBefore = closingPara.pnBefore;
        para.pnAfter = closingPara.pnAfter;
    }
    // A field's depth is the stack size at \field; once that group is gone, the field and any
    // fields opened inside it are dropped. For example, \field seen at size 5 is dropped when the
    // size falls to 4.
    while (!m_fields.empty() && m_fields.back().depth > int(m_groups.size()))
        m_fields.pop_back();
}

void RtfDocumentBuilder::setDestination(Destination destination)
{
    top().destination = destination;
}

void RtfDocumentBuilder::controlWord(QByteArrayView name, bool hasParam, int param)
{
    // Read and cleared at once, so \* covers only this word.
    const bool ignorable = std::exchange(m_ignorableNext, false);
    const Destination destination = top().destination;
    // Inside a skipped group every control word is ignored, including destination words, so
    // nothing within it can switch output back on.
    if (destination == Destination::Skip)
        return;
    if (name == "u") {
        const QChar unit(ushort(param < 0 ? param + 65536 : param));
        if (destination == Destination::Text)
            appendText(RtfSymbolFonts::characters(QStringView(&unit, 1), currentCodePage()));
        else if (destination == Destination::LevelText)
            m_lists.appendLevelText(QString(unit));
        else if (destination == Destination::FieldInstruction && !m_fields.empty())
            m_fields.back().instruction += unit;
        m_skipRemaining = top().unicodeSkip;
        return;
    }
    if (name == "uc") {
        top().unicodeSkip = std::clamp(param, 0, 8);
        return;
    }
    if (destination == Destination::Text)
        flushText();
    // Destination words are tried before the \* test, so known \* destinations are honoured and
    // only unknown ones are skipped whole.
    if (destinationWord(name))
        return;
    if (ignorable) {
        setDestination(Destination::Skip);
        return;
    }

    switch (destination) {
    case Destination::FontTable:
        fontTableWord(name, param);
        return;
    case Destination::ColorTable:
        if (name == "red" || name == "green" || name == "blue") {
            // A colour entry starts black once any component is given; an entry with none stays
            // unset and is stored as an invalid QColor.
            if (!m_colourEntry)
                m_colourEntry = QColor(0, 0, 0);
            const int value = std::clamp(param, 0, 255);
            if (name == "red")
                m_colourEntry->setRed(value);
            else if (name == "green")
                m_colourEntry->setGreen(value);
            else
                m_colourEntry->setBlue(value);
        }
        return;
    case Destination::Picture:
        pictureWord(name, hasParam, param);
        return;
    case Destination::ListTable:
    case Destination::ListOverrideTable:
        listTableWord(name, param);
        return;
    case Destination::ParagraphNumbering:
        numberingWord(name, param);
        return;
    case Destination::Text:
        break;
    default:
        return;
    }

    if (name == "ansicpg") {
        // An \ansicpg without a decoder name is ignored. A valid one wins over \ansi, \mac, \pc
        // and \pca whichever comes first: \ansicpg1251\mac stays at 1251.
        if (!encodingNameForCodePage(param).isEmpty()) {
            m_documentCodePage = param;
            m_codePageExplicit = true;
        }
    } else if (name == "ansi" || name == "mac" || name == "pc" || name == "pca") {
        if (!m_codePageExplicit)
            m_documentCodePage = name == "ansi" ? 1252 : name == "mac" ? 10000 : name == "pc" ? 437 : 850;
    } else if (name == "deff") {
        // The font used wherever the character state names no font (a negative index), as fontAt
        // shows.
        m_defaultFont = param;
    } else if (characterWord(name, hasParam, param) || paragraphWord(name, hasParam, param) ||
               tableWord(name, param)) {
        return;
    } else {
        specialWord(name, hasParam, param);
    }
}

// Returns true when the word was handled as a destination or a marker on the current group; the
// caller then stops.
bool RtfDocumentBuilder::destinationWord(QByteArrayView name)
{
    const Destination current = top().destination;
    if (name == "fonttbl") {
        m_fontEntry = -1;
        m_fontName.clear();
        setDestination(Destination::FontTable);
    } else if (name == "colortbl") {
        m_colourEntry.reset();
        setDestination(Destination::ColorTable);
    } else if (name == "shppict" && current == Destination::Text) {
        // Remembered so insertPicture can leave an undecodable shape picture to be replaced by a
        // \nonshppict copy.
        top().shapePicture = true;
    } else if (name == "nonshppict") {
        // The stand-in for readers without shapes: wanted only where the shape's own picture could
        // not be drawn (a vector EMF beside its WMF copy, say).
        setDestination(current == Destination::Text && m_out.frameToReplace >= 0 ? Destination::Alternative
                                                                                 : Destination::Skip);
    } else if (name == "pict") {
        // A picture is read only when m_pictures is set, the group is body text or an accepted
        // alternative, and the text is not hidden; otherwise its hex data is skipped.
        if (m_pictures && (current == Destination::Text || current == Destination::Alternative) &&
            !top().chars.hidden) {
            m_picture.emplace();
            setDestination(Destination::Picture);
        } else {
            setDestination(Destination::Skip);
        }
    } else if (name == "field") {
        // The field remembers the stack size at \field, the size endGroup compares against to drop
        // it.
        m_fields.push_back({QString(), int(m_groups.size())});
    } else if (name == "fldinst") {
        // An instruction with no open field has nowhere to go and is skipped.
        setDestination(m_fields.empty() ? Destination::Skip : Destination::FieldInstruction);
    } else if (name == "fldrslt") {
        // The result of a field nested in another field's instruction is part of that instruction.
        if (current == Destination::FieldInstruction)
            return true;
        // The result shows as body text, and if the instruction names a hyperlink target, every
        // run in the result carries it.
        setDestination(Destination::Text);
        if (!m_fields.empty()) {
            const QString target = hyperlinkTarget(m_fields.back().instruction);
            if (!target.isEmpty())
                top().chars.href = target;
        }
    } else if (name == "pn" && current == Destination::Text) {
        // A \pn group starts from numbered, decimal, counting from 1 with no font, unless its own
        // words say otherwise; endGroup then copies the result up to the paragraph.
        RtfParaState &para = top().para;
        para.pnKind = 1;
        para.pnFormat = 0;
        para.pnStart = 1;
        para.pnFont = -1;
        para.pnBefore.clear();
        para.pnAfter.clear();
        setDestination(Destination::ParagraphNumbering);
    } else if ((name == "pntxtb" || name == "pntxta") && current == Destination::ParagraphNumbering) {
        setDestination(name == "pntxtb" ? Destination::NumberTextBefore : Destination::NumberTextAfter);
    } else if (name == "footnote") {
        // Only one note is open at a time: a \footnote inside a note, or outside body text, is
        // skipped.
        if (current == Destination::Text && m_note.depth < 0)
            beginNote();
        else
            setDestination(Destination::Skip);
    } else if (name == "listtable") {
        setDestination(Destination::ListTable);
    } else if (name == "listoverridetable") {
        setDestination(Destination::ListOverrideTable);
    } else if (name == "leveltext" && current == Destination::ListTable) {
        setDestination(Destination::LevelText);
    } else if (name == "upr") {
        setDestination(Destination::UnicodeAlternative);
    } else if (name == "ud") {
        setDestination(Destination::Text);
    } else if (name == "listtext" || name == "pntext") {
        // The label text stays in the body but is flagged, so numberListParagraph can find it and
        // replace it.
        top().listLabel = true;
    } else if (name == "shppict" || name == "shp" || name == "shprslt" || name == "object" ||
               name == "result" || name == "nesttableprops") {
        // Shown like body text: the numbers of list items, a shape's or object's stand-in picture.
    } else if (isSkippedDestination(name)) {
        setDestination(Destination::Skip);
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::fontTableWord(QByteArrayView name, int param)
{
    if (name == "f") {
        // A new \f finishes the previous entry, so a name that lacks its closing semicolon still
        // counts.
        finishFontEntry();
        m_fontEntry = param;
        // Creates the entry even if no name or charset follows.
        m_fonts[param];
    } else if (name == "fcharset" && m_fontEntry >= 0) {
        m_fonts[m_fontEntry].codePage = codePageForCharset(param);
        m_fonts[m_fontEntry].symbol = param == 2;
        m_fonts[m_fontEntry].charsetGiven = true;
    } else if (name == "cpg" && m_fontEntry >= 0) {
        if (!encodingNameForCodePage(param).isEmpty())
            m_fonts[m_fontEntry].codePage = param;
    } else {
        return false;
    }
    return true;
}

void RtfDocumentBuilder::finishFontEntry()
{
    // The name is decoded with the font's own code page when it has one, otherwise with the
    // document's. The first decoded name is kept if the same index appears again.
    if (m_fontEntry >= 0 && !m_fontName.isEmpty()) {
        RtfFont &font = m_fonts[m_fontEntry];
        if (font.family.isEmpty()) {
            const int codePage = font.codePage ? font.codePage : m_documentCodePage;
            font.family = QString(decoderFor(codePage).decode(m_fontName)).trimmed();
        }
        // Older writers leave the character set out; a symbol font's name says enough.
        if (!font.charsetGiven && RtfSymbolFonts::isSymbolFamily(font.family))
            font.symbol = true;
    }
    m_fontName.clear();
}

void RtfDocumentBuilder::numberingWord(QByteArrayView name, int param)
{
    RtfParaState &para = top().para;
    static const QByteArrayView formats[] = {"pndec", "pnucrm", "pnlcrm", "pnucltr", "pnlcltr"};
    // The format words index the format list: \pndec is 0 and \pnlcltr is 4. This value goes to
    // RtfListTable::formatNumber.
    if (name == "pnlvlbody" || (name == "pnlvl" && param > 0))
        para.pnKind = 1;
    else if (name == "pnlvlblt")
        para.pnKind = 2;
    else if (name == "pnlvlcont")
        para.pnKind = 0;
    else if (name == "pnstart")
        para.pnStart = param;
    else if (name == "pnf")
        para.pnFont = param;
    for (int i = 0; i < 5; ++i) {
        if (name == formats[i])
            para.pnFormat = i;
    }
}

void RtfDocumentBuilder::listTableWord(QByteArrayView name, int param)
{
    if (top().destination == Destination::ListOverrideTable) {
        if (name == "listoverride")
            m_lists.beginOverride();
        else if (name == "listid")
            m_lists.setOverrideListId(param);
        else if (name == "ls")
            m_lists.setOverrideIndex(param);
        return;
    }
    // Words inside \listtable build list definitions, while those inside \listoverridetable map
    // \ls numbers to lists.
    if (name == "list")
        m_lists.beginList();
    else if (name == "listid")
        m_lists.setListId(param);
    else if (name == "listlevel")
        m_lists.beginLevel();
    else if (name == "levelnfc")
        m_lists.setLevelFormat(param);
    else if (name == "levelstartat")
        m_lists.setLevelStart(param);
    else if (name == "f")
        m_lists.setLevelCodePage(m_fonts.count(param) && m_fonts.at(param).symbol
                                     ? RtfSymbolFonts::codePageOf(m_fonts.at(param).family)
                                     : 0);
}

bool RtfDocumentBuilder::characterWord(QByteArrayView name, bool hasParam, int param)
{
    RtfCharState &c = top().chars;
    const bool on = toggleOn(hasParam, param);
    if (name == "plain") {
        // The hyperlink survives \plain, so a \plain inside a field result does not cut the link.
        const QString href = c.href;
        c = RtfCharState();
        c.href = href;
    } else if (name == "b") {
        c.bold = on;
    } else if (name == "i") {
        c.italic = on;
    } else if (name == "ul" || name == "ulw" || name == "uldb" || name == "ulth") {
        c.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
    } else if (name == "uld" || name == "ulthd") {
        c.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
    } else if (name == "uldash" || name == "ulthdash" || name == "ulldash") {
        c.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
    } else if (name == "uldashd" || name == "ulthdashd") {
        c.underline = on ? QTextCharFormat::DashDotLine : QTextCharFormat::NoUnderline;
    } else if (name == "uldashdd" || name == "ulthdashdd") {
        c.underline = on ? QTextCharFormat::DashDotDotLine : QTextCharFormat::NoUnderline;
    } else if (name == "ulwave" || name == "ulhwave" || name == "ululdbwave") {
        c.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline;
    } else if (name == "ulnone") {
        c.underline = QTextCharFormat::NoUnderline;
    } else if (name == "strike" || name == "striked") {
        c.strike = on;
    } else if (name == "scaps") {
        c.smallCaps = on;
    } else if (name == "caps") {
        c.caps = on;
    } else if (name == "super") {
        c.vertical = QTextCharFormat::AlignSuperScript;
    } else if (name == "sub") {
        c.vertical = QTextCharFormat::AlignSubScript;
    } else if (name == "nosupersub") {
        c.vertical = QTextCharFormat::AlignNormal;
    } else if (name == "up") {
        c.vertical =
            param > 0 || !hasParam ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal;
    } else if (name == "dn") {
        c.vertical = param > 0 || !hasParam ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal;
    } else if (name == "fs") {
        // \fs with no parameter, or with one not above 0, falls back to 24 half-points.
        c.halfPoints = hasParam && param > 0 ? param : 24;
    } else if (name == "f") {
        // \f is the font of the kind of characters the run was last said to hold.
        (c.runType == RtfCharState::DoubleByte ? c.eastAsianFont : c.font) = param;
    } else if (name == "af") {
        // After \loch, \hich or \dbch the font of those characters; otherwise the font associated
        // with right-to-left text, which is not told apart.
        if (c.runType == RtfCharState::DoubleByte)
            c.eastAsianFont = param;
        else if (c.runType == RtfCharState::SingleByte)
            c.font = param;
    } else if (name == "loch" || name == "hich") {
        c.runType = RtfCharState::SingleByte;
    } else if (name == "dbch") {
        c.runType = RtfCharState::DoubleByte;
    } else if (name == "rtlch" || name == "ltrch") {
        c.runType = RtfCharState::Unnamed;
    } else if (name == "cf") {
        // Colour indices into m_colours, resolved when the format is built.
        c.fore = param;
    } else if (name == "cb" || name == "highlight" || name == "chcbpat") {
        c.back = param;
    } else if (name == "v") {
        c.hidden = on;
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::paragraphWord(QByteArrayView name, bool hasParam, int param)
{
    RtfParaState &p = top().para;
    if (name == "pard") {
        // \pard resets every paragraph property, list and table flags included, to their defaults.
        p = RtfParaState();
    } else if (name == "ql") {
        p.alignment = Qt::AlignLeft;
    } else if (name == "qc") {
        p.alignment = Qt::AlignHCenter;
    } else if (name == "qr") {
        p.alignment = Qt::AlignRight;
    } else if (name == "qj" || name == "qd") {
        p.alignment = Qt::AlignJustify;
    } else if (name == "li") {
        p.leftIndent = param;
    } else if (name == "ri") {
        p.rightIndent = param;
    } else if (name == "fi") {
        p.firstIndent = param;
    } else if (name == "sb") {
        p.spaceBefore = param;
    } else if (name == "sa") {
        p.spaceAfter = param;
    } else if (name == "sl") {
        p.lineSpacing = param;
    } else if (name == "slmult") {
        p.lineMultiple = toggleOn(hasParam, param);
    } else if (name == "tqr") {
        p.nextTabType = QTextOption::RightTab;
    } else if (name == "tqc") {
        p.nextTabType = QTextOption::CenterTab;
    } else if (name == "tqdec") {
        p.nextTabType = QTextOption::DelimiterTab;
    } else if (name == "tx" || name == "tb") {
        // At most 64 tab stops are kept per paragraph; the type set by \tqr, \tqc or \tqdec
        // applies to the next stop only, then reverts to left.
        if (p.tabs.size() < 64)
            p.tabs.append(
                QTextOption::Tab(twipsToPixels(param), p.nextTabType,
                                 p.nextTabType == QTextOption::DelimiterTab ? QChar('.') : QChar()));
        p.nextTabType = QTextOption::LeftTab;
    } else if (name == "ls") {
        p.listOverride = param;
    } else if (name == "ilvl") {
        p.listLevel = param;
    } else if (name == "intbl") {
        p.inTable = true;
    } else if (name == "itap") {
        // \itap0 takes the paragraph out of any table; \itap1 and above put it in one.
        p.nestLevel = param;
        p.inTable = param > 0;
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::tableWord(QByteArrayView name, int param)
{
    // Only outermost rows shape the table; words from deeper levels would otherwise redefine the
    // outer row halfway through.
    const bool nested = top().para.nestLevel > 1;
    if (nested && (name == "trowd" || name == "cellx" || name == "clmgf" || name == "clmrg" ||
                   name == "clvmgf" || name == "clvmrg")) {
        // Rows of nested tables are laid out flat: their definitions must not touch the outer row.
    } else if (name == "trowd") {
        m_out.table.defineRow();
    } else if (name == "cellx") {
        m_out.table.addCell(param);
    } else if (name == "clmgf") {
        m_out.table.markMergeFirst();
    } else if (name == "clmrg") {
        m_out.table.markMergeNext();
    } else if (name == "clvmgf") {
        m_out.table.markVerticalMergeFirst();
    } else if (name == "clvmrg") {
        m_out.table.markVerticalMergeNext();
    } else if (name == "cell") {
        // The cell's text is flushed and its paragraph numbered and formatted before endCell, so
        // the format lands on the cell's own block.
        flushText();
        m_out.table.enterCell(m_out.cursor);
        numberListParagraph(top().para);
        applyBlockFormat(top().para);
        m_out.table.endCell();
        checkSize();
    } else if (name == "row") {
        flushText();
        m_out.table.endRow();
    } else if (name == "nestcell" || name == "nestrow") {
        // Nested tables are laid out flat inside their outer cell, a paragraph per cell.
        endParagraph();
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::specialWord(QByteArrayView name, bool hasParam, int param)
{
    static const struct
    {
        QByteArrayView name;
        char16_t character;
    } characters[] = {
        {"tab", u'\t'},         {"emdash", u'\u2014'},  {"endash", u'\u2013'},    {"bullet", u'\u2022'},
        {"lquote", u'\u2018'},  {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},   {"zwj", u'\u200D'},
        {"zwnj", u'\u200C'},    {"line", u'\u2028'},    {"lbr", u'\u2028'},
    };
    // Each of these words becomes one fixed character; \line and \lbr give a line separator, which
    // breaks the line inside the paragraph.
    for (const auto &entry : characters) {
        if (entry.name == name) {
            appendText(QString(QChar(entry.character)));
            return true;
        }
    }
    if (name == "par" || name == "sect" || name == "column") {
        endParagraph();
    } else if (name == "page") {
        endParagraph();
        // The break is applied to the next paragraph's format, through applyBlockFormat.
        m_out.pageBreakPending = true;
    } else if (name == "chftn") {
        footnoteMark();
    } else if (name == "ftnalt") {
        makeEndnote();
    } else if (name.startsWith("ftnn")) {
        // The part of the word after the prefix is passed as the numbering style: \ftnnrlc passes
        // rlc.
        m_notes.setStyle(RtfNotes::Footnote, QString::fromLatin1(name.sliced(4)));
    } else if (name.startsWith("aftnn")) {
        m_notes.setStyle(RtfNotes::Endnote, QString::fromLatin1(name.sliced(5)));
    } else {
        return false;
    }
    return true;
}

bool RtfDocumentBuilder::pictureWord(QByteArrayView name, bool hasParam, int param)
{
    // Called only while the destination is Picture, which destinationWord sets together with
    // m_picture.
    RtfPicture &picture = *m_picture;
    if (name == "pngblip")
        picture.setFormat(RtfPicture::Png);
    else if (name == "jpegblip")
        picture.setFormat(RtfPicture::Jpeg);
    else if (name == "wmetafile")
        picture.setFormat(RtfPicture::Wmf);
    else if (name == "emfblip")
        picture.setFormat(RtfPicture::Emf);
    else if (name == "dibitmap")
        picture.setFormat(RtfPicture::Dib);
    else if (name == "wbitmap")
        picture.setFormat(RtfPicture::Bitmap);
    else if (name == "macpict")
        picture.setFormat(RtfPicture::Mac);
    else if (name == "picw")
        picture.setSourceWidth(param);
    else if (name == "pich")
        picture.setSourceHeight(param);
    else if (name == "picwgoal")
        picture.setGoalWidth(param);
    else if (name == "pichgoal")
        picture.setGoalHeight(param);
    else if (name == "picscalex")
        picture.setScaleX(param);
    else if (name == "picscaley")
        picture.setScaleY(param);
    else
        return false;
    return true;
}

void RtfDocumentBuilder::controlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        m_ignorableNext = true;
        break;
    case '\\':
    case '{':
    case '}': {
        // Escaped braces and backslashes go through text(), so they land wherever text goes: a
        // font name, a field instruction or the body.
        const char literal[1] = {symbol};
        text(QByteArrayView(literal, 1));
        break;
    }
    case '~':
        if (top().destination == Destination::Text)
            appendText(QString(QChar(0x00A0)));
        break;
    case '-':
        if (top().destination == Destination::Text)
            appendText(QString(QChar(0x00AD)));
        break;
    case '_':
        if (top().destination == Destination::Text)
            appendText(QString(QChar(0x2011)));
        break;
    case '\n':
        // A backslash followed by a line break ends the paragraph, just like \par.
        if (top().destination == Destination::Text)
            endParagraph();
        break;
    case '\t':
        if (top().destination == Destination::Text)
            appendText(QStringLiteral("\t"));
        break;
    default:
        break;
    }
}

void RtfDocumentBuilder::text(QByteArrayView bytes)
{
    switch (top().destination) {
    case Destination::Text:
        appendBytes(bytes);
        break;
    case Destination::FontTable:
        // A semicolon ends each font entry; every other byte is part of the name, which is decoded
        // later.
        for (char c : bytes) {
            if (c == ';')
                finishFontEntry();
            else
                m_fontName.append(c);
        }
        break;
    case Destination::ColorTable:
        // Only semicolons count here, since the components arrive as control words; each semicolon
        // stores one entry, even if it is empty.
        for (char c : bytes) {
            if (c == ';') {
                m_colours.append(m_colourEntry.value_or(QColor()));
                m_colourEntry.reset();
            }
        }
        break;
    case Destination::Picture:
        m_picture->appendHex(bytes);
        break;
    case Destination::FieldInstruction:
        if (!m_fields.empty())
            m_fields.back().instruction += decoderFor(currentCodePage()).decode(bytes);
        break;
    case Destination::LevelText:
        // Level text is always decoded as windows-1252, whatever the document's code page.
        m_lists.appendLevelText(QStringDecoder("windows-1252").decode(bytes));
        break;
    case Destination::NumberTextBefore:
    case Destination::NumberTextAfter: {
        RtfParaState &para = top().para;
        const auto font = m_fonts.find(para.pnFont);
        const bool symbol = font != m_fonts.end() && font->second.symbol;
        QString text = symbol ? RtfSymbolFonts::decode(bytes, RtfSymbolFonts::codePageOf(font->second.family))
                              : QString(decoderFor(m_documentCodePage).decode(bytes));
        // \'b7 is the Symbol font's bullet also where the writer left the font out.
        text.replace(QChar(0x00B7), QChar(0x2022));
        (top().destination == Destination::NumberTextBefore ? para.pnBefore : para.pnAfter) += text;
        break;
    }
    default:
        break;
    }
}

void RtfDocumentBuilder::hexByte(uchar byte)
{
    const char c = char(byte);
    // Inside a picture \'hh carries nothing; the hex digits come as text.
    if (top().destination == Destination::Picture)
        return;
    // A \'hh byte goes in raw, so consecutive bytes of a multibyte character collect in
    // m_pendingBytes and are decoded together.
    text(QByteArrayView(&c, 1));
}

void RtfDocumentBuilder::notePendingFormat()
{
    // Buffered text is written as soon as the format or the label flag changes, so each inserted
    // run has one format.
    if ((!m_pendingText.isEmpty() || !m_pendingBytes.isEmpty()) &&
        (!(m_pendingFormat == top().chars) || m_pendingIsLabel != top().listLabel))
        flushText();
    m_pendingFormat = top().chars;
    m_pendingIsLabel = top().listLabel;
}

void RtfDocumentBuilder::appendText(const QString &text)
{
    if (top().chars.hidden)
        return;
    notePendingFormat();
    // Bytes already buffered are decoded first, so text and bytes keep their order.
    flushBytes();
    m_pendingText += text;
}

void RtfDocumentBuilder::appendBytes(QByteArrayView bytes)
{
    if (top().chars.hidden)
        return;
    notePendingFormat();
    const int codePage = currentCodePage();
    // A change of code page, for example a switch to a font with another charset, decodes what
    // came before, so each batch decodes with one code page.
    if (!m_pendingBytes.isEmpty() && codePage != m_pendingCodePage)
        flushBytes();
    m_pendingCodePage = codePage;
    m_pendingBytes.append(bytes.data(), bytes.size());
}

void RtfDocumentBuilder::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    if (RtfSymbolFonts::isSymbolCodePage(m_pendingCodePage))
        m_pendingText += RtfSymbolFonts::decode(m_pendingBytes, m_pendingCodePage);
    else
        m_pendingText += decoderFor(m_pendingCodePage).decode(m_pendingBytes);
    m_pendingBytes.clear();
}

void RtfDocumentBuilder::flushText()
{
    flushBytes();
    if (m_pendingText.isEmpty())
        return;
    if (m_pendingIsLabel) {
        // \'b7 is the Symbol font's bullet also where the writer left the font out.
        m_pendingText.replace(QChar(0x00B7), QChar(0x2022));
    }
    prepareInsertion();
    // labelStart marks where the first label run began and labelEnd where the latest ended;
    // together they span the writer's \listtext or \pntext in this block.
    if (m_pendingIsLabel && m_out.labelStart < 0)
        m_out.labelStart = m_out.cursor.position();
    insertRun(m_pendingText, m_pendingFormat);
    // Once text follows, a later \nonshppict no longer replaces the frame before it.
    m_out.frameToReplace = -1;
    if (++m_runCount > maxRuns)
        m_ended = true;
    checkSize();
    if (m_pendingIsLabel)
        m_out.labelEnd = m_out.cursor.position();
    m_pendingText.clear();
}

QTextCharFormat RtfDocumentBuilder::charFormat(const RtfCharState &state)
{
    const RtfFont *font = fontAt(state.font);
    // Only the last format is cached, keyed on the state and the resolved font, so a long stretch
    // of runs in one format builds it once.
    if (!m_cacheValid || m_cachedFont != font || !(m_cachedState == state)) {
        m_cachedFormat = toCharFormat(state, font, m_colours);
        m_cachedState = state;
        m_cachedFont = font;
        m_cacheValid = true;
    }
    return m_cachedFormat;
}

void RtfDocumentBuilder::insertRun(const QString &text, const RtfCharState &state)
{
    const QTextCharFormat format = charFormat(state);
    const RtfFont *eastAsian = state.eastAsianFont >= 0 ? fontAt(state.eastAsianFont) : nullptr;
    // A single insertion suffices when there is no separate, usable East Asian font: none at all,
    // an empty family, a symbol font, or the same font as the Latin one.
    if (!eastAsian || eastAsian->family.isEmpty() || eastAsian->symbol || eastAsian == fontAt(state.font)) {
        m_out.cursor.insertText(text, format);
        return;
    }
    // Each character takes the font of its script: CJK characters the run's East Asian font, the
    // rest its Latin one.
    QTextCharFormat eastAsianFormat = format;
    eastAsianFormat.setFontFamilies({eastAsian->family});
    qsizetype start = 0;
    bool startsEastAsian = false;
    // Walks the text by code point, keeping surrogate pairs whole, and cuts it wherever the script
    // kind changes. For example "ab漢字c" goes in as "ab", "漢字" and "c", the middle part in the East
    // Asian font.
    for (qsizetype at = 0, length = 1; at < text.size(); at += length) {
        char32_t c = text.at(at).unicode();
        length = 1;
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            length = 2;
        }
        const bool east = isEastAsian(c);
        if (at == 0) {
            startsEastAsian = east;
        } else if (east != startsEastAsian) {
            m_out.cursor.insertText(text.mid(start, at - start), startsEastAsian ? eastAsianFormat : format);
            start = at;
            startsEastAsian = east;
        }
    }
    m_out.cursor.insertText(text.mid(start), startsEastAsian ? eastAsianFormat : format);
}

void RtfDocumentBuilder::footnoteMark()
{
    if (top().chars.hidden)
        return;
    flushText();
    prepareInsertion();
    // Inside a note, \chftn is the note's own copy of the mark. It is written at most once, and
    // only for a note that has a number.
    if (m_note.depth >= 0) {
        // The note's own copy of its mark, which leads back to the mark in the text.
        if (m_note.number == 0 || m_note.numbered)
            return;
        m_note.numbered = true;
        QTextCharFormat format = charFormat(top().chars);
        format.setAnchor(true);
        format.setAnchorNames({RtfNotes::noteAnchor(m_note.kind, m_note.number)});
        if (m_note.markStart >= 0)
            format.setAnchorHref(u'#' + RtfNotes::markAnchor(m_note.kind, m_note.number));
        m_out.cursor.insertText(m_notes.mark(m_note.kind, m_note.number), format);
        checkSize();
        return;
    }
    // Numbered as a footnote until its note says otherwise.
    m_markNumber = m_notes.next(RtfNotes::Footnote);
    m_markStart = m_out.cursor.position();
    m_out.cursor.insertText(m_notes.mark(RtfNotes::Footnote, m_markNumber), charFormat(top().chars));
    m_markEnd = m_out.cursor.position();
    if (++m_runCount > maxRuns)
        m_ended = true;
    checkSize();
}

void RtfDocumentBuilder::beginNote()
{
    m_note = Note();
    // The stack size here is the depth endGroup waits for to end the note.
    m_note.depth = int(m_groups.size());
    // A \chftn just before takes this note as its own; the mark's range moves into the note,
    // leaving nothing pending for the next note.
    if (m_markStart >= 0) {
        m_note.number = m_markNumber;
        m_note.markStart = std::exchange(m_markStart, -1);
        m_note.markEnd = std::exchange(m_markEnd, -1);
    }
    // A note is a text of its own: it starts plain, whatever the mark around it looked like.
    top().chars = RtfCharState();
    top().para = RtfParaState();
    top().listLabel = false;
    top().shapePicture = false;
    setDestination(Destination::Text);
    enterNotes(RtfNotes::Footnote);
    linkBodyMark();
}

void RtfDocumentBuilder::makeEndnote()
{
    // \chftn comes before its note; only the note says it is an endnote, numbered apart. It says so
    // before its text.
    if (m_note.depth < 0 || m_note.kind == RtfNotes::Endnote || m_out.cursor.position() != m_note.start)
        return;
    leaveNotes();
    if (m_note.number > 0) {
        // The footnote number is handed back and the note renumbered in the endnote sequence; the
        // body mark is then rewritten by linkBodyMark.
        m_notes.takeBack(RtfNotes::Footnote);
        m_note.number = m_notes.next(RtfNotes::Endnote);
    }
    enterNotes(RtfNotes::Endnote);
    linkBodyMark();
}

void RtfDocumentBuilder::endNote()
{
    flushText();
    // The mark is inserted at the note's start position, followed by a space, with a link back to
    // the body mark.
    if (m_note.number > 0 && !m_note.numbered) {
        // The writer gave the note no copy of its mark: it starts with its number all the same.
        QTextCharFormat format = charFormat(RtfCharState());
        QTextCharFormat mark = format;
        mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        mark.setAnchor(true);
        mark.setAnchorNames({RtfNotes::noteAnchor(m_note.kind, m_note.number)});
        mark.setAnchorHref(u'#' + RtfNotes::markAnchor(m_note.kind, m_note.number));
        QTextCursor start(m_out.cursor.document());
        start.setPosition(m_note.start);
        start.insertText(m_notes.mark(m_note.kind, m_note.number), mark);
        start.insertText(QStringLiteral(" "), format);
    }
    if (m_out.table.active())
        m_out.table.leave(m_out.cursor);
    // The last paragraph is numbered, formatted and closed only if it holds something, so an empty
    // note leaves no extra block.
    if (m_out.cursor.position() > m_out.cursor.block().position()) {
        numberListParagraph(top().para);
        applyBlockFormat(top().para);
        m_out.cursor.insertBlock();
    }
    leaveNotes();
    m_note = Note();
    checkSize();
}

void RtfDocumentBuilder::linkBodyMark()
{
    if (m_note.markStart < 0)
        return;
    QTextCursor mark(m_document.get());
    mark.setPosition(m_note.markStart);
    mark.setPosition(m_note.markEnd, QTextCursor::KeepAnchor);
    // The mark keeps its format but gains a link to the note and an anchor the note links back to.
    // Its text is rewritten because the kind or number may have changed.
    QTextCharFormat format = mark.charFormat();
    format.setAnchor(true);
    format.setAnchorHref(u'#' + RtfNotes::noteAnchor(m_note.kind, m_note.number));
    format.setAnchorNames({RtfNotes::markAnchor(m_note.kind, m_note.number)});
    const QString text = m_notes.mark(m_note.kind, m_note.number);
    mark.insertText(text, format);
    // The new mark can differ in length from the old one, so the stored end is recomputed.
    m_note.markEnd = m_note.markStart + int(text.size());
}

void RtfDocumentBuilder::enterNotes(RtfNotes::Kind kind)
{
    Output &notes = m_noteOutputs[kind];
    // Each note document gets its cursor and edit block the first time it is used; finish() closes
    // them.
    if (notes.cursor.isNull()) {
        notes.cursor = QTextCursor(m_notes.document(kind));
        notes.cursor.beginEditBlock();
    }
    // After the swap every output routine writes into the note document without knowing;
    // leaveNotes swaps back with the same kind's slot.
    std::swap(m_out, notes);
    m_note.kind = kind;
    // The note's start position is what makeEndnote compares against and where endNote puts a
    // missing mark.
    m_note.start = m_out.cursor.position();
}

void RtfDocumentBuilder::leaveNotes()
{
    std::swap(m_out, m_noteOutputs[m_note.kind]);
}

void RtfDocumentBuilder::prepareInsertion()
{
    // Once the outermost group has closed, the stack is empty, and the kept final paragraph state
    // decides.
    const RtfParaState &para = m_groups.empty() ? m_finalPara : top().para;
    // A paragraph marked in-table, or any defined row, puts the cursor into a cell; otherwise any
    // open table is left before inserting.
    if (para.inTable || m_out.table.rowDefined())
        m_out.table.enterCell(m_out.cursor);
    else if (m_out.table.active())
        m_out.table.leave(m_out.cursor);
}

void RtfDocumentBuilder::endParagraph()
{
    flushText();
    prepareInsertion();
    m_out.frameToReplace = -1;
    // The current block is numbered and formatted before insertBlock starts the next one, which
    // would otherwise take the format instead.
    numberListParagraph(top().para);
    applyBlockFormat(top().para);
    m_out.cursor.insertBlock();
    checkSize();
}

void RtfDocumentBuilder::checkSize()
{
    // The body and both note documents count toward the same limits.
    if (m_document->blockCount() + m_notes.blockCount() > maxBlocks ||
        m_document->characterCount() + m_notes.characterCount() > maxCharacters)
        m_ended = true;
}

void RtfDocumentBuilder::numberListParagraph(const RtfParaState &para)
{
    // The label range is consumed here whether or not it is used, so it cannot leak into the next
    // paragraph.
    const int labelStart = std::exchange(m_out.labelStart, -1);
    const int labelEnd = std::exchange(m_out.labelEnd, -1);
    const bool numbered = para.pnKind == 1;
    // Records whether this paragraph is numbered and learns whether the previous one was; this
    // decides whether \pn counting continues.
    const bool continues = std::exchange(m_out.lastParagraphNumbered, numbered);
    const QTextBlock block = m_out.cursor.block();
    // A label counts only if it started inside the current block.
    const bool hasLabel = labelStart >= block.position() && labelEnd > labelStart;
    const int textStart = hasLabel ? labelEnd : block.position();
    if (m_out.cursor.position() <= textStart)
        return; // an empty item keeps what the writer put there
    QString label;
    if (para.listOverride > 0) {
        // The number comes from the list definition, as the writer's word processor would count it;
        // the \listtext and \pn the writer put in for older readers give way to it, also when the
        // list is not defined and so numbers nothing.
        label = m_lists.nextLabel(para.listOverride, para.listLevel);
        if (label.isEmpty() && hasLabel) {
            QTextCursor cursor(m_out.cursor.document());
            cursor.setPosition(labelStart);
            cursor.setPosition(labelEnd, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    } else if (para.pnKind != 0) {
        // Consecutive numbered paragraphs count up from pnStart: 1, 2, 3. Any paragraph in between
        // that is not numbered restarts the count at its next numbered paragraph.
        m_out.pnCounter = numbered && continues ? m_out.pnCounter + 1 : para.pnStart;
        if (hasLabel)
            return; // the writer's own \pntext
        if (para.pnKind == 2) {
            // A bullet drawn from a symbol font shows as the character it stands for; others, and
            // glyphs with no character, as the usual bullet.
            const RtfFont *font = para.pnFont >= 0 ? fontAt(para.pnFont) : nullptr;
            const bool drawn = font && font->symbol && !para.pnBefore.trimmed().isEmpty() &&
                               !para.pnBefore.contains(QChar(RtfSymbolFonts::placeholder));
            label = drawn ? para.pnBefore : RtfListTable::standardBullet(0);
        } else {
            // The label joins pnBefore, the counter in the chosen format, and pnAfter.
            label = para.pnBefore + RtfListTable::formatNumber(m_out.pnCounter, para.pnFormat) + para.pnAfter;
        }
    }
    if (label.isEmpty())
        return;
    QTextCursor cursor(m_out.cursor.document());
    cursor.setPosition(block.position());
    // When the writer gave a label, the new one replaces its range; otherwise it goes in at the
    // start of the block. In both cases a tab follows it.
    if (textStart != block.position()) {
        cursor.setPosition(labelStart);
        cursor.setPosition(labelEnd, QTextCursor::KeepAnchor);
    }
    cursor.insertText(label + u'\t');
}

void RtfDocumentBuilder::applyBlockFormat(const RtfParaState &para)
{
    QTextBlockFormat format = toBlockFormat(para);
    // The pending break is used up by the first paragraph formatted after \page.
    if (std::exchange(m_out.pageBreakPending, false))
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    m_out.cursor.setBlockFormat(format);
}

void RtfDocumentBuilder::insertPicture()
{
    const RtfPicture picture = std::move(*m_picture);
    m_picture.reset();
    // Past the picture limit the data is still read but nothing is shown.
    if (++m_pictureCount > maxPictures)
        return;
    // Nothing more is decoded once the byte budget is spent, and an image that would overrun what
    // is left is dropped for a frame.
    QImage image = m_imageBytes < maxImageBytes ? picture.decode() : QImage();
    if (image.sizeInBytes() > maxImageBytes - m_imageBytes)
        image = QImage();
    const QSizeF size = picture.displaySize(image);

    const bool alternative = top().destination == Destination::Alternative;
    const int frameToReplace = std::exchange(m_out.frameToReplace, -1);
    // An alternative only upgrades an earlier frame: it is used only when it decodes and a frame
    // is waiting.
    if (alternative && (image.isNull() || frameToReplace < 0))
        return;

    QString name;
    if (!image.isNull()) {
        name = QStringLiteral("rtfimage:%1").arg(++m_imageCount);
        m_imageBytes += image.sizeInBytes();
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    } else {
        // Frames are shared by size, and past the budget one small frame stands in for all.
        QImage frame = RtfPicture::placeholder(m_imageBytes < maxImageBytes ? size : QSizeF(16, 16));
        // The name holds the frame size, so frames of equal size share one resource and count
        // against the budget once.
        name = QStringLiteral("rtfframe:%1x%2").arg(frame.width()).arg(frame.height());
        if (m_document->resource(QTextDocument::ImageResource, QUrl(name)).isNull()) {
            m_imageBytes += frame.sizeInBytes();
            m_document->addResource(QTextDocument::ImageResource, QUrl(name), frame);
        }
    }
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    if (alternative) {
        QTextCursor frame(m_out.cursor.document());
        frame.setPosition(frameToReplace);
        // Selects the one object character of the waiting frame and replaces it with the decoded
        // picture.
        frame.setPosition(frameToReplace + 1, QTextCursor::KeepAnchor);
        frame.insertImage(format);
        return;
    }
    flushText();
    prepareInsertion();
    const int position = m_out.cursor.position();
    m_out.cursor.insertImage(format);
    // A shape picture that failed to decode leaves its position behind, so a following \nonshppict
    // copy can replace it.
    if (image.isNull() && top().shapePicture)
        m_out.frameToReplace = position;
}

QStringDecoder &RtfDocumentBuilder::decoderFor(int codePage)
{
    // Decoders are kept per code page and reused for every run in that page.
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        QStringDecoder decoder(encodingNameForCodePage(codePage));
        // When no valid decoder can be made from the name, a windows-1252 decoder is stored under
        // the requested code page instead.
        if (!decoder.isValid())
            decoder = QStringDecoder("windows-1252");
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    return found->second;
}

int RtfDocumentBuilder::currentCodePage() const
{
    const RtfFont *font = currentFont();
    // A symbol font maps its bytes through its own table, whatever charset it declared.
    if (font && font->symbol)
        return RtfSymbolFonts::codePageOf(font->family);
    if (font && font->codePage)
        return font->codePage;
    return m_documentCodePage;
}

const RtfFont *RtfDocumentBuilder::currentFont() const
{
    const RtfCharState &chars = top().chars;
    // Double-byte text is written in the code page of its own font.
    if (chars.runType == RtfCharState::DoubleByte && chars.eastAsianFont >= 0)
        return fontAt(chars.eastAsianFont);
    return fontAt(chars.font);
}

const RtfFont *RtfDocumentBuilder::fontAt(int index) const
{
    // A negative index means the font set by \deff: with \deff0, index -1 finds font 0. This
    // returns null if no such font was defined.
    const auto found = m_fonts.find(index >= 0 ? index : m_defaultFont);
    return found == m_fonts.end() ? nullptr : &found->second;
}

int RtfDocumentBuilder::characterCount() const
{
    // Returns 0 once finish() has moved the document out.
    return m_document ? m_document->characterCount() : 0;
}

std::unique_ptr<QTextDocument> RtfDocumentBuilder::finish()
{
    // Open groups are closed from the inside out. The last endGroup pops the root state, storing
    // the final paragraph state and ending the document.
    if (!m_groups.empty()) {
        // Groups left open at the end of the file: the document ends here.
        while (m_groups.size() > 1)
            endGroup();
        endGroup();
    }
    flushText();
    if (m_started) {
        // The last paragraph is numbered and formatted but not closed, so the document gets no
        // trailing empty block.
        numberListParagraph(m_finalPara);
        applyBlockFormat(m_finalPara);
    }
    // The note edit blocks are closed before their documents are appended to the body.
    for (Output &notes : m_noteOutputs) {
        if (!notes.cursor.isNull())
            notes.cursor.endEditBlock();
    }
    if (!m_notes.isEmpty(RtfNotes::Footnote) || !m_notes.isEmpty(RtfNotes::Endnote)) {
        QTextCursor end(m_document.get());
        end.movePosition(QTextCursor::End);
        m_notes.appendTo(end);
    }
    m_out.cursor.endEditBlock();
    m_out.cursor = QTextCursor();
    // The builder keeps no document after this, so finish() can hand it over only once.
    return std::move(m_document);
}

} // namespace quelvarium
