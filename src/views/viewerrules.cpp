#include "views/viewerrules.h"

#include "content/manifest.h"

namespace quelvarium {

QString ColorChartToggle::caption() const
{
    return m_shown ? QStringLiteral("Hide Color Chart") : QStringLiteral("Show Color Chart");
}

QString colorChartPicture(const QString &collectionCode)
{
    return QStringLiteral("ColorCharts/") + collectionCode + QStringLiteral("chart.jpg");
}

QString printQuestion(const QString &windowCaption)
{
    return QStringLiteral("Would you like to print the \r\n\r\n") + windowCaption + QLatin1Char('?');
}

QString advertisingPrintQuestion()
{
    return QStringLiteral("Would you like to print the Quelvarium Advertising List?");
}

QString printingCompleteMessage()
{
    return QStringLiteral("Printing complete!");
}

QString noPrinterMessage()
{
    return QStringLiteral("No default printer found!\r\n\r\nNothing was printed.");
}

QString printFailedMessage()
{
    return QStringLiteral("Printing failed!\r\n\r\nThe document may not have been printed completely.");
}

QRect detailsBoxGeometry(int descriptionButtonLeft, int menuButtonBottom)
{
    return QRect(descriptionButtonLeft + 8, menuButtonBottom + 8, 329, 106);
}

QString advertisingListTitle()
{
    return QStringLiteral("The Quelvarium     Quelvane Advertising Checklist ");
}

QString advertisingTabCaption(int tab, const Manifest &manifest)
{
    if (tab == 0)
        return QStringLiteral("Quelvane");
    const AdvertisingTab *row = manifest.advertisingTab(tab);
    return QStringLiteral("with ") + (row ? row->name : QString());
}

QString advertisingTabDocument(int tab, const Manifest &manifest)
{
    if (tab == 0)
        return QStringLiteral("Text/QuelvaneAlone.rtf");
    const AdvertisingTab *row = manifest.advertisingTab(tab);
    if (!row || row->document.isEmpty())
        return {};
    return QStringLiteral("Text/") + row->document;
}

QColor advertisingTabColour(int tab, int pressedTab)
{
    return tab == pressedTab ? QColor(255, 0, 0) : QColor(Qt::black);
}

} // namespace quelvarium
