/*
 * Keeps code-to-title and title-to-code maps in step, with web captions held apart, so lookups
 * work both ways.
 */
#include "catalog/collectiontitles.h"

namespace quelvarium {

void CollectionTitles::setTitle(const QString &code, const QString &title)
{
    // Drops the reverse entry of a code's previous title before rewriting, so a retitled
    // collection no longer answers to its old text.
    m_codes.remove(m_titles.value(code));
    m_titles.insert(code, title);
    m_codes.insert(title, code);
}

void CollectionTitles::setWebCaption(const QString &code, const QString &caption)
{
    m_webCaptions.insert(code, caption);
}

} // namespace quelvarium
