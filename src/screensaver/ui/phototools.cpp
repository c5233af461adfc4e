/*
 * Keeps at most one photo tools window at a time. prepare makes the window on demand, wires its
 * four photo-button signals to this object's signals, and clears the QPointer when the window
 * closes. show places the window from the stored twips position. open and openFromPhoto differ
 * only in when the preview is loaded; the remaining calls forward to the window and do nothing
 * while none is open.
 */
#include "screensaver/ui/phototools.h"

#include "catalog/catalogstate.h"
#include "platform/twips.h"
#include "screensaver/saverrules.h"
#include "screensaver/saversettings.h"

#include <QDir>

namespace quelvarium {

PhotoTools::PhotoTools(PhotoToolsContext context, QObject *parent)
    : QObject(parent), m_context(std::move(context))
{
}

PhotoTools::~PhotoTools()
{
    // When the window is already gone the QPointer holds null, and deleting null does nothing.
    delete m_window.data();
}

PhotoToolsWindow *PhotoTools::prepare()
{
    // The folder is created on every opening, also when a window already exists; the result of
    // mkpath is not checked.
    QDir().mkpath(selectedPhotosFolder(m_context.state.paths));
    if (m_window)
        return m_window;
    m_window = new PhotoToolsWindow(m_context);
    connect(m_window, &PhotoToolsWindow::copyToClipboardRequested, this,
            &PhotoTools::copyToClipboardRequested);
    connect(m_window, &PhotoToolsWindow::copyToDiskRequested, this, &PhotoTools::copyToDiskRequested);
    connect(m_window, &PhotoToolsWindow::printRequested, this, &PhotoTools::printRequested);
    connect(m_window, &PhotoToolsWindow::helpRequested, this, &PhotoTools::helpRequested);
    // The closed window deletes itself only later; the next opening must make a new one.
    connect(m_window, &PhotoToolsWindow::closed, this, [this, window = m_window.data()] {
        // The captured window is compared so that a late closed signal from an older window cannot
        // clear a newer one.
        if (m_window == window)
            m_window.clear();
    });
    emit windowOpened(m_window);
    return m_window;
}

void PhotoTools::show()
{
    const QPoint twips = SaverSettings(m_context.settings).photoToolsPositionTwips();
    m_window->move(pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y()));
    m_window->show();
    m_window->raise();
}

void PhotoTools::open()
{
    PhotoToolsWindow *window = prepare();
    window->loadPreview(m_context.state.browser.CurrentPhotoPath);
    show();
}

void PhotoTools::openFromPhoto()
{
    PhotoToolsWindow *window = prepare();
    show();
    const QString &path = m_context.state.browser.CurrentPhotoPath;
    if (!path.isEmpty())
        window->loadPreview(path);
}

void PhotoTools::close()
{
    if (m_window)
        m_window->CloseSaverPhotoWindow();
}

void PhotoTools::loadPreview(const QString &path)
{
    if (m_window)
        m_window->loadPreview(path);
}

void PhotoTools::resetGauge()
{
    if (m_window)
        m_window->resetGauge();
}

void PhotoTools::refreshSaverButtons()
{
    if (m_window)
        m_window->refreshSaverButtons();
}

} // namespace quelvarium
