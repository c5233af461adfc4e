#pragma once

#include <QDialog>

namespace quelvarium {

struct Manifest;
class Desktop;

// frmAbout: the borderless about box over the main window, with the product's name, edition, publication
// number and notices, the maker's name and address, the maker's web button and OK. All texts are the
// manifest's branding data.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    // 9345 x 7455 twips.
    static constexpr QSize BoxSize{623, 497};

    AboutBox(const Manifest &manifest, Desktop &desktop, QWidget *mainWindow);

    // Centred on the main window's outer frame.
    static QPoint placement(const QRect &mainFrame, QSize box);

private:
    void createBanner();
    void createPanel();

    const Manifest &m_manifest;
    Desktop &m_desktop;
};

} // namespace quelvarium
