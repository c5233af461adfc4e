#pragma once

#include "platform/qtsettingsstore.h"

#include <QTemporaryDir>

namespace quelvarium {

namespace detail {
// Base-from-member: the folder must exist before the store's constructor takes its path.
struct TemporaryFolder
{
    QTemporaryDir temporaryFolder;
};
} // namespace detail

// The real INI settings store, kept in a temporary folder that goes away with the test.
class TempSettingsStore : private detail::TemporaryFolder, public QtSettingsStore
{
public:
    TempSettingsStore() : QtSettingsStore(temporaryFolder.path()) {}
    QString folder() const { return temporaryFolder.path(); }
};

} // namespace quelvarium
