#pragma once

#include "views/controls/documentwindow.h"
#include "views/viewerrules.h"

#include <array>

namespace quelvarium {

class ColorButton;

// The advertising list window TextAds: four checklists, one per tab, with Close and Print.
class AdvertisingListWindow : public DocumentWindow
{
    Q_OBJECT

public:
    explicit AdvertisingListWindow(ViewerContext &context, QWidget *parent = nullptr);
    ~AdvertisingListWindow() override;

    // Caption and the first checklist, from the start folder; false when it cannot be loaded.
    bool prepare();
    // A tab press: the tab's checklist from the disc, its caption red and the others black.
    void SelectAdvertisingTab(int index);
    void printDocument();

    ColorButton *tab(int index) const { return m_tabs.at(std::size_t(index)); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::array<ColorButton *, kAdvertisingTabCount> m_tabs{};
};

} // namespace quelvarium
