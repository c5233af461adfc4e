#include "harddrive/ui/harddrivecopy.h"

#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/photocopyrecord.h"
#include "harddrive/copyjob.h"
#include "harddrive/copymessages.h"
#include "harddrive/ui/copypanel.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/messageboxes.h"
#include "platform/systeminfo.h"
#include "platform/waitcursor.h"
#include "platform/waitguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace quelvarium {

namespace {

const QString kTitle = QStringLiteral("The Quelvarium");

// The free space is asked of the folder the copy goes to, or of the nearest folder above it that exists.
QString existingFolderOf(QString folder)
{
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

void removeFolderWith(const ContentFiles &files, const QString &folder, const QString &pattern)
{
    for (const QString &name : files.list(folder, QStringLiteral("/"), pattern))
        QFile::remove(QDir(folder).filePath(name));
    QDir().rmdir(folder); // only when nothing else is left in it
}

} // namespace

HardDriveCopy::HardDriveCopy(HardDriveCopyContext context, QWidget *host)
    : m_context(std::move(context)), m_host(host), m_panel(new CopyPanel(host))
{
    connect(m_panel->copyButton(), &ColorButton::clicked, this, &HardDriveCopy::copyPressed);
    connect(m_panel->cancelButton(), &ColorButton::clicked, this, &HardDriveCopy::cancelPressed);
}

HardDriveCopy::~HardDriveCopy() = default;

QString HardDriveCopy::targetFolder(CopyKind kind) const
{
    return m_context.state.paths.UserFolder + copyKindInfo(kind).subfolder;
}

void HardDriveCopy::placePanel()
{
    // Over the middle of the main window, wholly inside it whatever its size.
    const int left = std::max(0, (m_host->width() - CopyPanel::kWidth) / 2);
    const int top = std::max(0, (m_host->height() - CopyPanel::kHeight) / 2);
    m_panel->move(left, top);
}

void HardDriveCopy::ShowCopyPanel(CopyKind kind)
{
    if (m_copying)
        return;
    m_copy.kind = kind;
    const CopyKindInfo &info = copyKindInfo(kind);
    m_panel->setTitle(info.panelTitle);
    m_panel->copyButton()->setCaption(info.copyCaption);
    placePanel();

    const qint64 available = m_context.system.freeSpace(existingFolderOf(m_context.state.paths.UserFolder));
    if (available < 0)
        m_context.messages.show(
            {kTitle, QStringLiteral("Internal GetDisk error!"), MessageIcon::None, MessageButtons::Ok});
    const qint64 freeBytes = CountedFreeBytes(available);
    if (freeBytes < info.sizeEstimate) {
        m_context.messages.show({kTitle, shortageMessage(freeBytes, info.sizeEstimate), MessageIcon::Critical,
                                 MessageButtons::Ok});
        hidePanel();
        return;
    }
    m_panel->resetGauges();
    m_panel->show();
    m_panel->raise();
    m_panel->setButtonsEnabled(true);
    m_panel->cancelButton()->setFocus();
}

void HardDriveCopy::openFromMenu(CopyKind kind)
{
    if (m_copying)
        return;
    m_panel->setFileText(QStringLiteral(" "));
    ShowCopyPanel(kind);
}

bool HardDriveCopy::copyPhotosAndWait()
{
    const int completedBefore = m_completedPhotoCopies;
    m_copy.CopyPending = true;
    ShowCopyPanel(CopyKind::Photos);
    // The copy runs in the events processed here. The wait also ends when the panel goes away without a
    // completed copy (space short, cancelled, refused), which would otherwise leave it waiting for ever.
    // Another wait may start inside this one (a second installation window): the count tells each of
    // them whether a copy completed during its own wait.
    if (m_panel->isVisible()) {
        WaitGuard guard{this, m_panel};
        if (!guard.waitFor(this, &HardDriveCopy::panelClosed))
            return false;
    }
    m_copy.CopyPending = false;
    return m_completedPhotoCopies > completedBefore;
}

void HardDriveCopy::PrepareTargetFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    QDir().mkpath(QFileInfo(path).path());
    if (QDir().mkdir(path))
        return;
    if (m_copy.kind == CopyKind::Photos && QFileInfo(path).isDir() &&
        !holdsCompletePhotoCopy(m_context.state.paths, m_context.files))
        return;
    if (m_context.messages.show({kTitle, copyAgainQuestion(), MessageIcon::Question,
                                 MessageButtons::OkCancel}) != MessageAnswer::Ok)
        m_copy.CopyRefused = true;
}

void HardDriveCopy::copyPressed()
{
    if (m_copying)
        return;
    const CopyKind kind = m_copy.kind;
    m_panel->setButtonsEnabled(false);
    m_copy.CopyRefused = false;
    PrepareTargetFolder(targetFolder(kind));
    if (m_copy.CopyRefused) {
        m_panel->setButtonsEnabled(true);
        hidePanel();
        return;
    }
    m_copying = true;
    const CopyRun run = kind == CopyKind::Photos ? CopyPhotosToHardDrive() : CopyVideosToHardDrive();
    if (run == CopyRun::Abandoned)
        return;
    m_copying = false;
    if (kind == CopyKind::Photos) {
        ContentPaths &paths = m_context.state.paths;
        // Only a completed copy moves the photos to the hard drive; after any other the content's stay.
        m_context.files.invalidateAll();
        paths.ContentRoot = photoContentRoot(paths, m_context.files);
        if (!LoadPhotoCatalog(m_context.state, m_context.files, m_context.reporter))
            return; // Cancel on the listing error: the process is being ended
        if (run == CopyRun::Complete)
            ++m_completedPhotoCopies;
    }
    if (run == CopyRun::Complete)
        m_copy.CopyPending = false;
    hidePanel();
}

void HardDriveCopy::cancelPressed()
{
    hidePanel();
}

void HardDriveCopy::hidePanel()
{
    const bool wasVisible = m_panel->isVisible();
    m_panel->hide();
    if (wasVisible)
        emit panelClosed();
}

HardDriveCopy::FilesCopied HardDriveCopy::copyFiles(const QList<CopyItem> &items)
{
    // The windows stay alive between the chunks and behind a message; should this object or the panel go
    // meanwhile, the copy stops there and its callers with it.
    WaitGuard guard{this, m_panel};
    const CopyGauges gauges{[this](const QString &file) { m_panel->setFileText(file); },
                            [this](double percent) { m_panel->fileGauge()->setFloodPercent(percent); },
                            [this](double percent) { m_panel->overallGauge()->setFloodPercent(percent); },
                            [&guard] { guard.processEvents(); }, [&guard] { return guard.intact(); }};
    FilesCopied copied;
    for (const CopyItem &item : items) {
        const CopyOutcome outcome = CopyFileInChunks(item.source, item.target, m_copy, gauges);
        if (outcome.stopped) {
            copied.abandoned = true;
            return copied;
        }
        if (outcome.ok)
            continue;
        copied.complete = false;
        // A full disk or a folder that takes no files fails every file left in the same way: one message,
        // given by the caller, instead of one for each of them.
        const QString folder = QFileInfo(item.target).path();
        copied.stoppedBy =
            lastingCopyFailure(m_context.system.canWriteIn(folder), m_context.system.freeSpace(folder),
                               QFileInfo(item.source).size());
        if (copied.stoppedBy != LastingCopyFailure::None) {
            copied.stoppedIn = folder;
            break;
        }
        // That file is given up; the others still copy.
        m_context.messages.show({kTitle, outcome.error, MessageIcon::None, MessageButtons::Ok});
        if (!guard) {
            copied.abandoned = true;
            return copied;
        }
    }
    m_context.files.invalidateAll();
    return copied;
}

bool HardDriveCopy::sayHowTheCopyEnded(CopyKind kind, const FilesCopied &copied)
{
    const WaitGuard guard{this, m_panel};
    MessageRequest message{kTitle, {}, MessageIcon::Exclamation, MessageButtons::Ok};
    if (copied.complete) {
        message.text = copyKindInfo(kind).successMessage + QStringLiteral("\r\n");
    } else if (copied.stoppedBy != LastingCopyFailure::None) {
        message.text = copyStoppedMessage(kind, copied.stoppedBy, copied.stoppedIn);
        message.icon = MessageIcon::Critical;
    } else {
        message.text = kind == CopyKind::Photos ? photoCopyIncompleteMessage() : videoCopyIncompleteMessage();
    }
    m_context.messages.show(message);
    return guard.intact();
}

HardDriveCopy::CopyRun HardDriveCopy::CopyPhotosToHardDrive()
{
    const CopyKindInfo &info = copyKindInfo(CopyKind::Photos);
    FilesCopied copied;
    {
        const WaitCursor hourglass;
        m_copy.BytesLeft = info.sizeEstimate;
        m_context.enableMainWindow(false);
        ContentPaths &paths = m_context.state.paths;
        paths.ContentRoot = paths.ProgramFolder;
        // Gone before the first file is written, back only once the last one is in place: a copy that
        // stops anywhere in between, even by the program being killed, is never taken for a whole one.
        forgetPhotoCopy(paths);
        if (LoadPhotoCatalog(m_context.state, m_context.files, m_context.reporter))
            copied = copyFiles(photoCopyItems(m_context.state.catalog.Photos, m_context.files,
                                              targetFolder(CopyKind::Photos)));
        else
            copied.complete = false;
        if (copied.abandoned)
            return CopyRun::Abandoned;
        copied.complete = copied.complete && markPhotoCopyComplete(paths);
        if (copied.stoppedBy == LastingCopyFailure::None)
            m_panel->overallGauge()->setFloodPercent(100);
    }
    if (!sayHowTheCopyEnded(CopyKind::Photos, copied))
        return CopyRun::Abandoned;
    m_context.enableMainWindow(true);
    return copied.complete ? CopyRun::Complete : CopyRun::NotComplete;
}

HardDriveCopy::CopyRun HardDriveCopy::CopyVideosToHardDrive()
{
    const CopyKindInfo &info = copyKindInfo(CopyKind::Videos);
    FilesCopied copied;
    {
        const WaitCursor hourglass;
        m_copy.BytesLeft = info.sizeEstimate;
        m_context.enableMainWindow(false);
        if (!BuildVideoList(m_copy, m_context.state, m_context.files, m_context.reporter)) {
            m_context.enableMainWindow(true);
            m_panel->setButtonsEnabled(true);
            return CopyRun::NotComplete;
        }
        copied = copyFiles(videoCopyItems(m_copy.VideoList, m_context.state.paths.ProgramFolder,
                                          m_context.files, targetFolder(CopyKind::Videos)));
        if (copied.abandoned)
            return CopyRun::Abandoned;
        if (copied.stoppedBy == LastingCopyFailure::None)
            m_panel->overallGauge()->setFloodPercent(100);
    }
    if (!sayHowTheCopyEnded(CopyKind::Videos, copied))
        return CopyRun::Abandoned;
    m_context.enableMainWindow(true);
    return copied.complete ? CopyRun::Complete : CopyRun::NotComplete;
}

void HardDriveCopy::removePhotos()
{
    if (m_copying)
        return;
    if (m_context.messages.show({kTitle, removePhotosQuestion(), MessageIcon::Question,
                                 MessageButtons::YesNo}) != MessageAnswer::Yes)
        return;
    {
        const WaitCursor hourglass;
        ContentPaths &paths = m_context.state.paths;
        forgetPhotoCopy(paths);
        const QString folder = QDir::cleanPath(targetFolder(CopyKind::Photos));
        removeFolderWith(m_context.files, folder, QStringLiteral("*.jpg"));
        m_context.files.invalidateAll();
        paths.ContentRoot = photoContentRoot(paths, m_context.files);
        m_context.messages.show({kTitle, photosRemovedMessage(), MessageIcon::None, MessageButtons::Ok});
    }
    m_context.closeMainWindow();
}

void HardDriveCopy::removeVideos()
{
    if (m_copying)
        return;
    if (m_context.messages.show({kTitle, removeVideosQuestion(), MessageIcon::Question,
                                 MessageButtons::YesNo}) != MessageAnswer::Yes)
        return;
    const WaitCursor hourglass;
    removeFolderWith(m_context.files, QDir::cleanPath(targetFolder(CopyKind::Videos)), QStringLiteral("*.*"));
    m_context.files.invalidateAll();
    m_context.messages.show({kTitle, videosRemovedMessage(), MessageIcon::None, MessageButtons::Ok});
}

} // namespace quelvarium
