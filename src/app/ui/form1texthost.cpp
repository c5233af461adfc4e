#include "app/ui/form1texthost.h"

#include "app/ui/form1.h"
#include "views/ui/detailsbox.h"

namespace quelvarium {

Form1TextHost::Form1TextHost(Form1 &form, std::function<void()> returnToMainWindow)
    : m_form(form), m_returnToMainWindow(std::move(returnToMainWindow))
{
}

void Form1TextHost::focusYearButton(int index)
{
    m_form.focusYearButton(index);
}

bool Form1TextHost::isDetailsBoxVisible() const
{
    return m_form.isDetailsBoxVisible();
}

void Form1TextHost::hideDetailsBox()
{
    m_form.hideDetailsBox();
}

void Form1TextHost::placeDetailsBox()
{
    m_form.placeDetailsBox();
}

bool Form1TextHost::loadDetailsBox(const QString &folder, const QString &document)
{
    return m_form.detailsBox()->load(folder, document);
}

void Form1TextHost::showDetailsBox()
{
    m_form.detailsBox()->show();
}

void Form1TextHost::closePhotoTools()
{
    m_form.closePhotoTools();
}

} // namespace quelvarium
