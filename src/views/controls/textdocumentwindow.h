#pragma once

#include "views/controls/documentwindow.h"
#include "views/documentviewer.h"
#include "views/viewerrules.h"

class QLabel;

namespace quelvarium {

class ColorButton;
class FindBar;
class Panel3D;
class ReadingControls;

// The document window txtForm: a rich-text document with Close and Print, and for the colours view a toggle
// that lays the collection's colour chart over the text. One window is one opening.
class TextDocumentWindow : public DocumentWindow
{
    Q_OBJECT

public:
    explicit TextDocumentWindow(ViewerContext &context, QWidget *parent = nullptr);
    ~TextDocumentWindow() override;

    // Caption, document and buttons of an opening; false when the document cannot be loaded, and then the
    // window is left as it was.
    bool prepare(const DocumentRequest &request);

    // The chart toggle and a click on the chart picture: show or hide the colour chart.
    void ToggleColorChart();
    // The Print button: ask, print the whole document, say how it went.
    void printDocument();

    ColorButton *chartToggle() const { return m_chartToggle; }
    Panel3D *chartPanel() const { return m_chartPanel; }
    QLabel *chartPicture() const { return m_chartPicture; }
    // Ctrl+F's bar over the text; nullptr when the text area is no text box.
    FindBar *findBar() const { return m_findBar; }
    // Marks every occurrence of words in the text and scrolls the first into view.
    void highlightWords(const QStringList &words);
    // Reading aloud and the text size; nullptr when the viewer offers neither.
    ReadingControls *reading() const { return m_reading; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool loadChartPicture();

    ColorButton *m_chartToggle;
    Panel3D *m_chartPanel;
    QLabel *m_chartPicture;
    FindBar *m_findBar = nullptr;
    ReadingControls *m_reading = nullptr;
    ColorChartToggle m_chart;
    QString m_chartCode;
};

} // namespace quelvarium
