#include "search/ui/searchwindow.h"

#include "search/searcher.h"
#include "search/searchservice.h"
#include "search/ui/searchhitdelegate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quelvarium {

namespace {

// The typing pause after which the results follow the query.
constexpr int kTypingPauseMs = 120;

QString hitHtml(const SearchHit &hit)
{
    QString caption = hit.opening.windowTitle;
    const QString program = QStringLiteral("The Quelvarium");
    if (caption.startsWith(program) && caption.size() > program.size())
        caption = caption.mid(program.size()).trimmed();
    return QStringLiteral("<b>%1</b> &nbsp;<i>%2</i><br>%3")
        .arg(caption.toHtmlEscaped(), hit.opening.place.toHtmlEscaped(), hit.snippet);
}

QString hitText(const SearchHit &hit)
{
    return hit.opening.windowTitle + QStringLiteral(", ") + hit.opening.place;
}

// A name cut in the middle when long: a file name of 240 characters would widen the window past the
// screen.
QString shortName(const QString &name)
{
    constexpr qsizetype kMost = 60;
    if (name.size() <= kMost)
        return name;
    return name.left(kMost / 2) + QChar(0x2026) + name.right(kMost / 2 - 1);
}

QString failedText(const QList<SearchIndexFailure> &failed)
{
    constexpr qsizetype kNamed = 3;
    QStringList names;
    for (qsizetype i = 0; i < failed.size() && i < kNamed; ++i)
        names << shortName(failed.at(i).name());
    QString list = names.join(QStringLiteral(", "));
    if (failed.size() > kNamed)
        list += QStringLiteral(" and %1 more").arg(failed.size() - kNamed);
    if (failed.size() == 1)
        return QStringLiteral("1 document could not be indexed: %1").arg(list);
    return QStringLiteral("%1 documents could not be indexed: %2").arg(QString::number(failed.size()), list);
}

} // namespace

SearchWindow::SearchWindow(SearchService &service, QWidget *parent)
    : QWidget(parent, Qt::Window), m_service(service), m_query(new QLineEdit(this)),
      m_progress(new QProgressBar(this)), m_message(new QLabel(this)), m_status(new QLabel(this)),
      m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Search the Quelvarium"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(640, 560);

    m_query->setObjectName(QStringLiteral("txtSearch"));
    m_query->setAccessibleName(QStringLiteral("Search for"));
    m_query->setPlaceholderText(QStringLiteral("Words, \"a phrase\", or the start of a word"));
    m_query->setClearButtonEnabled(true);
    m_query->installEventFilter(this);

    m_progress->setObjectName(QStringLiteral("barIndex"));
    m_progress->setAccessibleName(QStringLiteral("Index progress"));
    m_progress->setFormat(QStringLiteral("Indexing the reference: %v of %m documents"));
    m_progress->setTextVisible(true);

    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setTextFormat(Qt::RichText);
    m_message->setWordWrap(true);
    m_message->hide();
    connect(m_message, &QLabel::linkActivated, this, [this](const QString &suggestion) {
        m_query->setText(suggestion);
        searchNow();
        m_query->setFocus();
    });

    // File names and error texts are shown as they are, never read as markup.
    m_status->setObjectName(QStringLiteral("lblIndexStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->hide();

    m_list->setObjectName(QStringLiteral("lstResults"));
    m_list->setAccessibleName(QStringLiteral("Results"));
    m_list->setItemDelegate(new SearchHitDelegate(m_list));
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(false);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { openRow(m_list->row(item)); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_query);
    layout->addWidget(m_progress);
    layout->addWidget(m_message);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);

    m_typing.setSingleShot(true);
    m_typing.setInterval(kTypingPauseMs);
    connect(&m_typing, &QTimer::timeout, this, &SearchWindow::searchNow);
    m_filling.setInterval(0);
    connect(&m_filling, &QTimer::timeout, this, &SearchWindow::fillSnippets);
    connect(m_query, &QLineEdit::textChanged, this, [this] { m_typing.start(); });
    connect(&m_service, &SearchService::progressChanged, this, [this] {
        showProgress();
        // What is indexed so far answers meanwhile.
        if (!m_query->text().trimmed().isEmpty() && !m_typing.isActive())
            searchNow();
    });
    connect(&m_service, &SearchService::updated, this, [this] {
        showProgress();
        showIndexStatus();
        searchNow();
    });
    showProgress();
    showIndexStatus();
}

void SearchWindow::open()
{
    showProgress();
    showIndexStatus();
    show();
    raise();
    activateWindow();
    m_query->setFocus();
    m_query->selectAll();
}

void SearchWindow::showProgress()
{
    const bool building = m_service.isUpdating() && m_service.total() > 0;
    m_progress->setVisible(building);
    if (building) {
        m_progress->setMaximum(m_service.total());
        m_progress->setValue(m_service.done());
    }
}

void SearchWindow::showIndexStatus()
{
    QStringList lines;
    const SearchIndexUpdate &last = m_service.lastUpdate();
    if (!m_service.isUpdating()) {
        if (!last.failed.isEmpty())
            lines << failedText(last.failed);
        if (!last.ok && !last.error.isEmpty()) {
            lines << (m_service.index().isUsable()
                          ? QStringLiteral(
                                "The index is not up to date; searches use the last complete one. %1")
                          : QStringLiteral("There is no index to search. %1"))
                         .arg(last.error);
        }
    }
    QStringList tip;
    for (const SearchIndexFailure &failure : last.failed)
        tip << failure.name() + QStringLiteral(": ") + failure.reason;
    m_status->setText(lines.join(QLatin1Char('\n')));
    m_status->setToolTip(tip.join(QLatin1Char('\n')));
    m_status->setVisible(!lines.isEmpty());
}

void SearchWindow::searchNow()
{
    m_typing.stop();
    m_filling.stop();
    const QString query = m_query->text();
    const SearchResults results = m_service.search(query);
    m_hits = results.hits;
    m_list->clear();
    for (const SearchHit &hit : m_hits) {
        auto *item = new QListWidgetItem(hitText(hit), m_list);
        item->setData(SearchHitDelegate::HtmlRole, hitHtml(hit));
    }
    QStringList lines;
    if (!query.trimmed().isEmpty() && m_hits.isEmpty()) {
        if (results.indexAvailable)
            lines << QStringLiteral("No documents contain \"%1\".").arg(query.trimmed().toHtmlEscaped());
        else if (m_service.isUpdating())
            lines << QStringLiteral("The index is being built; try again in a moment.");
        else
            lines << QStringLiteral("There is no index to search.");
    }
    if (!results.suggestion.isEmpty())
        lines << QStringLiteral("Did you mean <a href=\"%1\">%2</a>?")
                     .arg(results.suggestion.toHtmlEscaped(), results.suggestion.toHtmlEscaped());
    m_message->setText(lines.join(QStringLiteral("<br>")));
    m_message->setVisible(!lines.isEmpty());
    if (!m_hits.isEmpty())
        m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_filling.start();
}

void SearchWindow::fillSnippets()
{
    constexpr int kBatch = 8;
    int made = 0;
    for (int row = 0; row < m_hits.size() && made < kBatch; ++row) {
        SearchHit &hit = m_hits[row];
        if (!hit.snippet.isEmpty() || hit.text.isEmpty())
            continue;
        hit.snippet = m_service.snippet(hit.text);
        if (hit.snippet.isEmpty())
            hit.snippet = QStringLiteral(" "); // nothing to show: not asked again
        m_list->item(row)->setData(SearchHitDelegate::HtmlRole, hitHtml(hit));
        ++made;
    }
    if (made < kBatch)
        m_filling.stop();
}

void SearchWindow::openRow(int row)
{
    if (row < 0 || row >= m_hits.size())
        return;
    SearchHit hit = m_hits.at(row);
    hit.words =
        Searcher::matchedWords(hit.text + QLatin1Char('\n') + hit.opening.windowTitle, m_query->text());
    close();
    emit openRequested(hit);
}

bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_query) {
        if (key->key() == Qt::Key_Down && m_list->count() > 0) {
            if (m_typing.isActive())
                searchNow();
            m_list->setFocus();
            m_list->setCurrentRow(0);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter right after typing opens what the finished query finds first.
            if (m_typing.isActive())
                searchNow();
            openRow(0);
            return true;
        }
    } else if (watched == m_list) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openRow(m_list->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Up && m_list->currentRow() <= 0) {
            m_query->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quelvarium
