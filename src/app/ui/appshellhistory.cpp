// Back and Forward: the shell notes every place a person arrives at and runs an entry's command again.
#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/photocatalog.h"
#include "catalog/yearbuttons.h"
#include "history/navigationhistory.h"
#include "library/ui/mainmenus.h"
#include "views/controls/documentwindow.h"
#include "walk/contentwalk.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace quelvarium {

void AppShell::createHistory()
{
    m_history = std::make_unique<NavigationHistory>();
    // The keys and the mouse's own buttons work over the main window and over a document it opened,
    // whichever control has the focus: the year buttons take the arrow keys themselves.
    qApp->installEventFilter(this);
}

const ContentWalk &AppShell::walk()
{
    // Only its titles and menus are asked for: the photos it would list are left out.
    if (!m_walk)
        m_walk = std::make_unique<ContentWalk>(m_context.manifest, QHash<QString, QStringList>());
    return *m_walk;
}

OpenCommand AppShell::selecting(const QString &title)
{
    // A year is its button: the walk, which reads the menus' tree, is made only for a collection, so
    // the first screen's note of 1953 costs nothing.
    const int button = m_context.catalog.browser.CurrentYearButton;
    if (button > 0 && yearButtonTitle(button) == title) {
        OpenCommand command;
        command.kind = OpenCommand::Kind::Select;
        command.title = title;
        command.yearButton = button;
        return command;
    }
    return walk().selecting(title);
}

void AppShell::browserChanged()
{
    if (m_replaying || std::exchange(m_notePending, true))
        return;
    // Noted when the command has finished: the rules put up the caption before they set the state.
    QTimer::singleShot(0, this, [this] {
        if (m_notePending)
            noteBrowser();
    });
}

void AppShell::noteBrowser()
{
    m_notePending = false;
    if (m_replaying || !m_history)
        return;
    const BrowserState &browser = m_context.catalog.browser;
    if (browser.Title == QLatin1String("panYear") || browser.Title.isEmpty())
        return;
    m_history->photoShown(selecting(browser.Title), photoFileName(browser.CurrentPhotoPath));
    updateHistoryEntries();
}

void AppShell::arrive(const OpenCommand &command)
{
    if (m_replaying || !m_history)
        return;
    // The selection it stands on arrived first (a search result selects the year, then opens).
    if (m_notePending)
        noteBrowser();
    m_history->arrive(command);
    updateHistoryEntries();
}

void AppShell::arriveAtView(ViewButton button)
{
    const BrowserState &browser = m_context.catalog.browser;
    if (browser.Title == QLatin1String("panYear"))
        return;
    OpenCommand command = selecting(browser.Title);
    if (button == ViewButton::Stats) {
        // The details box is for the photo on show.
        command.kind = OpenCommand::Kind::Details;
        command.photo = photoFileName(browser.CurrentPhotoPath);
    } else {
        command.kind = OpenCommand::Kind::ViewButton;
        command.button = button;
    }
    arrive(command);
}

void AppShell::goBack()
{
    goInHistory(true);
}

void AppShell::goForward()
{
    goInHistory(false);
}

void AppShell::goInHistory(bool back)
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // From a document: it closes, and the entry opens once its loop has ended.
        auto *document = qobject_cast<DocumentWindow *>(modal);
        if (!document)
            return; // another window waits for an answer
        document->close();
        queueGoInHistory(back);
        return;
    }
    if (m_replaying) {
        // The entry that opened the document is still returning from the window's loop.
        queueGoInHistory(back);
        return;
    }
    if (m_notePending)
        noteBrowser();
    const std::optional<OpenCommand> entry = back ? m_history->back() : m_history->forward();
    if (!entry)
        return;
    updateHistoryEntries();
    const QPointer<AppShell> self(this);
    m_replaying = true;
    openCommand(*entry);
    // A document's window has waited in its loop: the program may be closing now.
    if (!self)
        return;
    m_replaying = false;
    m_notePending = false;
    const BrowserState &browser = m_context.catalog.browser;
    m_history->settle(browser.Title, photoFileName(browser.CurrentPhotoPath));
    updateHistoryEntries();
}

void AppShell::queueGoInHistory(bool back)
{
    QTimer::singleShot(0, this, [this, back] { goInHistory(back); });
}

void AppShell::updateHistoryEntries()
{
    if (!m_menus || !m_history || !m_menus->isBuilt())
        return;
    if (QAction *action = m_menus->action(QStringLiteral("mnuBack")))
        action->setEnabled(m_history->canGoBack());
    if (QAction *action = m_menus->action(QStringLiteral("mnuForward")))
        action->setEnabled(m_history->canGoForward());
}

bool AppShell::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_form)
        return false;
    QWidget *window = widget->window();
    const bool onMain = window == m_form.get();
    const bool onDocument = qobject_cast<DocumentWindow *>(window) != nullptr;
    if (!onMain && !onDocument)
        return false;
    if (type == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button != Qt::BackButton && button != Qt::ForwardButton)
            return false;
        goInHistory(button == Qt::BackButton);
        return true;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        goInHistory(key->key() == Qt::Key_Left);
        return true;
    }
    if (key->key() == Qt::Key_Back || key->key() == Qt::Key_Forward) {
        goInHistory(key->key() == Qt::Key_Back);
        return true;
    }
    if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_D) {
        addToFavourites();
        return true;
    }
    if (onMain && modifiers == Qt::ControlModifier && key->key() == Qt::Key_B) {
        openFavourites();
        return true;
    }
    return false;
}

} // namespace quelvarium
