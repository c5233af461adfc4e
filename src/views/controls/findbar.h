#pragma once

#include "views/textmatchscan.h"

#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace quelvarium {

// Find in the open document: a small bar over the viewer's text with the words to find, Next, Previous,
// Highlight all and the number of matches. Also shows the hits of a search the document was opened from.
//
// The document is searched from the event loop a slice at a time, so typing stays fluid on a large one: the
// count fills in as the search goes ("12 of 300+"), and a large document the box is still reading is
// searched as far as it is read, then again once it is whole, without asking the box to hurry. Only the
// matches on and around the screen are painted.
//
// Typing continues from the current match, as Next and Previous do: the first match from there on
// becomes current. The bar's keys work on all of its controls: Return or Enter (Shift for back), F3 and
// Shift+F3 anywhere in the window, and Escape closes the bar, never the window under it.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    // Ctrl+F, F3 and Shift+F3 work in parent's window.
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

    // The matches found so far; all of them once searchComplete().
    int matchCount() const { return int(m_scan.matches().size()); }
    // The index of the current match among them; -1 while there is none (yet).
    int currentMatch() const { return m_current; }
    // The whole document has been searched.
    bool searchComplete() const;
    QLineEdit *field() const { return m_field; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *previousButton() const { return m_previous; }
    QLabel *countLabel() const { return m_count; }
    QCheckBox *highlightAllBox() const { return m_highlightAll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Which match is to become current once the search has found it.
    enum class Target
    {
        None,
        FirstFromOrigin,
        Last,
    };

    void find(const QRegularExpression &pattern);
    void searchAgain();
    void searchSlice();
    void settleTarget();
    void makeCurrent(int index);
    // F3 and Shift+F3 with the bar closed show it again and step from the current match.
    void stepShown(int direction);
    void step(int direction);
    void closeBar();
    bool handleKey(QObject *watched, const QKeyEvent *key);
    void paint();
    void showCount();
    // The first and last positions on screen.
    std::pair<int, int> positionsOnScreen() const;
    bool boxLoading() const;

    QTextEdit *m_text;
    // Compared with, never called: the filter still sees events while the text area is half destroyed.
    QWidget *m_viewport;
    QLineEdit *m_field;
    QPushButton *m_next;
    QPushButton *m_previous;
    QCheckBox *m_highlightAll;
    QLabel *m_count;
    QRegularExpression m_pattern;
    TextMatchScan m_scan;
    QTimer m_searchTimer;
    int m_current = -1;
    Target m_target = Target::None;
    // Where typing goes on from: the start of the current match, or of the last one there was.
    int m_origin = 0;
    // The current match was chosen again in a search that was not asked for (the box's whole document
    // took the place of its top): the view stays where the person left it.
    bool m_keepView = false;
    // Closed by the person: no marks until the bar is used again.
    bool m_dismissed = false;
};

} // namespace quelvarium
