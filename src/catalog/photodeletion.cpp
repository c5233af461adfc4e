/*
 * Deletes the photo on show for the maintenance-mode buttons once a question box is answered Yes,
 * then hands control to YearBrowser to show another photo.
 */
#include "catalog/photodeletion.h"

#include "catalog/browserview.h"
#include "catalog/browserwindows.h"
#include "catalog/catalogstate.h"
#include "catalog/yearbrowser.h"
#include "platform/contentfiles.h"
#include "platform/messageboxes.h"

#include <QFile>
#include <QFileInfo>

namespace quelvarium {

PhotoDeletion::PhotoDeletion(CatalogState &state, YearBrowser &browser, BrowserView &view,
                             BrowserWindows &windows, ContentFiles &files, MessageBoxes &messages)
    : m_state(state), m_browser(browser), m_view(view), m_windows(windows), m_files(files),
      m_messages(messages)
{
}

void PhotoDeletion::KillPhoto(int k)
{
    if (!m_state.browser.MaintenanceMode)
        return;
    const MessageRequest question{QStringLiteral("The Quelvarium"), QStringLiteral("Delete this Photo?"),
                                  MessageIcon::Question, MessageButtons::YesNo};
    if (m_messages.show(question) != MessageAnswer::Yes)
        return;

    m_view.setBusy(true);
    const QString &path = m_state.browser.CurrentPhotoPath;
    // An empty CurrentPhotoPath yields no file, so nothing is removed, but the step below still
    // runs.
    const QString file = path.isEmpty() ? QString() : m_files.resolve(QStringLiteral("/"), path);
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        QFile::remove(file);
        // Runs whether or not QFile::remove succeeded, because its result is not checked.
        m_files.invalidate(QFileInfo(file).absolutePath());
    }
    m_view.setBusy(false);
    m_windows.resetCopyGauge();

    // k = 0 reloads the catalogue through showFirstPhoto before stepping; any other k steps
    // forward over the catalogue as loaded.
    if (k == 0)
        m_browser.showFirstPhoto();
    else
        m_browser.NextPhoto();
}

} // namespace quelvarium
