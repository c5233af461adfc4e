#pragma once

#include "content/manifest.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace quelvarium {

// The manifest as JSON in the layout of docs/manifest.md; empty texts and empty sections are left out.
// The sample generator and the tests build manifests as structs and write them with this.
QJsonObject manifestToJsonObject(const Manifest &manifest);
QByteArray manifestToJson(const Manifest &manifest); // indented UTF-8
bool writeManifest(const Manifest &manifest, const QString &path, QString *error = nullptr);

} // namespace quelvarium
