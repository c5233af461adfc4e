#pragma once

#include <QList>
#include <QRegularExpression>
#include <QTextCursor>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace quelvarium {

// Find in the open document: a small bar over the viewer's text with the words to find, Next, Previous,
// Highlight all and the number of matches. Also shows the hits of a search the document was opened from.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    FindBar(QTextEdit *text, QWidget *parent);

    // Shows the bar with its field focused.
    void open();
    // Highlights every whole-word occurrence of words and scrolls the first into view; the bar stays as it
    // is. An empty list clears what was highlighted.
    void highlightWords(const QStringList &words);
    void findNext();
    void findPrevious();
    // Scrolls the current match into view (once the window has its size).
    void showCurrent();

    int matchCount() const { return int(m_matches.size()); }
    int currentMatch() const { return m_current; }
    QLineEdit *field() const { return m_field; }
    QLabel *countLabel() const { return m_count; }
    QCheckBox *highlightAllBox() const { return m_highlightAll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPattern(const QRegularExpression &pattern);
    void step(int direction);
    void paint();

    QTextEdit *m_text;
    QLineEdit *m_field;
    QPushButton *m_next;
    QPushButton *m_previous;
    QCheckBox *m_highlightAll;
    QLabel *m_count;
    QRegularExpression m_pattern;
    QList<QTextCursor> m_matches;
    int m_current = -1;
};

} // namespace quelvarium
