#include "views/controls/findbar.h"

#include "rtf/controls/richtextbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace quelvarium {

namespace {

using namespace std::chrono_literals;

const QColor kAllColour(255, 236, 120);
const QColor kCurrentColour(255, 150, 50);
// Searching between two turns of the event loop: with the box's own reading, a turn stays far below
// what a person typing would notice.
constexpr std::chrono::milliseconds kSearchSlice = 8ms;
// Marks painted at most at once; a screen of single letters and its neighbours stay under it.
constexpr int kMaxMarks = 1000;

// key first, then the platform's own keys for the same command.
QList<QKeySequence> keysFor(const QKeySequence &key, QKeySequence::StandardKey command)
{
    QList<QKeySequence> keys{key};
    for (const QKeySequence &binding : QKeySequence::keyBindings(command)) {
        if (!keys.contains(binding))
            keys << binding;
    }
    return keys;
}

} // namespace

FindBar::FindBar(QTextEdit *text, QWidget *parent)
    : QWidget(parent), m_text(text), m_viewport(text->viewport()), m_field(new QLineEdit(this)),
      m_next(new QPushButton(QStringLiteral("&Next"), this)),
      m_previous(new QPushButton(QStringLiteral("&Previous"), this)),
      m_highlightAll(new QCheckBox(QStringLiteral("Highlight &all"), this)), m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("barFind"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(236, 236, 236));
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);

    m_field->setObjectName(QStringLiteral("txtFind"));
    m_field->setAccessibleName(QStringLiteral("Find in document"));
    m_next->setObjectName(QStringLiteral("cmdFindNext"));
    m_next->setAutoDefault(false);
    m_previous->setObjectName(QStringLiteral("cmdFindPrevious"));
    m_previous->setAutoDefault(false);
    m_highlightAll->setObjectName(QStringLiteral("chkHighlightAll"));
    m_highlightAll->setChecked(true);
    m_count->setObjectName(QStringLiteral("lblMatches"));
    m_count->setMinimumWidth(80);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("cmdFindClose"));
    close->setText(QStringLiteral("x"));
    close->setAccessibleName(QStringLiteral("Close find bar"));
    // The bar's keys are its own on every control of it: unhandled, Return and Escape would reach the
    // window's default button and close the document.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_field, m_next, m_previous, m_highlightAll, close})
        control->installEventFilter(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_highlightAll);
    layout->addWidget(m_count);
    layout->addWidget(close);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &words) {
        find(words.isEmpty() ? QRegularExpression()
                             : QRegularExpression(QRegularExpression::escape(words),
                                                  QRegularExpression::CaseInsensitiveOption));
    });
    connect(m_next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(m_previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(m_highlightAll, &QCheckBox::toggled, this, &FindBar::paint);
    connect(close, &QToolButton::clicked, this, &FindBar::closeBar);

    m_searchTimer.setInterval(0);
    connect(&m_searchTimer, &QTimer::timeout, this, &FindBar::searchSlice);
    // The box's whole document takes the place of the top it showed: what was found there is found again.
    if (auto *box = qobject_cast<RichTextBox *>(m_text))
        connect(box, &RichTextBox::loadFinished, this, &FindBar::searchSlice);
    // Marks are made for what is on screen, so they follow the view.
    connect(m_text->verticalScrollBar(), &QScrollBar::valueChanged, this, &FindBar::paint);
    connect(m_text->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FindBar::paint);
    m_viewport->installEventFilter(this);

    if (parent) {
        auto *find = new QShortcut(QKeySequence::Find, parent);
        connect(find, &QShortcut::activated, this, &FindBar::open);
        auto *next = new QShortcut(parent);
        next->setKeys(keysFor(QKeySequence(Qt::Key_F3), QKeySequence::FindNext));
        connect(next, &QShortcut::activated, this, &FindBar::findNext);
        auto *previous = new QShortcut(parent);
        previous->setKeys(keysFor(QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence::FindPrevious));
        connect(previous, &QShortcut::activated, this, &FindBar::findPrevious);
    }
    hide();
}

void FindBar::open()
{
    m_dismissed = false;
    // Typing goes on from the current match while it is on screen; from what is on screen otherwise.
    if (!isVisible()) {
        const auto [top, bottom] = positionsOnScreen();
        const bool currentShown = m_current >= 0 && m_scan.document() == m_text->document() &&
                                  m_scan.matches()[m_current].start >= top &&
                                  m_scan.matches()[m_current].start <= bottom;
        if (!currentShown)
            m_origin = top;
    }
    show();
    raise();
    m_field->setFocus();
    m_field->selectAll();
}

void FindBar::closeBar()
{
    // Closed, the bar takes its marks with it, as people know it from browsers; F3 or Ctrl+F bring them back.
    m_dismissed = true;
    hide();
    paint();
    m_text->setFocus();
}

void FindBar::highlightWords(const QStringList &words)
{
    QStringList escaped;
    for (const QString &word : words) {
        if (!word.isEmpty())
            escaped << QRegularExpression::escape(word);
    }
    m_origin = 0;
    find(escaped.isEmpty()
             ? QRegularExpression()
             : QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(escaped.join(QLatin1Char('|'))),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::UseUnicodePropertiesOption));
}

void FindBar::find(const QRegularExpression &pattern)
{
    m_dismissed = false;
    m_pattern = pattern;
    m_current = -1;
    m_keepView = false;
    m_target = pattern.pattern().isEmpty() ? Target::None : Target::FirstFromOrigin;
    m_scan.start(m_text->document(), m_pattern);
    // The first slice at once: a document of a few pages is searched before the keystroke's turn ends.
    searchSlice();
}

bool FindBar::searchComplete() const
{
    return m_scan.atEnd() && m_scan.document() == m_text->document() && !boxLoading();
}

bool FindBar::boxLoading() const
{
    const auto *box = qobject_cast<const RichTextBox *>(m_text);
    return box && box->loading();
}

void FindBar::searchSlice()
{
    if (m_scan.document() != m_text->document()) {
        // Another document in the box, the same text at the same places when it is the whole of the
        // top that was searched: the current match is chosen again, where the view already is.
        if (m_current >= 0) {
            m_target = Target::FirstFromOrigin;
            m_keepView = true;
        }
        m_current = -1;
        m_scan.start(m_text->document(), m_pattern);
    }
    if (m_scan.searchFor(kSearchSlice))
        m_searchTimer.stop();
    else if (!m_searchTimer.isActive())
        m_searchTimer.start();
    settleTarget();
    paint();
    showCount();
}

void FindBar::settleTarget()
{
    const std::vector<TextMatch> &matches = m_scan.matches();
    switch (m_target) {
    case Target::None:
        return;
    case Target::FirstFromOrigin:
        // The search goes from the top, so the first found from the origin on is the first there is.
        if (const int index = m_scan.firstFrom(m_origin); index >= 0) {
            makeCurrent(index);
            return;
        }
        break;
    case Target::Last:
        break;
    }
    if (!searchComplete())
        return;
    if (matches.empty())
        m_target = Target::None;
    else
        makeCurrent(m_target == Target::Last ? int(matches.size()) - 1 : 0); // past the end: from the top
}

void FindBar::makeCurrent(int index)
{
    m_current = index;
    m_target = Target::None;
    m_origin = m_scan.matches()[index].start;
    if (!std::exchange(m_keepView, false))
        showCurrent();
}

void FindBar::findNext()
{
    stepShown(1);
}

void FindBar::findPrevious()
{
    stepShown(-1);
}

void FindBar::stepShown(int direction)
{
    if (!isVisible()) {
        if (m_pattern.pattern().isEmpty()) {
            open();
            return;
        }
        m_dismissed = false;
        show();
        raise();
    }
    step(direction);
}

void FindBar::step(int direction)
{
    // Without a current match the search is still on its way to the one asked for, or found none.
    if (m_current < 0)
        return;
    const int count = matchCount();
    const int wanted = m_current + direction;
    if (wanted >= 0 && wanted < count) {
        makeCurrent(wanted);
    } else if (searchComplete()) {
        makeCurrent((wanted + count) % count);
    } else if (direction > 0) {
        // The next one is still to be found.
        m_origin = m_scan.matches()[m_current].start + 1;
        m_current = -1;
        m_target = Target::FirstFromOrigin;
    } else {
        // Back from the first: the last one is known once the whole document is searched.
        m_current = -1;
        m_target = Target::Last;
    }
    paint();
    showCount();
}

void FindBar::showCurrent()
{
    if (m_current < 0 || m_scan.document() != m_text->document())
        return;
    QTextCursor cursor(m_text->document());
    cursor.setPosition(m_scan.matches()[m_current].start);
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}

std::pair<int, int> FindBar::positionsOnScreen() const
{
    const QRect area = m_text->viewport()->rect();
    int top = m_text->cursorForPosition(area.topLeft()).position();
    const int bottom = m_text->cursorForPosition(area.bottomRight()).position();
    // A look at a table not laid out yet lays it out, and can misread it while it does: look again.
    if (top > bottom)
        top = std::min(m_text->cursorForPosition(area.topLeft()).position(), bottom);
    return {top, bottom};
}

void FindBar::paint()
{
    QList<QTextEdit::ExtraSelection> marks;
    if (m_dismissed) {
        m_text->setExtraSelections(marks);
        return;
    }
    const std::vector<TextMatch> &matches = m_scan.matches();
    const auto mark = [this, &matches, &marks](int index, const QColor &colour) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_text->document());
        selection.cursor.setPosition(matches[index].start);
        selection.cursor.setPosition(matches[index].start + matches[index].length, QTextCursor::KeepAnchor);
        selection.format.setBackground(colour);
        selection.format.setForeground(Qt::black);
        marks << selection;
    };
    if (m_scan.document() == m_text->document()) {
        if (m_highlightAll->isChecked()) {
            // A screen's worth each way, so that a short scroll finds its marks made already.
            const auto [top, bottom] = positionsOnScreen();
            const int screen = bottom - top + 1;
            const auto [first, end] = m_scan.overlapping(top - screen, bottom + screen);
            for (int index = first; index < std::min(end, first + kMaxMarks); ++index) {
                if (index != m_current)
                    mark(index, kAllColour);
            }
        }
        if (m_current >= 0)
            mark(m_current, kCurrentColour);
    }
    m_text->setExtraSelections(marks);
}

void FindBar::showCount()
{
    const int found = matchCount();
    const QString more = searchComplete() ? QString() : QStringLiteral("+");
    if (m_pattern.pattern().isEmpty())
        m_count->clear();
    else if (found == 0)
        m_count->setText(more.isEmpty() ? QStringLiteral("No matches") : QStringLiteral("Searching"));
    else if (m_current < 0)
        m_count->setText(QStringLiteral("%1%2 found").arg(found).arg(more));
    else
        m_count->setText(QStringLiteral("%1 of %2%3").arg(m_current + 1).arg(found).arg(more));
}

bool FindBar::handleKey(QObject *watched, const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Escape:
        closeBar();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            button->click(); // as Space does
        else
            step(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    default:
        return false;
    }
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport) {
        if (event->type() == QEvent::Resize)
            paint();
    } else if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent *>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quelvarium
