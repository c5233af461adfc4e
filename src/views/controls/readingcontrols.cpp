/*
 * Puts reading aloud, text scaling and a remembered reading place onto a text edit. Window
 * shortcuts call toggleReading, pauseOrResume, stopReading and setTextScale, and event filters on
 * the text and its viewport catch Ctrl+wheel and the context menu that makeMenu builds. The shared
 * ReadingComfort holds the scale, the speech rate, a place per key and the one ReadAloud engine,
 * which this object claims by passing itself to start and gives up with release. documentLoaded
 * runs after each load and leaveDocument before leaving it. A place beyond what a loading
 * RichTextBox has read waits in m_pendingPlace until loadFinished reaches wholeDocumentShown.
 */
#include "views/controls/readingcontrols.h"

#include "reading/readingcomfort.h"
#include "reading/spokentext.h"
#include "rtf/controls/richtextbox.h"
#include "rtf/textscale.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

namespace quelvarium {

namespace {

// The shortcut is parented to window, which owns it, and run is connected with receiver as
// context, so the connection ends when receiver is destroyed.
QShortcut *makeShortcut(const QList<QKeySequence> &keys, QWidget *window, QObject *receiver,
                        std::function<void()> run)
{
    auto *shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    // Window context: the keys work wherever the focus is inside window, not only in the text.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, std::move(run));
    return shortcut;
}

} // namespace

ReadingControls::ReadingControls(ReadingComfort &comfort, QTextEdit *text, QWidget *window)
    : QObject(window), m_comfort(comfort), m_text(text), m_window(window)
{
    makeShortcut({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, window, this,
                 [this] { toggleReading(); });
    makeShortcut({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, window, this,
                 [this] { setTextScale(m_comfort.largerTextScale()); });
    makeShortcut({QKeySequence::ZoomOut}, window, this,
                 [this] { setTextScale(m_comfort.smallerTextScale()); });
    // Ctrl+0 resets to the unscaled 1.0.
    makeShortcut({QKeySequence(Qt::CTRL | Qt::Key_0)}, window, this, [this] { setTextScale(1.0); });
    // Space and Escape are the reading's only while it reads: otherwise they press the focused button and
    // close the window, as they always did.
    m_pause = makeShortcut({QKeySequence(Qt::Key_Space)}, window, this, [this] { pauseOrResume(); });
    m_stop = makeShortcut({QKeySequence(Qt::Key_Escape)}, window, this, [this] { stopReading(); });
    // Both start disabled; readingStateChanged enables them while the reader is in any state other
    // than Idle.
    m_pause->setEnabled(false);
    m_stop->setEnabled(false);

    // Both the viewport and the text edit are filtered, because eventFilter takes a context menu
    // event from either of them.
    text->viewport()->installEventFilter(this);
    // DefaultContextMenu makes the widget receive ContextMenu events, which the filter then takes
    // over.
    text->setContextMenuPolicy(Qt::DefaultContextMenu);
    text->installEventFilter(this);
    // Only a RichTextBox loads in stages; with a plain QTextEdit this is never connected, and a
    // place beyond the text stays pending.
    if (auto *box = qobject_cast<RichTextBox *>(text))
        connect(box, &RichTextBox::loadFinished, this, &ReadingControls::wholeDocumentShown);
}

ReadingControls::~ReadingControls()
{
    m_comfort.reader().release(this);
}

void ReadingControls::documentLoaded(const QString &key)
{
    // The reading of the previous document ends before the new key is taken.
    m_comfort.reader().release(this);
    m_key = key;
    m_pendingPlace = -1;
    if (!m_text)
        return;
    // The scale is applied before the place is looked up, so the scroll lands in the scaled
    // layout.
    scaleText(*m_text->document(), m_comfort.textScale());
    const int place = m_comfort.placeIn(key);
    // No stored place, or place 0, leaves the view at the top.
    if (place <= 0)
        return;
    // Example: a stored place of 50000 in a box that has read 20000 characters so far goes to
    // m_pendingPlace, and wholeDocumentShown scrolls there later.
    if (place < m_text->document()->characterCount())
        scrollToPosition(place);
    else
        m_pendingPlace = place;
}

void ReadingControls::leaveDocument()
{
    m_comfort.reader().release(this);
    // A place still pending is stored unchanged, since the view never reached it; otherwise the
    // first visible character is stored. With an empty key, before any documentLoaded, nothing is
    // stored.
    if (m_text && !m_key.isEmpty())
        m_comfort.leave(m_key, m_pendingPlace >= 0 ? m_pendingPlace : firstVisiblePosition());
}

void ReadingControls::wholeDocumentShown()
{
    if (!m_text)
        return;
    // Taken before rescaling, so the view returns to the same character rather than to the same
    // pixel offset.
    const int top = firstVisiblePosition();
    scaleText(*m_text->document(), m_comfort.textScale());
    if (m_pendingPlace >= 0) {
        scrollToPosition(m_pendingPlace);
        m_pendingPlace = -1;
    } else {
        scrollToPosition(top);
    }
}

bool ReadingControls::isReading() const
{
    return m_comfort.reader().isReadingFor(this);
}

void ReadingControls::toggleReading()
{
    ReadAloud &reader = m_comfort.reader();
    if (isReading()) {
        stopReading();
        return;
    }
    if (!m_text || !reader.available())
        return;
    // The sentences come from the whole document, not the top shown while the rest is read.
    if (auto *box = qobject_cast<RichTextBox *>(m_text.data()); box && box->loading())
        box->finishLoading();
    // Checked again after finishLoading, since the text edit may no longer exist.
    if (!m_text)
        return;
    QList<SpokenSentence> sentences = spokenSentences(*m_text->document());
    const QTextCursor cursor = m_text->textCursor();
    // A selection starts at its start and a caret past 0 starts at the caret. A caret still at 0
    // with no selection reads from the top of the view instead.
    const int from =
        cursor.hasSelection() || cursor.position() > 0 ? cursor.selectionStart() : firstVisiblePosition();
    const int first = sentenceAt(sentences, from);
    // The callbacks hold a QPointer, so a call from the engine after this object is destroyed does
    // nothing.
    QPointer<ReadingControls> self(this);
    reader.start(this, std::move(sentences), first,
                 {[self](const TextSpan &span) {
                      if (self)
                          self->showSentence(span);
                  },
                  [self](ReadAloud::State state) {
                      if (self)
                          self->readingStateChanged(state);
                  },
                  [self](const QString &reason) {
                      // Said where the entry is, without a box over a window that may be closing.
                      qWarning("Reading aloud stopped: %s", qPrintable(reason));
                      if (self)
                          self->m_lastFailure = reason;
                  }});
}

void ReadingControls::pauseOrResume()
{
    if (isReading())
        m_comfort.reader().pauseOrResume();
}

void ReadingControls::stopReading()
{
    if (isReading())
        m_comfort.reader().stop();
}

void ReadingControls::readingStateChanged(ReadAloud::State state)
{
    // Paused counts as reading, so Space can still resume and Escape can still stop.
    const bool reading = state != ReadAloud::State::Idle;
    m_pause->setEnabled(reading);
    m_stop->setEnabled(reading);
}

void ReadingControls::showSentence(const TextSpan &span)
{
    if (!m_text)
        return;
    QTextCursor cursor(m_text->document());
    // Clamped to the last valid position, and the start is clamped to the end. Example: with
    // characterCount 101, a span of 95..120 selects 95..100.
    const int end = std::min(span.end, m_text->document()->characterCount() - 1);
    cursor.setPosition(std::min(span.start, end));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Selecting the sentence marks it, and ensureCursorVisible scrolls it into view.
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}

void ReadingControls::setTextScale(double scale)
{
    // The scale applied is read back from m_comfort rather than taken from scale.
    m_comfort.setTextScale(scale);
    if (!m_text)
        return;
    const int top = firstVisiblePosition();
    scaleText(*m_text->document(), m_comfort.textScale());
    scrollToPosition(top);
}

int ReadingControls::firstVisiblePosition() const
{
    // At scroll value 0 the answer is 0 without any hit test.
    if (!m_text || m_text->verticalScrollBar()->value() == 0)
        return 0;
    // A little inside the top edge: at the edge itself the hit falls on the line above.
    return m_text->cursorForPosition(QPoint(1, 2)).position();
}

void ReadingControls::scrollToPosition(int position)
{
    if (!m_text)
        return;
    QTextCursor cursor(m_text->document());
    // Clamped to 0..characterCount-1; the max with 0 keeps the upper bound from going negative.
    cursor.setPosition(std::clamp(position, 0, std::max(m_text->document()->characterCount() - 1, 0)));
    QScrollBar *bar = m_text->verticalScrollBar();
    // cursorRect is in viewport coordinates, so adding its top brings that line to the top edge.
    // Example: value 300 and a line at y 120 give 420.
    bar->setValue(bar->value() + m_text->cursorRect(cursor).top());
    // The box lays a changed document out in slices and widens the scroll range as it goes, which can
    // hold the value short of the line: place it again once the layout has run.
    QTimer::singleShot(0, this, [this, cursor] {
        // Skipped once the text is gone or holds another document, because the cursor belongs to
        // the old one.
        if (!m_text || cursor.document() != m_text->document())
            return;
        QScrollBar *bar = m_text->verticalScrollBar();
        bar->setValue(bar->value() + m_text->cursorRect(cursor).top());
    });
}

QMenu *ReadingControls::makeMenu(QWidget *parent)
{
    // With a text present, it starts from the text edit's standard menu and its editing entries.
    auto *menu = m_text ? m_text->createStandardContextMenu() : new QMenu(parent);
    // Reparented to parent while keeping its own window flags, so it still opens as a popup.
    menu->setParent(parent, menu->windowFlags());
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    ReadAloud &reader = m_comfort.reader();
    QAction *read =
        menu->addAction(isReading() ? QStringLiteral("Stop Reading") : QStringLiteral("Read Aloud"), this,
                        &ReadingControls::toggleReading);
    read->setShortcut(QKeySequence(Qt::Key_F9));
    read->setEnabled(reader.available());
    // The tip says why reading cannot start, or else the last engine failure, or else what the
    // entry does.
    read->setToolTip(!reader.available()        ? reader.unavailableReason()
                     : !m_lastFailure.isEmpty() ? m_lastFailure
                                                : QStringLiteral("Read the document aloud from the cursor"));
    if (isReading()) {
        QAction *pause = menu->addAction(reader.state() == ReadAloud::State::Paused ? QStringLiteral("Resume")
                                                                                    : QStringLiteral("Pause"),
                                         this, &ReadingControls::pauseOrResume);
        pause->setShortcut(QKeySequence(Qt::Key_Space));
    }
    QMenu *speed = menu->addMenu(QStringLiteral("Reading Speed"));
    speed->setEnabled(reader.available());
    const double rate = m_comfort.speechRate();
    // Slower and Faster step the current rate by 0.25; Normal sets it to 0.0.
    for (const auto &[name, value] :
         {std::pair{QStringLiteral("Slower"), rate - 0.25}, std::pair{QStringLiteral("Normal"), 0.0},
          std::pair{QStringLiteral("Faster"), rate + 0.25}}) {
        QAction *action = speed->addAction(name, this, [this, value] { m_comfort.setSpeechRate(value); });
        // Disabled when it would leave the rate unchanged or take it outside -1..1. The 1.0
        // offsets let qFuzzyCompare handle values near zero. Example: at rate 1.0, Faster (1.25)
        // is disabled and Normal is enabled.
        action->setEnabled(!qFuzzyCompare(1.0 + value, 1.0 + rate) && value >= -1.0 && value <= 1.0);
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Larger Text"), QKeySequence::ZoomIn, this,
                    [this] { setTextScale(m_comfort.largerTextScale()); });
    menu->addAction(QStringLiteral("Smaller Text"), QKeySequence::ZoomOut, this,
                    [this] { setTextScale(m_comfort.smallerTextScale()); });
    menu->addAction(QStringLiteral("Normal Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                    [this] { setTextScale(1.0); });
    return menu;
}

bool ReadingControls::eventFilter(QObject *watched, QEvent *event)
{
    // Only these two are ours; the box's own events while it is being destroyed pass untouched.
    if ((event->type() != QEvent::Wheel && event->type() != QEvent::ContextMenu) || !m_text)
        return QObject::eventFilter(watched, event);
    if (watched == m_text->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Only the sign counts, so each event is one scale step whatever its size. With
            // Control held the event is consumed even at delta 0, so the text does not scroll as
            // well.
            const int steps = wheel->angleDelta().y();
            if (steps > 0)
                setTextScale(m_comfort.largerTextScale());
            else if (steps < 0)
                setTextScale(m_comfort.smallerTextScale());
            return true;
        }
    }
    if ((watched == m_text || watched == m_text->viewport()) && event->type() == QEvent::ContextMenu) {
        auto *context = static_cast<QContextMenuEvent *>(event);
        QMenu *menu = makeMenu(m_text);
        // The menu is deleted once it closes; popup returns at once, unlike exec.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(context->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quelvarium
