/*
 * Adapts MainWindow to the YearPictureHost interface for the picture views. Focus requests go
 * straight to the window, and the close and return actions call whatever functions the creator
 * passed in. pictureGeometry gathers the current places of the controls that the pictures are laid
 * out against.
 */
#include "app/ui/mainwindowpicturehost.h"

#include "app/ui/mainwindow.h"

#include <QLabel>

namespace quelvarium {

// lowResMode is held by reference, so each read sees its current value; the bool must outlive this
// host.
MainWindowPictureHost::MainWindowPictureHost(MainWindow &form, const bool &lowResMode,
                                             std::function<void()> closePhotoTools,
                                             std::function<void()> returnToMainWindow)
    : m_form(form), m_lowResMode(lowResMode), m_closePhotoTools(std::move(closePhotoTools)),
      m_returnToMainWindow(std::move(returnToMainWindow))
{
}

void MainWindowPictureHost::focusYearButton(int index)
{
    m_form.focusYearButton(index);
}

// The geometry is read anew on each call. windowWidth is the outer size, frame included, not the
// client width.
PictureLayoutGeometry MainWindowPictureHost::pictureGeometry() const
{
    PictureLayoutGeometry g;
    g.descButton = m_form.viewButton(ViewButton::Desc)->geometry();
    g.firstMenuButton = m_form.barButton(0)->geometry();
    g.nostalgiaButton = m_form.viewButton(ViewButton::Nostalgia)->geometry();
    g.advanceButton = m_form.advanceButton()->geometry();
    g.rearButton = m_form.viewButton(ViewButton::EmbRear)->geometry();
    g.firstYearButton = m_form.yearButton(1)->geometry();
    g.photo = m_form.photo()->geometry();
    g.windowWidth = m_form.outerSize().width();
    g.lowResMode = m_lowResMode;
    return g;
}

} // namespace quelvarium
