#pragma once

#include "views/ui/viewercontext.h"
#include "views/viewerrules.h"

#include <QDialog>
#include <array>
#include <memory>

namespace quelvarium {

class ColorButton;

// The advertising list window TextAds: four checklists, one per tab, with Close and Print. It deletes
// itself when closed and hands the focus back to the main window.
class TextAds : public QDialog
{
    Q_OBJECT

public:
    explicit TextAds(ViewerContext &context, QWidget *parent = nullptr);
    ~TextAds() override;

    // Caption and the first checklist, from the start folder; false when it cannot be loaded.
    bool prepare();
    // A tab press: the tab's checklist from the disc, its caption red and the others black.
    void SelectAdvertisingTab(int index);
    void printDocument();

    ColorButton *tab(int index) const { return m_tabs.at(std::size_t(index)); }
    ColorButton *closeButton() const { return m_close; }
    ColorButton *printButton() const { return m_print; }
    RichTextArea &textArea() const { return *m_area; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ViewerContext &m_context;
    std::unique_ptr<RichTextArea> m_area;
    std::array<ColorButton *, kAdvertisingTabCount> m_tabs{};
    ColorButton *m_close;
    ColorButton *m_print;
    bool m_finished = false;
};

} // namespace quelvarium
