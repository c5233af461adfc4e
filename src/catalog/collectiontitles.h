#pragma once

#include <QHash>
#include <QString>

namespace quelvarium {

// The collections' titles and own web captions, supplied by the content manifest. Titles are compared
// exactly, trailing blanks included.
class CollectionTitles
{
public:
    void setTitle(const QString &code, const QString &title);
    void setWebCaption(const QString &code, const QString &caption);

    // The title of a collection code; empty when the manifest has none.
    QString title(const QString &code) const { return m_titles.value(code); }
    // The code whose title is exactly this text; empty when it is no collection title.
    QString codeOf(const QString &title) const { return m_codes.value(title); }
    // The collection's own web-link caption; empty when the manifest gives none.
    QString webCaption(const QString &code) const { return m_webCaptions.value(code); }

private:
    QHash<QString, QString> m_titles;
    QHash<QString, QString> m_codes;
    QHash<QString, QString> m_webCaptions;
};

} // namespace quelvarium
