#pragma once

#include "check/checkreport.h"

#include <QByteArray>
#include <QString>

namespace quelvarium {

// The report for a person: one line per finding, "path: what is wrong (what needs it)", grouped by kind,
// the expected gaps listed last, then a summary line.
QString reportText(const CheckReport &report);
// The same for tools.
QByteArray reportJson(const CheckReport &report);
// 0 clean (expected gaps allowed), 1 problems found, 2 the tree or its manifest cannot be read.
int reportExitStatus(const CheckReport &report);

} // namespace quelvarium
