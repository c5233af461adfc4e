#include "views/yearmaterial.h"

namespace quelvarium {

QString brochureFile(const QString &title)
{
    return QStringLiteral("\\Brochures\\br") + title.left(4) + QStringLiteral(".jpg");
}

QString brochureCaption(const QString &title)
{
    return QStringLiteral("The Quelvarium    ") + title + QStringLiteral(" Marketing Brochure Cover");
}

bool brochureMissingIsExpected(const QString &title)
{
    return title == u"2014";
}

QString brochureSorryText()
{
    return QStringLiteral(
        "Sorry, the 2014 Sales Brochure was not available at the time this software was published.");
}

QString nostalgiaDocument(const QString &title)
{
    return QStringLiteral("nostalgia/nostalgia") + title.mid(2, 2) + QStringLiteral(".rtf");
}

QString nostalgiaTitle(const QString &title)
{
    return QStringLiteral("The Quelvarium     Nostalgia ") + title.left(4);
}

QString nostalgiaSorryText()
{
    return QStringLiteral(
        "Sorry!\r\n\r\nNostalgia will be included in the final release of The Quelvarium.\r\n\r\n");
}

} // namespace quelvarium
