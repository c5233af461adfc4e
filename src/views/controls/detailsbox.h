#pragma once

#include "views/richtextarea.h"

#include <QWidget>
#include <memory>

namespace quelvarium {

class ContentFiles;

// The details box rtbDetails that the main window hosts below its menu buttons: the text of the photo on
// show for the collections whose Statistics button reads "Details". A click on it is reported, and the year
// text views hide it then.
class DetailsBox : public QWidget
{
    Q_OBJECT

public:
    DetailsBox(const RichTextAreaFactory &makeTextArea, const ContentFiles &files, QWidget *parent);
    ~DetailsBox() override;

    // Sizes the box to 329 x 106 below the menu buttons, at the Description button, and brings it to the
    // front; it stays hidden or shown as it was.
    void place(int descriptionButtonLeft, int menuButtonBottom);
    // Loads folder/document, matched without regard to case; false when it cannot be loaded.
    bool load(const QString &folder, const QString &document);

    // Made when the box is first placed or loaded: it starts hidden, and a text area costs the first screen
    // a font and a layout of its empty document.
    RichTextArea &textArea();

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    RichTextAreaFactory m_makeTextArea;
    std::unique_ptr<RichTextArea> m_area;
    const ContentFiles &m_files;
};

} // namespace quelvarium
