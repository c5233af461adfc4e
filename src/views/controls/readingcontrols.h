#pragma once

#include "reading/readaloud.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QShortcut;
class QTextEdit;

namespace quelvarium {

class ReadingComfort;

// Reading comfort on a document window's text: reading aloud (F9 or Ctrl+Shift+S; Space pauses and
// resumes, Escape stops), the text size (Ctrl+plus, Ctrl+minus, Ctrl+0, Ctrl+wheel) and the place in each
// document, kept for the run. The text's context menu offers the same.
class ReadingControls : public QObject
{
    Q_OBJECT

public:
    ReadingControls(ReadingComfort &comfort, QTextEdit *text, QWidget *window);
    ~ReadingControls() override;

    // A document was loaded into the text: the reading of the one before stops, the text takes the
    // chosen size and returns to where it was left in this run. key names the document.
    void documentLoaded(const QString &key);
    // The window closes on the document: its place is kept.
    void leaveDocument();

    // F9: reads from the cursor (or the top of the view), or stops the reading.
    void toggleReading();
    void pauseOrResume();
    void stopReading();
    bool isReading() const;

    // Sets the text's scale (0.5 .. 3), keeping the first line in view where it is.
    void setTextScale(double scale);

    // The actions the context menu shows, for tests and the window.
    QMenu *makeMenu(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The whole document's text has taken the place of its top.
    void wholeDocumentShown();
    void showSentence(const TextSpan &span);
    void readingStateChanged(ReadAloud::State state);
    int firstVisiblePosition() const;
    void scrollToPosition(int position);

    ReadingComfort &m_comfort;
    QPointer<QTextEdit> m_text;
    QWidget *m_window;
    QString m_key;
    QString m_lastFailure;   // why the engine last stopped, for the entry's tool tip
    int m_pendingPlace = -1; // a place past what the box has read yet
    QShortcut *m_pause;
    QShortcut *m_stop;
};

} // namespace quelvarium
