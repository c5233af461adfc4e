/*
 * Adapts MainWindow to the YearTextHost interface. Focus and the details box go through the
 * window, and the close and return actions call the functions the creator passed in.
 */
#include "app/ui/mainwindowtexthost.h"

#include "app/ui/mainwindow.h"
#include "views/controls/detailsbox.h"

namespace quelvarium {

MainWindowTextHost::MainWindowTextHost(MainWindow &form, std::function<void()> closePhotoTools,
                                       std::function<void()> returnToMainWindow)
    : m_form(form), m_closePhotoTools(std::move(closePhotoTools)),
      m_returnToMainWindow(std::move(returnToMainWindow))
{
}

void MainWindowTextHost::focusYearButton(int index)
{
    m_form.focusYearButton(index);
}

bool MainWindowTextHost::isDetailsBoxVisible() const
{
    return m_form.isDetailsBoxVisible();
}

void MainWindowTextHost::hideDetailsBox()
{
    m_form.hideDetailsBox();
}

void MainWindowTextHost::placeDetailsBox()
{
    m_form.placeDetailsBox();
}

// Loads straight into the details box, unlike MainWindow::reloadDetailsBox, which also places it.
bool MainWindowTextHost::loadDetailsBox(const QString &folder, const QString &document)
{
    return m_form.detailsBox()->load(folder, document);
}

void MainWindowTextHost::showDetailsBox()
{
    // Shows the box where it already is, without placing it.
    m_form.detailsBox()->show();
}

} // namespace quelvarium
