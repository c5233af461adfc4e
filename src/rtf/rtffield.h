#pragma once

#include <QString>

namespace quelvarium {

// The link target of a HYPERLINK field instruction ("#name" for a bookmark); empty for other fields.
QString hyperlinkTarget(const QString &instruction);

} // namespace quelvarium
