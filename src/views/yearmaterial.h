#pragma once

#include <QString>

namespace quelvarium {

// The sales brochure cover of a title, relative to the start folder: "\Brochures\br1957.jpg".
QString brochureFile(const QString &title);
// "The Quelvarium", four blanks, the title and " Marketing Brochure Cover".
QString brochureCaption(const QString &title);
// The 2014 brochure was not printed in time; that year says so instead of reporting an error.
bool brochureMissingIsExpected(const QString &title);
QString brochureSorryText();

// The nostalgia page of a title, relative to the start folder: "nostalgia/nostalgia57.rtf".
QString nostalgiaDocument(const QString &title);
// "The Quelvarium", five blanks, "Nostalgia " and the first four characters of the title.
QString nostalgiaTitle(const QString &title);
QString nostalgiaSorryText();

} // namespace quelvarium
