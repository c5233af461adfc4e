#pragma once

#include <QString>
#include <QStringView>

namespace quelvarium {

class Desktop;
struct Manifest;

// Hands a web address to the desktop's browser and returns at once. Only absolute http and https
// addresses leave the program: anything else from the content is refused with a warning in the log.
// False when the address was refused or no handler took it.
bool OpenWebLink(Desktop &desktop, const QString &address);

// True for an absolute http or https address with a host.
bool isWebAddress(const QString &address);

// The address the web button opens for the title in panYear: the collection's own site when the title is a
// listed collection's (compared exactly, trailing blanks included), the official site for everything else.
// Empty when the manifest names neither.
QString webAddressForTitle(const Manifest &manifest, QStringView title);

// The address of one of the fixed sites ("maker", "museum", "tuner3", ...); empty when the manifest lacks it.
QString webAddress(const Manifest &manifest, QStringView id);

} // namespace quelvarium
