#include "rtf/controls/richtextbox.h"

#include "rtf/rtfchunkedreader.h"
#include "rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <vector>

namespace quelvarium {

namespace {

using namespace std::chrono_literals;

// Files up to this size are read and shown in one piece: they take no longer than a first screen.
constexpr qsizetype wholeReadBytes = 64 * 1024;
// Enough text for the top of the box and some scrolling, tables of short cells included.
constexpr int firstScreensCharacters = 3000;
// Reading of the rest between two turns of the event loop: short enough to keep scrolling smooth.
constexpr std::chrono::milliseconds readSlice = 8ms;

// A stretch of text under one link within the document, [start, end); a link is often several fragments.
struct LinkRun
{
    int start = 0;
    int end = 0;
    QString href;
};

std::vector<LinkRun> linksIn(const QTextBlock &block)
{
    std::vector<LinkRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isAnchor() || !format.anchorHref().startsWith(u'#'))
            continue;
        if (!runs.empty() && runs.back().end == fragment.position() &&
            runs.back().href == format.anchorHref())
            runs.back().end += fragment.length();
        else
            runs.push_back(
                {fragment.position(), fragment.position() + fragment.length(), format.anchorHref()});
    }
    return runs;
}

QTextCursor selecting(QTextDocument *document, const LinkRun &run)
{
    QTextCursor cursor(document);
    cursor.setPosition(run.start);
    cursor.setPosition(run.end, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse);
    m_readTimer.setInterval(0);
    connect(&m_readTimer, &QTimer::timeout, this, &RichTextBox::readMore);
}

RichTextBox::~RichTextBox() = default;

bool RichTextBox::load(const QString &path, QString *error)
{
    std::optional<QByteArray> bytes = readRtfFile(path, error);
    if (!bytes)
        return false;
    m_readTimer.stop();
    m_pending.reset();
    if (bytes->size() <= wholeReadBytes) {
        display(RtfReader::read(*bytes).document);
        return true;
    }
    bool whole = false;
    display(RtfReader::readBeginning(*bytes, firstScreensCharacters, &whole).document);
    if (!whole) {
        m_pending = std::make_unique<RtfChunkedReader>(std::move(*bytes));
        m_readTimer.start();
    }
    return true;
}

void RichTextBox::display(std::unique_ptr<QTextDocument> document)
{
    m_renderer.release();
    // Marks laid over the text (the find bar's) hold cursors into the document: they go with it, while
    // it still exists.
    setExtraSelections({});
    // The editor deletes a document of its own when it gets another; one loaded here is ours to delete.
    QTextDocument *previous = this->document()->parent() == this ? this->document() : nullptr;
    document->setParent(this);
    setDocument(document.release());
    delete previous;
}

void RichTextBox::clear()
{
    m_readTimer.stop();
    m_pending.reset();
    QTextEdit::clear();
}

void RichTextBox::readMore()
{
    if (m_pending && m_pending->readFor(readSlice))
        showWholeDocument();
}

void RichTextBox::finishLoading()
{
    if (m_pending)
        showWholeDocument();
}

void RichTextBox::showWholeDocument()
{
    m_readTimer.stop();
    std::unique_ptr<QTextDocument> whole = std::exchange(m_pending, nullptr)->finish();

    // The top shown is the whole document's beginning laid out alike: at the same scroll position
    // and with the same selection the view does not change.
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    QScrollBar *vertical = verticalScrollBar();
    const int top = vertical->value();
    const int left = horizontalScrollBar()->value();

    display(std::move(whole));

    const int last = std::max(document()->characterCount() - 1, 0);
    QTextCursor cursor(document());
    cursor.setPosition(std::min(anchor, last));
    cursor.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    // The layout runs ahead lazily; a look at the view's bottom lays it out that far, and the scroll
    // range follows once the layout reports its size.
    document()->documentLayout()->hitTest(QPointF(0, top + viewport()->height()), Qt::FuzzyHit);
    if (top > vertical->maximum())
        vertical->setMaximum(top);
    vertical->setValue(top);
    horizontalScrollBar()->setValue(left);
    emit loadFinished();
}

int RichTextBox::textLength()
{
    finishLoading();
    return std::max(document()->characterCount() - 1, 0);
}

int RichTextBox::renderRange(QPainter &painter, const QRect &drawTwips, const QRect &pageTwips, int firstChar)
{
    finishLoading();
    return m_renderer.render(painter, drawTwips, pageTwips, firstChar, *document());
}

void RichTextBox::releaseRenderCache()
{
    m_renderer.release();
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    const QString href = anchorAt(event->position().toPoint());
    m_pressedAnchor = event->button() == Qt::LeftButton && href.startsWith(u'#') ? href : QString();
    QTextEdit::mousePressEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // A link within the document (a footnote's mark and its note) scrolls there; one that leads
    // out of it is left alone.
    const QString pressed = std::exchange(m_pressedAnchor, QString());
    if (event->button() == Qt::LeftButton && !pressed.isEmpty() &&
        anchorAt(event->position().toPoint()) == pressed) {
        finishLoading(); // the notes come last
        scrollToAnchor(pressed.mid(1));
    }
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (const QString href = selectedLink(); !href.isEmpty()) {
            followLink(href);
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    // Tabbing in goes on from what is on screen: the first link selected is one the reader can see, not
    // one the view would jump to.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        const QRect area = viewport()->rect();
        if (!area.contains(cursorRect().center())) {
            setTextCursor(cursorForPosition(event->reason() == Qt::TabFocusReason ? area.topLeft()
                                                                                  : area.bottomRight()));
        }
    }
    QTextEdit::focusInEvent(event);
}

bool RichTextBox::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        if (const QTextCursor link = adjacentLink(next); !link.isNull()) {
            setTextCursor(link);
            return true;
        }
    }
    return QTextEdit::focusNextPrevChild(next);
}

QTextCursor RichTextBox::adjacentLink(bool forward) const
{
    const QTextCursor current = textCursor();
    if (forward) {
        const int from = current.selectionEnd();
        for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
            for (const LinkRun &run : linksIn(block)) {
                if (run.start >= from)
                    return selecting(document(), run);
            }
        }
    } else {
        const int before = current.selectionStart();
        for (QTextBlock block = document()->findBlock(before); block.isValid(); block = block.previous()) {
            const std::vector<LinkRun> runs = linksIn(block);
            for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
                if (run->end <= before)
                    return selecting(document(), *run);
            }
        }
    }
    return {};
}

QString RichTextBox::selectedLink() const
{
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return {};
    for (const LinkRun &run : linksIn(document()->findBlock(selection.selectionStart()))) {
        if (run.start == selection.selectionStart() && run.end == selection.selectionEnd())
            return run.href;
    }
    return {};
}

void RichTextBox::followLink(const QString &href)
{
    finishLoading(); // the notes come last
    const QString name = href.mid(1);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().anchorNames().contains(name))
                continue;
            QTextCursor there(document());
            there.setPosition(fragment.position());
            for (const LinkRun &run : linksIn(block)) {
                if (run.start == fragment.position())
                    there = selecting(document(), run);
            }
            setTextCursor(there);
            scrollToAnchor(name);
            return;
        }
    }
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace quelvarium
