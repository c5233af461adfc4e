#pragma once

#include "platform/controls/panel3d.h"

#include <QMap>

class QAbstractButton;
class QLabel;

namespace quelvarium {

class ColorButton;
class DrawingButton;
class DrawingMarks;
struct Manifest;

// One page of the illustrated series (SSpnlMarrick(page − 1)): its drawings in three columns, the credit
// button, the page buttons, Close, the three web links and the page's labels.
class SeriesPage : public Panel3D
{
    Q_OBJECT

public:
    // page is 1 to 4; the page is created hidden.
    SeriesPage(int page, const Manifest &manifest, QWidget *parent);

    int page() const { return m_page; }
    // Column heads take the given top (that of drawing 1 on page 1); each further drawing goes 1 pixel
    // under the one above it.
    void stackDrawings(int headTop);
    // The caption colours of this page's drawings for their marks.
    void showMarks(const DrawingMarks &marks);

    ColorButton *closeButton() const { return m_close; }
    ColorButton *pageButton(int page) const { return m_pageButtons.value(page); }
    ColorButton *creditButton() const { return m_credit; }
    ColorButton *webLinkButton(int linkIndex) const { return m_webLinks.value(linkIndex); }
    DrawingButton *drawingButton(int index) const { return m_drawings.value(index); }
    const QMap<int, DrawingButton *> &drawingButtons() const { return m_drawings; }

signals:
    void drawingPressed(int index);
    // A page button that does something on this page: the page it shows.
    void pagePressed(int page);
    void closePressed();
    void creditsPressed();
    void webLinkPressed(int linkIndex);

private:
    void createDrawings(const Manifest &manifest);
    void createButtons(const Manifest &manifest);

    int m_page;
    QMap<int, DrawingButton *> m_drawings;
    QMap<int, ColorButton *> m_pageButtons;
    QMap<int, ColorButton *> m_webLinks;
    ColorButton *m_credit = nullptr;
    ColorButton *m_close = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_creditLine = nullptr;
};

} // namespace quelvarium
