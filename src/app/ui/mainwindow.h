#pragma once

#include "app/yearbuttonlayout.h"
#include "catalog/browserview.h"
#include "platform/controls/colorbutton.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;

namespace quelvarium {

class ButtonBar;
class ColorButton;
class Panel3D;
class ContentFiles;
class DetailsBox;
class ColorButtonFaces;

// The main window: the button bar, the photo with its title and counter, the view buttons and the two
// rows of year buttons. It shows what the browser rules decide and reports what the person does through
// its signals; it keeps no state of the run. The shell reaches the other windows, and the photos come
// to it decoded.
class MainWindow : public QWidget, public BrowserView
{
    Q_OBJECT

public:
    MainWindow(const ContentFiles &files, bool maintenanceMode, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The outer size including the window frame; the client area is fixed to what is left inside it.
    void setOuterSize(QSize outerSize);
    QSize outerSize() const { return m_outerSize; }
    void layOutYearButtons(const YearButtonLayout &layout);
    YearButtonLayout yearButtonLayout() const { return m_yearLayout; }
    // In the reduced layout the photo keeps a fixed, stretched place.
    void setLowResMode(bool lowResMode) { m_lowResMode = lowResMode; }

    ColorButton *yearButton(int index) const { return m_yearButtons.at(index); }
    QAbstractButton *exitButton() const { return m_exit; }
    QAbstractButton *barButton(int index) const;
    void setBarButtonEnabled(int index, bool enabled);
    QAbstractButton *viewButton(ViewButton button) const { return m_viewButtons.at(int(button)); }
    QAbstractButton *stepButton(int index) const { return m_stepButtons.at(index); } // 0 "+1", 1 "-1"
    QAbstractButton *advanceButton() const { return m_advance; }
    QAbstractButton *killPhotoButton(int k) const { return m_killPhoto.at(k); }
    QLabel *photo() const { return m_photo; }
    // The dark stage behind the photo area, and the emblem that only the reduced layout shows.
    QWidget *photoStage() const { return m_stage; }
    QLabel *lowResEmblem() const { return m_lowResEmblem; }
    Panel3D *titlePanel() const { return m_title; }
    Panel3D *counterPanel() const { return m_counter; }
    QLineEdit *fileNameBox();
    DetailsBox *detailsBox() const { return m_details; }
    // Brings the details box to the front below the button bar, at the Description button; hidden or shown
    // as it was.
    void placeDetailsBox();
    // File menu command "Show File &Names"; the menus put it in place.
    QAction *showFileNamesAction() const { return m_showFileNames; }

    bool isDetailsBoxVisible() const;
    void hideDetailsBox();
    // Loads the document into the details box and places it (placeDetailsBox); false when it cannot be
    // loaded.
    bool reloadDetailsBox(const QString &documentPath);

    // BrowserView
    void drawPhoto(QImage photo) override;
    void setShown(MainControl control, bool shown) override;
    void setCaption(MainCaption caption, const QString &text) override;
    void setFileName(const QString &text, const QString &toolTip) override;
    void setYearButtonColour(int index, const QColor &colour) override;
    void setYearButtonMarked(int index, bool marked) override;
    void setYearButtonToolTip(int index, const QString &toolTip) override;
    void setYearButtonEnabled(int index, bool enabled) override;
    void focusYearButton(int index) override;
    void setViewButtonEnabled(ViewButton button, bool enabled) override;
    void setViewButtonCaption(ViewButton button, const QString &caption) override;
    void setShowFileNamesEnabled(bool enabled) override;
    void setMainWindowEnabled(bool enabled) override;
    void setBusy(bool busy) override;

    // Shows or hides the file-name box in front of the photo.
    void setFileNameBoxVisible(bool visible);

signals:
    void yearButtonPressed(int index);
    void yearButtonKeyPressed(int index, int key);
    void nextPhotoRequested();
    void previousPhotoRequested();
    void advanceRequested();
    void counterClicked();
    void titleClicked();
    void photoClicked(bool rightButton);
    void killPhotoRequested(int k);
    void viewButtonPressed(quelvarium::ViewButton button);
    void barButtonPressed(int index);
    void showFileNamesTriggered();
    void fileNameBoxClicked();
    void detailsBoxClicked();
    // The window lost the keyboard focus to another window (the slide show hands its photo back so).
    void deactivated();
    // The first paint is done, and the rest of the window painted after it: work that would take its
    // core may start.
    void firstPainted();
    // Every way of closing ends here: the closing step runs once, then the window is gone.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Draws the faces of the buttons now on show on a second core, for the first paint to take.
    void drawButtonsAhead();
    void createYearButtons();
    void createViewButtons();
    void createStepControls();
    void createMaintenanceButtons();
    void applyYearButtonLook(int index);
    void fitClientToOuterSize();
    void updatePhotoAccessibleName();

    bool m_maintenanceMode;
    bool m_lowResMode = false;
    bool m_closing = false;
    bool m_painted = false;
    bool m_watchingFirstExpose = false;
    std::shared_ptr<ColorButtonFaces> m_buttonFaces;
    QSize m_outerSize;
    YearButtonLayout m_yearLayout;

    ButtonBar *m_bar = nullptr;
    QWidget *m_stage = nullptr;
    QLabel *m_photo = nullptr;
    QLabel *m_lowResEmblem = nullptr;
    Panel3D *m_title = nullptr;
    Panel3D *m_counter = nullptr;
    QLineEdit *m_fileName = nullptr; // see fileNameBox()
    QString m_fileNameText;          // what it shows once made
    QString m_fileNameToolTip;
    DetailsBox *m_details = nullptr;
    QAbstractButton *m_advance = nullptr;
    QAbstractButton *m_exit = nullptr;
    QAction *m_showFileNames = nullptr;
    std::array<QAbstractButton *, 2> m_stepButtons{};
    std::array<QAbstractButton *, 2> m_killPhoto{};
    std::array<QAbstractButton *, 11> m_viewButtons{};
    std::array<ColorButton *, kYearButtonCount + 1> m_yearButtons{};
    std::array<QColor, kYearButtonCount + 1> m_yearColours{};
    std::array<bool, kYearButtonCount + 1> m_yearMarked{};
    int m_busyDepth = 0;
};

} // namespace quelvarium
