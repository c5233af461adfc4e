#pragma once

#include "content/manifest.h"
#include "content/manifestproblem.h"

#include <QList>
#include <QString>

namespace quelvarium {

// What a complete content manifest has and this one lacks: the rows, captions and names the program uses
// and does not fix itself. The program runs without them (the item then shows an empty caption or reports
// its file missing), so start-up does not report gaps; content authors and the sample generator's tests do.
// Paths name rows by their key: "videos(index 5).file", "collections(code DP).title".
QList<ManifestProblem> findManifestGaps(const Manifest &manifest, const QString &fileName);

} // namespace quelvarium
