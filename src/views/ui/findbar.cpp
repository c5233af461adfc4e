#include "views/ui/findbar.h"

#include "platform/rtf/ui/richtextbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

namespace quelvarium {

namespace {

const QColor kAllColour(255, 236, 120);
const QColor kCurrentColour(255, 150, 50);

} // namespace

FindBar::FindBar(QTextEdit *text, QWidget *parent)
    : QWidget(parent), m_text(text), m_field(new QLineEdit(this)),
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
    m_field->installEventFilter(this);
    m_next->setObjectName(QStringLiteral("cmdFindNext"));
    m_next->setAutoDefault(false);
    m_previous->setObjectName(QStringLiteral("cmdFindPrevious"));
    m_previous->setAutoDefault(false);
    m_highlightAll->setObjectName(QStringLiteral("chkHighlightAll"));
    m_highlightAll->setChecked(true);
    m_count->setObjectName(QStringLiteral("lblMatches"));
    m_count->setMinimumWidth(80);
    auto *close = new QToolButton(this);
    close->setText(QStringLiteral("x"));
    close->setAccessibleName(QStringLiteral("Close find bar"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_previous);
    layout->addWidget(m_next);
    layout->addWidget(m_highlightAll);
    layout->addWidget(m_count);
    layout->addWidget(close);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &words) {
        setPattern(words.isEmpty() ? QRegularExpression()
                                   : QRegularExpression(QRegularExpression::escape(words),
                                                        QRegularExpression::CaseInsensitiveOption));
        if (!m_matches.isEmpty())
            showCurrent();
    });
    connect(m_next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(m_previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(m_highlightAll, &QCheckBox::toggled, this, &FindBar::paint);
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        m_text->setFocus();
    });
    hide();
}

void FindBar::open()
{
    show();
    raise();
    m_field->setFocus();
    m_field->selectAll();
}

void FindBar::highlightWords(const QStringList &words)
{
    QStringList escaped;
    for (const QString &word : words) {
        if (!word.isEmpty())
            escaped << QRegularExpression::escape(word);
    }
    setPattern(escaped.isEmpty()
                   ? QRegularExpression()
                   : QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(escaped.join(QLatin1Char('|'))),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption));
    showCurrent();
}

void FindBar::setPattern(const QRegularExpression &pattern)
{
    m_pattern = pattern;
    m_matches.clear();
    m_current = -1;
    if (m_pattern.isValid() && !m_pattern.pattern().isEmpty()) {
        // Matches are counted in the whole document, not in the top of it shown while the rest is read.
        if (auto *box = qobject_cast<RichTextBox *>(m_text))
            box->finishLoading();
        const QTextDocument *document = m_text->document();
        QTextCursor found = document->find(m_pattern, 0);
        while (!found.isNull() && found.hasSelection()) {
            m_matches << found;
            found = document->find(m_pattern, found.selectionEnd());
        }
        if (!m_matches.isEmpty())
            m_current = 0;
    }
    paint();
}

void FindBar::findNext()
{
    step(1);
}

void FindBar::findPrevious()
{
    step(-1);
}

void FindBar::step(int direction)
{
    if (m_matches.isEmpty())
        return;
    const int count = int(m_matches.size());
    m_current = (m_current + direction + count) % count;
    paint();
    showCurrent();
}

void FindBar::showCurrent()
{
    if (m_current < 0 || m_current >= m_matches.size())
        return;
    QTextCursor cursor(m_text->document());
    cursor.setPosition(m_matches.at(m_current).selectionStart());
    m_text->setTextCursor(cursor);
    m_text->ensureCursorVisible();
}

void FindBar::paint()
{
    QList<QTextEdit::ExtraSelection> marks;
    for (int i = 0; i < m_matches.size(); ++i) {
        if (i != m_current && !m_highlightAll->isChecked())
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = m_matches.at(i);
        mark.format.setBackground(i == m_current ? kCurrentColour : kAllColour);
        mark.format.setForeground(Qt::black);
        marks << mark;
    }
    m_text->setExtraSelections(marks);
    if (m_pattern.pattern().isEmpty())
        m_count->clear();
    else if (m_matches.isEmpty())
        m_count->setText(QStringLiteral("No matches"));
    else
        m_count->setText(QStringLiteral("%1 of %2").arg(m_current + 1).arg(m_matches.size()));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            step(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            hide();
            m_text->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quelvarium
