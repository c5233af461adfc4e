/*
 * Runs the search window on a SearchService: each edit restarts a short single-shot timer, and
 * when it fires searchNow asks the service, rebuilds the result rows without snippets, and
 * refreshes the message line, the facet counts and the thumbnail requests. A zero-interval timer
 * then fills snippets a batch at a time, so long lists appear at once and gain snippets while the
 * window is idle. Filters picked in the facet tree are kept in m_filters, shown as chips, and each
 * change searches again. The service's progress and update signals refresh the bar and status line
 * and re-run a non-empty query.
 */
#include "search/ui/searchwindow.h"

#include "overview/thumbnailloader.h"
#include "search/searcher.h"
#include "search/searchservice.h"
#include "search/ui/searchhitdelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quelvarium {

namespace {

// The typing pause after which the results follow the query.
constexpr int kTypingPauseMs = 120;
// The facet a value row of the counts stands for, and its value.
constexpr int kFacetRole = Qt::UserRole;
constexpr int kValueRole = Qt::UserRole + 1;

QString facetHeading(SearchFacet facet)
{
    switch (facet) {
    case SearchFacet::Kind:
        return QStringLiteral("Kind");
    case SearchFacet::Generation:
        return QStringLiteral("Generation");
    case SearchFacet::Decade:
        return QStringLiteral("Decade");
    case SearchFacet::Year:
        return QStringLiteral("Year");
    case SearchFacet::Collection:
        return QStringLiteral("Collection");
    }
    return {};
}

// Generations and decades in their own order, kinds the most first.
void sortCounts(SearchFacet facet, QList<SearchFacetCount> &counts)
{
    // Generation values not in this list get index -1 and so sort before every named generation.
    const QStringList generations = generationNames();
    std::sort(counts.begin(), counts.end(), [&](const SearchFacetCount &a, const SearchFacetCount &b) {
        if (facet == SearchFacet::Generation)
            return generations.indexOf(a.value) < generations.indexOf(b.value);
        if (facet == SearchFacet::Decade)
            return a.value < b.value;
        // Other facets: higher counts first, ties ordered by value so equal counts always come out
        // in the same order.
        return a.count != b.count ? a.count > b.count : a.value < b.value;
    });
}

QString hitHtml(const SearchHit &hit)
{
    QString caption = hit.opening.windowTitle;
    const QString program = QStringLiteral("The Quelvarium");
    // The program's name is cut from the front only when something follows it: "The Quelvarium
    // Photos" shows as "Photos", while a title of just the name is kept whole.
    if (caption.startsWith(program) && caption.size() > program.size())
        caption = caption.mid(program.size()).trimmed();
    // The caption and place are escaped; the snippet is inserted unescaped, as markup.
    return QStringLiteral("<b>%1</b> &nbsp;<i>%2</i><br>%3")
        .arg(caption.toHtmlEscaped(), hit.opening.place.toHtmlEscaped(), hit.snippet);
}

QString hitText(const SearchHit &hit)
{
    // The item's plain text, for whatever reads the display role; the delegate paints HtmlRole
    // instead.
    return hit.opening.windowTitle + QStringLiteral(", ") + hit.opening.place;
}

// A name cut in the middle when long: a file name of 240 characters would widen the window past the
// screen.
QString shortName(const QString &name)
{
    constexpr qsizetype kMost = 60;
    if (name.size() <= kMost)
        return name;
    // A 240-character name keeps its first 30 and last 29 characters around one ellipsis, 60 in
    // all.
    return name.left(kMost / 2) + QChar(0x2026) + name.right(kMost / 2 - 1);
}

QString failedText(const QList<SearchIndexFailure> &failed)
{
    constexpr qsizetype kNamed = 3;
    QStringList names;
    // At most three failures are named here; the status line's tooltip lists every one.
    for (qsizetype i = 0; i < failed.size() && i < kNamed; ++i)
        names << shortName(failed.at(i).name());
    QString list = names.join(QStringLiteral(", "));
    // With five failures: "5 documents could not be indexed: a, b, c and 2 more".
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
      m_list(new QListWidget(this)), m_facets(new QTreeWidget(this)), m_chipBar(new QWidget(this)),
      m_chips(new QHBoxLayout(m_chipBar)),
      m_thumbnails(new ThumbnailLoader(
          ThumbnailStore(ThumbnailStore::personalBaseFolder(), ThumbnailStore::defaultProgramId()),
          ThumbnailFlavour::Normal, this))
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Search the Quelvarium"));
    // Closing hides the window rather than deleting it, so open() shows the same window, query and
    // results again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(820, 560);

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
    // "search instead for" the query as typed: searched as it is until it changes.
    connect(m_message, &QLabel::linkActivated, this, [this] {
        // Recording the current text makes searchNow ask for no correction; any edit clears it
        // again through textChanged.
        m_asTyped = m_query->text();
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

    m_facets->setObjectName(QStringLiteral("tvFacets"));
    m_facets->setAccessibleName(QStringLiteral("Narrow the results"));
    m_facets->setColumnCount(2);
    m_facets->setHeaderLabels({QStringLiteral("Narrow to"), QStringLiteral("Matches")});
    m_facets->setRootIsDecorated(false);
    m_facets->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_facets->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_facets->header()->setStretchLastSection(false);
    m_facets->setSelectionMode(QAbstractItemView::NoSelection);
    connect(m_facets, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // Headings carry no facet data; only value rows narrow the results.
        if (!item->parent())
            return;
        chooseFilter({SearchFacet(item->data(0, kFacetRole).toInt()), item->data(0, kValueRole).toString()});
    });

    connect(m_thumbnails, &ThumbnailLoader::thumbnailReady, this, [this](int key, const QImage &image) {
        // A thumbnail asked for by an earlier search has no row any more.
        const int row = m_thumbnailRows.value(key, -1);
        // The key is forgotten once looked up, so the hash does not keep answered requests.
        m_thumbnailRows.remove(key);
        if (image.isNull() || row < 0 || row >= m_list->count())
            return;
        m_list->item(row)->setData(SearchHitDelegate::ThumbnailRole, image);
    });

    m_chipBar->setObjectName(QStringLiteral("pnlFilters"));
    m_chips->setContentsMargins(0, 0, 0, 0);
    // This stretch stays the last item of the chip row: chips are inserted before it, and
    // showChips removes every item but it.
    m_chips->addStretch(1);
    m_chipBar->hide();

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_list);
    splitter->addWidget(m_facets);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({600, 200});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_query);
    layout->addWidget(m_progress);
    layout->addWidget(m_chipBar);
    layout->addWidget(m_message);
    layout->addWidget(m_status);
    layout->addWidget(splitter, 1);

    m_typing.setSingleShot(true);
    m_typing.setInterval(kTypingPauseMs);
    connect(&m_typing, &QTimer::timeout, this, &SearchWindow::searchNow);
    // With no interval, fillSnippets runs again as soon as pending events are handled, until
    // fillSnippets stops the timer.
    m_filling.setInterval(0);
    connect(&m_filling, &QTimer::timeout, this, &SearchWindow::fillSnippets);
    connect(m_query, &QLineEdit::textChanged, this, [this] {
        // An edit ends any choice to search as typed, so the new text may be corrected again.
        m_asTyped.clear();
        m_typing.start();
    });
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
    // The bar shows only while an update runs and knows its total; before the total is known it
    // stays hidden.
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
    // Failure and error lines appear only once no update is running.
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
    // The tooltip gives every failure's full name and reason, including those beyond the three
    // named in the line.
    QStringList tip;
    for (const SearchIndexFailure &failure : last.failed)
        tip << failure.name() + QStringLiteral(": ") + failure.reason;
    m_status->setText(lines.join(QLatin1Char('\n')));
    m_status->setToolTip(tip.join(QLatin1Char('\n')));
    m_status->setVisible(!lines.isEmpty());
}

void SearchWindow::searchNow()
{
    // Stopping both timers keeps a pending pause from searching again and stops filling snippets
    // for hits about to be replaced.
    m_typing.stop();
    m_filling.stop();
    const QString query = m_query->text();
    SearchRequest request;
    request.query = query;
    request.filters = m_filters;
    // Correction is asked for unless this exact text was chosen to be searched as typed.
    request.correct = m_asTyped != query;
    const SearchResults results = m_service.search(request);
    m_hits = results.hits;
    // openRow matches words against this query, so a corrected spelling is what gets highlighted.
    m_shownQuery = results.corrected.isEmpty() ? query : results.corrected;
    m_list->clear();
    for (const SearchHit &hit : m_hits) {
        // Rows start without a snippet; fillSnippets adds them later.
        auto *item = new QListWidgetItem(hitText(hit), m_list);
        item->setData(SearchHitDelegate::HtmlRole, hitHtml(hit));
    }
    showMessage(query, results);
    showFacets(results);
    wantThumbnails();
    if (!m_hits.isEmpty())
        m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_filling.start();
}

void SearchWindow::showMessage(const QString &query, const SearchResults &results)
{
    QStringList lines;
    for (const QString &problem : results.problems)
        lines << problem.toHtmlEscaped();
    // The no-match lines need a query or a filter; an empty field with no filters shows nothing.
    const bool asked = !query.trimmed().isEmpty() || !m_filters.isEmpty();
    // A correction takes the place of the no-match lines; its link, whatever its href, goes to the
    // constructor's linkActivated handler, which searches the typed text as it is.
    if (!results.corrected.isEmpty()) {
        lines << QStringLiteral(
                     "Showing results for <b>%1</b> \u2014 search instead for <a href=\"#typed\">%2</a>")
                     .arg(results.corrected.trimmed().toHtmlEscaped(), query.trimmed().toHtmlEscaped());
    } else if (asked && results.problems.isEmpty() && m_hits.isEmpty()) {
        // With no hits the wording follows the cause: a usable index found nothing, an index still
        // being built may yet find it, otherwise there is none.
        if (results.indexAvailable)
            lines
                << (m_filters.isEmpty()
                        ? QStringLiteral("No documents contain \"%1\".").arg(query.trimmed().toHtmlEscaped())
                        : QStringLiteral("No documents contain \"%1\" among the chosen ones.")
                              .arg(query.trimmed().toHtmlEscaped()));
        else if (m_service.isUpdating())
            lines << QStringLiteral("The index is being built; try again in a moment.");
        else
            lines << QStringLiteral("There is no index to search.");
    }
    m_message->setText(lines.join(QStringLiteral("<br>")));
    m_message->setVisible(!lines.isEmpty());
}

void SearchWindow::showFacets(const SearchResults &results)
{
    m_facets->clear();
    // Facets appear in kCountedFacets order; a facet with no counts gets no heading.
    for (const SearchFacet facet : kCountedFacets) {
        QList<SearchFacetCount> counts;
        for (const SearchFacetCount &count : results.facets) {
            if (count.facet == facet)
                counts << count;
        }
        if (counts.isEmpty())
            continue;
        sortCounts(facet, counts);
        auto *heading = new QTreeWidgetItem(m_facets, {facetHeading(facet)});
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        // Only enabled: a heading cannot be selected, and the itemClicked handler ignores it.
        heading->setFlags(Qt::ItemIsEnabled);
        for (const SearchFacetCount &count : counts) {
            auto *row =
                new QTreeWidgetItem(heading, {QStringLiteral("  ") + facetValueLabel(facet, count.value),
                                              QString::number(count.count)});
            // The facet and value ride on column 0 for the itemClicked handler to build the filter
            // from.
            row->setData(0, kFacetRole, int(facet));
            row->setData(0, kValueRole, count.value);
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            row->setToolTip(0, QStringLiteral("Only %1 (%2:%3)")
                                   .arg(facetValueLabel(facet, count.value), facetName(facet), count.value));
        }
    }
    m_facets->expandAll();
}

void SearchWindow::wantThumbnails()
{
    // Keys are never reused: the counter keeps rising across searches, so an answer for an earlier
    // search finds no row in the cleared hash.
    m_thumbnailRows.clear();
    QList<ThumbnailRequest> wanted;
    for (int row = 0; row < m_hits.size(); ++row) {
        const OpenCommand &command = m_hits.at(row).opening.command;
        // Only photo-details results whose photo the service can locate ask for a thumbnail.
        if (command.kind != OpenCommand::Kind::Details)
            continue;
        const QString path = m_service.photoPath(command.photo);
        if (path.isEmpty())
            continue;
        const int key = m_nextThumbnailKey++;
        m_thumbnailRows.insert(key, row);
        wanted << ThumbnailRequest{key, path};
    }
    m_thumbnails->want(wanted);
}

void SearchWindow::chooseFilter(const SearchFilter &filter)
{
    // Choosing a filter twice adds it once, but still searches again.
    if (!m_filters.contains(filter))
        m_filters << filter;
    showChips();
    searchNow();
}

void SearchWindow::removeFilter(const SearchFilter &filter)
{
    m_filters.removeAll(filter);
    showChips();
    searchNow();
}

void SearchWindow::showChips()
{
    // takeAt(0) keeps taking the first chip until only the trailing stretch is left.
    while (m_chips->count() > 1) {
        QLayoutItem *item = m_chips->takeAt(0);
        // Later: a chip's own click may be what removes it.
        item->widget()->deleteLater();
        delete item;
    }
    for (const SearchFilter &filter : m_filters) {
        auto *chip = new QToolButton(m_chipBar);
        chip->setObjectName(QStringLiteral("chip_%1_%2").arg(facetName(filter.facet), filter.value));
        chip->setText(QStringLiteral("%1: %2  \u2715")
                          .arg(facetHeading(filter.facet), facetValueLabel(filter.facet, filter.value)));
        chip->setToolTip(QStringLiteral("Take this filter off"));
        chip->setAutoRaise(false);
        // The filter is captured by value, so the chip removes its own filter whatever m_filters
        // holds later.
        connect(chip, &QToolButton::clicked, this, [this, filter] { removeFilter(filter); });
        // count() - 1 is the stretch's place, so chips line up left in the order chosen.
        m_chips->insertWidget(m_chips->count() - 1, chip);
    }
    m_chipBar->setVisible(!m_filters.isEmpty());
}

void SearchWindow::fillSnippets()
{
    constexpr int kBatch = 8;
    int made = 0;
    // Each tick scans from the first row, skipping rows that already have a snippet, and fills at
    // most eight.
    for (int row = 0; row < m_hits.size() && made < kBatch; ++row) {
        SearchHit &hit = m_hits[row];
        if (!hit.snippet.isEmpty())
            continue;
        if (hit.text.isEmpty())
            hit.text = m_service.text(hit.key);
        hit.snippet = hit.text.isEmpty() ? QString() : m_service.snippet(hit.text);
        if (hit.snippet.isEmpty())
            hit.snippet = QStringLiteral(" "); // nothing to show: not asked again
        m_list->item(row)->setData(SearchHitDelegate::HtmlRole, hitHtml(hit));
        ++made;
    }
    // A tick that fills fewer than eight has reached the end: with 20 results the ticks fill 8, 8
    // and 4, and the third stops the timer.
    if (made < kBatch)
        m_filling.stop();
}

void SearchWindow::openRow(int row)
{
    if (row < 0 || row >= m_hits.size())
        return;
    // A copy: the text and matched words are added for the receiver without changing the list's
    // hit.
    SearchHit hit = m_hits.at(row);
    if (hit.text.isEmpty())
        hit.text = m_service.text(hit.key);
    // Words are matched in both the text and the title, against the query the hits were found for.
    hit.words = Searcher::matchedWords(hit.text + QLatin1Char('\n') + hit.opening.windowTitle, m_shownQuery);
    // The window closes before the signal, as openRequested promises its receivers.
    close();
    emit openRequested(hit);
}

bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_query) {
        // A pending search runs first, so Down lands on the first row of the finished query.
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
            // With no results openRow does nothing, but Enter is still consumed.
            openRow(0);
            return true;
        }
    } else if (watched == m_list) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openRow(m_list->currentRow());
            return true;
        }
        // Up from the first row, or with no current row, goes back to the query field.
        if (key->key() == Qt::Key_Up && m_list->currentRow() <= 0) {
            m_query->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window, since WA_DeleteOnClose is off.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quelvarium
