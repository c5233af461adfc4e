#include "views/ui/yearpictureviews.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/yearbuttons.h"
#include "platform/contentfiles.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"
#include "views/controls/picturebox.h"
#include "views/picturefiles.h"
#include "views/yearpicturehost.h"
#include "views/yeartextdocuments.h"

namespace quelvarium {

namespace {

constexpr PicturePanel kPanels[] = {PicturePanel::ClipArt, PicturePanel::Script, PicturePanel::Nose,
                                    PicturePanel::Rear, PicturePanel::Side};

QString accessibleSubject(PicturePanel panel)
{
    switch (panel) {
    case PicturePanel::Script:
        return QStringLiteral("Script");
    case PicturePanel::Nose:
        return QStringLiteral("Nose emblem");
    case PicturePanel::Rear:
        return QStringLiteral("Rear emblem");
    case PicturePanel::Side:
        return QStringLiteral("Side emblem");
    case PicturePanel::ClipArt:
        return QStringLiteral("Clip art");
    }
    return {};
}

} // namespace

YearPictureViews::YearPictureViews(QWidget *window, const YearPictureContext &context, YearPictureHost &host)
    : m_context(context), m_host(host)
{
    for (PicturePanel panel : kPanels) {
        auto *box = new PictureBox(window);
        m_boxes[int(panel)] = box;
        connect(box, &PictureBox::leftClicked, this, [this, panel] { clicked(panel); });
        connect(box, &PictureBox::rightPressed, this, [this, panel] { CopyPictureToClipboard(panel); });
        if (panel == PicturePanel::Script)
            connect(box, &PictureBox::pressed, this, [this] { m_host.ReturnToMainWindow(); });
    }
}

YearPictureViews::~YearPictureViews() = default;

PictureBox *YearPictureViews::box(PicturePanel panel) const
{
    return m_boxes.at(int(panel));
}

bool YearPictureViews::isShown(PicturePanel panel) const
{
    const PictureBox *b = box(panel);
    return b && !b->isHidden();
}

void YearPictureViews::hide(PicturePanel panel)
{
    if (PictureBox *b = box(panel))
        b->hide();
}

void YearPictureViews::press(PicturePanel panel)
{
    if (panel == PicturePanel::ClipArt) {
        showYearClipArt();
        return;
    }
    m_host.closePhotoTools();
    if (m_context.state.browser.Title == kNoSelectionTitle)
        return;
    if (isShown(panel))
        hide(panel);
    else
        load(panel);
    m_host.ReturnToMainWindow();
}

void YearPictureViews::load(PicturePanel panel)
{
    m_context.state.browser.PendingErrorCode = pictureErrorCode(panel);
    // The script and the nose emblem go while they load, and stay away when the load fails.
    if (panel == PicturePanel::Script || panel == PicturePanel::Nose)
        hide(panel);
    if (!loadInto(panel))
        return;
    place(panel);
    box(panel)->raise();
    box(panel)->show();
}

void YearPictureViews::showYearClipArt()
{
    m_host.closePhotoTools();
    if (isShown(PicturePanel::ClipArt)) {
        hide(PicturePanel::ClipArt);
        return;
    }
    BrowserState &browser = m_context.state.browser;
    if (browser.Title == kNoSelectionTitle)
        return;
    m_host.focusYearButton(nextYearButton(browser.CurrentYearButton));
    browser.PendingErrorCode = pictureErrorCode(PicturePanel::ClipArt);
    if (loadInto(PicturePanel::ClipArt)) {
        place(PicturePanel::ClipArt);
        box(PicturePanel::ClipArt)->raise();
        box(PicturePanel::ClipArt)->show();
    }
    m_host.ReturnToMainWindow();
}

void YearPictureViews::RefreshClipArt()
{
    m_context.state.browser.PendingErrorCode = pictureErrorCode(PicturePanel::ClipArt, true);
    // The clip art keeps its place; only its picture follows the selection.
    loadInto(PicturePanel::ClipArt);
}

void YearPictureViews::reloadVisible()
{
    for (PicturePanel panel : kPanels) {
        if (!isShown(panel))
            continue;
        if (panel == PicturePanel::ClipArt)
            RefreshClipArt();
        else
            load(panel);
    }
}

bool YearPictureViews::loadInto(PicturePanel panel)
{
    const QString title = m_context.state.browser.Title;
    const QString file = pictureFile(panel, title, m_context.manifest);
    const QString real =
        file.isEmpty() ? QString() : m_context.files.resolve(m_context.state.paths.ProgramFolder, file);
    const QImage image = readPicture(real);
    if (image.isNull()) {
        m_context.reporter.report(false);
        return false;
    }
    PictureBox *b = box(panel);
    b->setPicture(image);
    b->setAccessibleName(accessibleSubject(panel) + QStringLiteral(" of ") + title.trimmed());
    return true;
}

void YearPictureViews::place(PicturePanel panel)
{
    PictureBox *b = box(panel);
    b->move(picturePosition(panel, b->size(), m_host.pictureGeometry()));
}

void YearPictureViews::clicked(PicturePanel panel)
{
    hide(panel);
    m_host.focusYearButton(nextYearButton(m_context.state.browser.CurrentYearButton));
    m_host.ReturnToMainWindow();
}

void YearPictureViews::CopyPictureToClipboard(PicturePanel panel)
{
    const MessageAnswer answer = m_context.messages.show(
        {QStringLiteral("The Quelvarium"),
         QStringLiteral("Would you like to copy this image to the Windows Clipboard?"), MessageIcon::Question,
         MessageButtons::YesNo});
    if (answer == MessageAnswer::Yes)
        m_context.desktop.setClipboardImage(box(panel)->picture());
}

} // namespace quelvarium
