#pragma once

#include <QString>

namespace quelvarium {

// Doubles every "&" so that a menu or button caption shows the text literally.
QString EscapeAmpersands(const QString &text);

} // namespace quelvarium
