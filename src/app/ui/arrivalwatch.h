#pragma once

#include "catalog/browserview.h"

#include <functional>
#include <utility>

namespace quelvarium {

// The main window as the browser rules see it, telling the shell whenever they put up a title or a photo:
// every selection and every step shows one, whichever command made it (a year button, a menu entry, the
// tour, the slide show's hand-back, the overview, a search result), so Back's history hears of each.
class ArrivalWatch : public BrowserView
{
public:
    ArrivalWatch(BrowserView &view, std::function<void()> changed)
        : m_view(view), m_changed(std::move(changed))
    {
    }

    void drawPhoto(QImage photo) override
    {
        m_view.drawPhoto(std::move(photo));
        m_changed();
    }
    void setShown(MainControl control, bool shown) override { m_view.setShown(control, shown); }
    void setCaption(MainCaption caption, const QString &text) override
    {
        m_view.setCaption(caption, text);
        if (caption != MainCaption::WebLink)
            m_changed();
    }
    void setFileName(const QString &text, const QString &toolTip) override
    {
        m_view.setFileName(text, toolTip);
    }
    void setYearButtonColour(int index, const QColor &colour) override
    {
        m_view.setYearButtonColour(index, colour);
    }
    void setYearButtonMarked(int index, bool marked) override { m_view.setYearButtonMarked(index, marked); }
    void setYearButtonToolTip(int index, const QString &toolTip) override
    {
        m_view.setYearButtonToolTip(index, toolTip);
    }
    void setYearButtonEnabled(int index, bool enabled) override
    {
        m_view.setYearButtonEnabled(index, enabled);
    }
    void focusYearButton(int index) override { m_view.focusYearButton(index); }
    void setViewButtonEnabled(ViewButton button, bool enabled) override
    {
        m_view.setViewButtonEnabled(button, enabled);
    }
    void setViewButtonCaption(ViewButton button, const QString &caption) override
    {
        m_view.setViewButtonCaption(button, caption);
    }
    void setShowFileNamesEnabled(bool enabled) override { m_view.setShowFileNamesEnabled(enabled); }
    void setMainWindowEnabled(bool enabled) override { m_view.setMainWindowEnabled(enabled); }
    void setBusy(bool busy) override { m_view.setBusy(busy); }

private:
    BrowserView &m_view;
    std::function<void()> m_changed;
};

} // namespace quelvarium
