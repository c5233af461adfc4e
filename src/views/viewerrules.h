#pragma once

#include <QColor>
#include <QRect>
#include <QString>

namespace quelvarium {

struct Manifest;

// The chart toggle of the document viewer and the chart panel it shows and hides. A fresh opening starts
// with the chart hidden.
class ColorChartToggle
{
public:
    bool chartShown() const { return m_shown; }
    void toggle() { m_shown = !m_shown; }

    QString caption() const;
    // Shown, the toggle grows over the Print button, which cannot print the chart.
    int width() const { return m_shown ? 165 : 137; }
    bool printEnabled() const { return !m_shown; }

private:
    bool m_shown = false;
};

// The colour chart of a collection code, below the start folder.
QString colorChartPicture(const QString &collectionCode);

// The print question of the document viewer: the caption stands alone on the third line.
QString printQuestion(const QString &windowCaption);
QString advertisingPrintQuestion();
QString printingCompleteMessage();
// What the person is told instead of completion when nothing could be printed.
QString noPrinterMessage();
QString printFailedMessage();

// The details box rtbDetails on the main window: 329 x 106, 8 pixels right of the Description button's left
// edge and 8 pixels below the row of menu buttons.
QRect detailsBoxGeometry(int descriptionButtonLeft, int menuButtonBottom);

// The advertising list window.
QString advertisingListTitle();
inline constexpr int kAdvertisingTabCount = 4;
// "Quelvane" for tab 0, "with " + the content's name for tabs 1 to 3.
QString advertisingTabCaption(int tab, const Manifest &manifest);
// Below the folder the tabs read from: "Text/QuelvaneAlone.rtf" for tab 0, the content's document for the
// others; empty when the content names none.
QString advertisingTabDocument(int tab, const Manifest &manifest);
// Red for the pressed tab, black for the others.
QColor advertisingTabColour(int tab, int pressedTab);

} // namespace quelvarium
