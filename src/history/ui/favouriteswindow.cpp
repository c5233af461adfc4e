/*
 * A dialog over its own copy of the favourites. rebuild turns the list into a two-level tree: one
 * bold, non-selectable group row per trimmed command title ("Menus" when there is none), and under
 * it one row per favourite carrying its list index under kIndexRole. Each action maps the current
 * row back to that index, edits m_favourites, rebuilds and emits changed with the whole list, so
 * the owner can keep its saved copy in step. Thumbnails arrive later from ThumbnailLoader, keyed
 * by the same index. m_building keeps itemChanged signals raised by filling or correcting the tree
 * from counting as note edits.
 */
#include "history/ui/favouriteswindow.h"

#include "overview/thumbnailloader.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quelvarium {

namespace {

// Holds a favourite row's index into m_favourites; group rows never set it.
constexpr int kIndexRole = Qt::UserRole + 1;
enum Column
{
    ItemColumn,
    NoteColumn,
    PlaceColumn,
};

// The title is trimmed before it becomes a group name, so " 1957" and "1957" share a group, and an
// empty or blank title falls into "Menus".
QString groupOf(const Favourite &favourite)
{
    return favourite.command.title.trimmed().isEmpty() ? FavouritesWindow::tr("Menus")
                                                       : favourite.command.title.trimmed();
}

} // namespace

FavouritesWindow::FavouritesWindow(QList<Favourite> favourites, FavouriteLookup lookup,
                                   const ThumbnailStore &thumbnails, QWidget *parent)
    : QDialog(parent), m_favourites(std::move(favourites)), m_lookup(std::move(lookup)),
      m_filter(new QLineEdit(this)), m_list(new QTreeWidget(this)),
      m_open(new QPushButton(tr("&Open"), this)), m_remove(new QPushButton(tr("&Remove"), this)),
      m_undo(new QPushButton(tr("&Undo Remove"), this)),
      m_thumbnails(new ThumbnailLoader(thumbnails, ThumbnailFlavour::Normal, this))
{
    setObjectName(QStringLiteral("frmFavourites"));
    setWindowTitle(tr("Favourites"));
    setAccessibleName(tr("Favourites"));
    m_filter->setPlaceholderText(tr("Filter by name, place or note"));
    m_filter->setAccessibleName(tr("Filter favourites"));
    m_filter->setClearButtonEnabled(true);
    m_list->setAccessibleName(tr("Favourites list"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Favourite"), tr("Note"), tr("Where")});
    m_list->setIconSize(QSize(96, 72));
    m_list->setRootIsDecorated(false);
    // Only the note is edited, from its button or F2: a click or double click is for opening.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setSectionResizeMode(ItemColumn, QHeaderView::Stretch);
    m_open->setAccessibleName(tr("Open favourite"));
    m_remove->setAccessibleName(tr("Remove favourite"));
    m_undo->setAccessibleName(tr("Undo remove"));
    m_undo->setEnabled(false);
    auto *note = new QPushButton(tr("Edit &Note"), this);
    note->setAccessibleName(tr("Edit the favourite's note"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setAccessibleName(tr("Close favourites"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_undo);
    buttons->addWidget(note);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(640, 480);

    connect(m_filter, &QLineEdit::textChanged, this, &FavouritesWindow::applyFilter);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { openCurrent(); });
    connect(m_list, &QTreeWidget::itemChanged, this, &FavouritesWindow::noteEdited);
    connect(m_open, &QPushButton::clicked, this, &FavouritesWindow::openCurrent);
    connect(m_remove, &QPushButton::clicked, this, &FavouritesWindow::removeCurrent);
    connect(m_undo, &QPushButton::clicked, this, &FavouritesWindow::undoRemove);
    connect(note, &QPushButton::clicked, this, &FavouritesWindow::editNote);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The key is the index that rebuild put into wanted. itemOf finds the row for it, and a null
    // image or an index with no row is ignored.
    connect(m_thumbnails, &ThumbnailLoader::thumbnailReady, this, [this](int key, const QImage &image) {
        if (QTreeWidgetItem *item = itemOf(key); item && !image.isNull())
            item->setIcon(ItemColumn, QIcon(QPixmap::fromImage(image)));
    });
    rebuild();
}

FavouritesWindow::~FavouritesWindow() = default;

void FavouritesWindow::setFavourites(const QList<Favourite> &favourites)
{
    m_favourites = favourites;
    rebuild();
}

void FavouritesWindow::rebuild()
{
    // Creating and filling rows emits itemChanged; while this flag is set, noteEdited returns at
    // once.
    m_building = true;
    m_list->clear();
    // Groups in the order of their newest favourite: the list is newest first.
    QHash<QString, QTreeWidgetItem *> groups;
    QList<ThumbnailRequest> wanted;
    for (int i = 0; i < m_favourites.size(); ++i) {
        const Favourite &favourite = m_favourites.at(i);
        const QString group = groupOf(favourite);
        // value() returns nullptr for a group not yet seen. New groups are appended, so the groups
        // follow the order of each group's newest favourite.
        QTreeWidgetItem *parent = groups.value(group);
        if (!parent) {
            parent = new QTreeWidgetItem(m_list, {group});
            // Enabled only: a group row cannot be selected or edited, and indexOf rejects it since
            // it has no parent.
            parent->setFlags(Qt::ItemIsEnabled);
            QFont bold = parent->font(ItemColumn);
            bold.setBold(true);
            parent->setFont(ItemColumn, bold);
            parent->setFirstColumnSpanned(true);
            groups.insert(group, parent);
        }
        // Without an inContent lookup every favourite counts as present.
        const bool present = !m_lookup.inContent || m_lookup.inContent(favourite);
        QString caption = favourite.caption;
        if (!present)
            caption += tr(" (not in this content)");
        auto *item = new QTreeWidgetItem(parent, {caption, favourite.note, favourite.place});
        item->setData(ItemColumn, kIndexRole, i);
        // Every column is editable here, although the list only starts editing through editNote;
        // noteEdited puts back any change made outside the note.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        item->setToolTip(ItemColumn, caption);
        if (!present) {
            for (int column : {ItemColumn, PlaceColumn})
                item->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
        } else if (favourite.isPhoto() && m_lookup.photoPath) {
            const QString path = m_lookup.photoPath(favourite);
            if (!path.isEmpty())
                wanted.append({i, path});
        }
    }
    m_list->expandAll();
    m_building = false;
    m_thumbnails->want(wanted);
    applyFilter();
    // The newest favourite becomes current whenever the list has any.
    if (QTreeWidgetItem *first = itemOf(0))
        m_list->setCurrentItem(first);
}

QTreeWidgetItem *FavouritesWindow::itemOf(int i) const
{
    // A linear walk over every group's children looking for the stored index. It gives nullptr
    // when no row carries it, for example for -1 on an empty list.
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = m_list->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            if (group->child(c)->data(ItemColumn, kIndexRole).toInt() == i)
                return group->child(c);
        }
    }
    return nullptr;
}

int FavouritesWindow::indexOf(const QTreeWidgetItem *item) const
{
    // No current item, or a group row, is not a favourite.
    if (!item || !item->parent())
        return -1;
    return item->data(ItemColumn, kIndexRole).toInt();
}

void FavouritesWindow::applyFilter()
{
    // A match on the group name shows the whole group: the filter "195" keeps every row under
    // "1957". A group is hidden when none of its rows match.
    const QString text = m_filter->text().trimmed();
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = m_list->topLevelItem(g);
        bool any = false;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *item = group->child(c);
            const bool shown = text.isEmpty() ||
                               group->text(ItemColumn).contains(text, Qt::CaseInsensitive) ||
                               item->text(ItemColumn).contains(text, Qt::CaseInsensitive) ||
                               item->text(NoteColumn).contains(text, Qt::CaseInsensitive) ||
                               item->text(PlaceColumn).contains(text, Qt::CaseInsensitive);
            item->setHidden(!shown);
            any = any || shown;
        }
        group->setHidden(!any);
    }
}

void FavouritesWindow::openCurrent()
{
    const int i = indexOf(m_list->currentItem());
    if (i < 0 || i >= m_favourites.size())
        return;
    const Favourite &favourite = m_favourites.at(i);
    // A row greyed out as not in this content can still be current and activated, so presence is
    // checked again here.
    if (m_lookup.inContent && !m_lookup.inContent(favourite))
        return; // shown as not in this content: nothing to open
    emit openRequested(favourite);
}

void FavouritesWindow::removeCurrent()
{
    const int i = indexOf(m_list->currentItem());
    if (i < 0 || i >= m_favourites.size())
        return;
    // The index is stored with the favourite so that undo can put it back in the same place.
    m_removed.append({i, m_favourites.takeAt(i)});
    m_undo->setEnabled(true);
    rebuild();
    // The same index, now the following favourite, stays current; when the last one was removed,
    // the new last row is chosen. Example: removing index 4 of 5 selects index 3.
    if (QTreeWidgetItem *next = itemOf(std::min<int>(i, int(m_favourites.size()) - 1)))
        m_list->setCurrentItem(next);
    emit changed(m_favourites);
}

void FavouritesWindow::undoRemove()
{
    if (m_removed.isEmpty())
        return;
    const auto [i, favourite] = m_removed.takeLast();
    // Clamped to the current size, because setFavourites may have replaced the list since the
    // removal while m_removed was kept.
    m_favourites.insert(std::min<qsizetype>(i, m_favourites.size()), favourite);
    m_undo->setEnabled(!m_removed.isEmpty());
    rebuild();
    if (QTreeWidgetItem *item = itemOf(i))
        m_list->setCurrentItem(item);
    emit changed(m_favourites);
}

void FavouritesWindow::noteEdited(QTreeWidgetItem *item, int column)
{
    const int i = indexOf(item);
    // Changes made by rebuild, or by the correction below, arrive while m_building is set and are
    // not edits.
    if (m_building || i < 0 || i >= m_favourites.size())
        return;
    if (column != NoteColumn) {
        // Only the note is the person's to write: the rest names the item.
        m_building = true;
        item->setText(column, column == ItemColumn ? m_favourites.at(i).caption : m_favourites.at(i).place);
        m_building = false;
        return;
    }
    // The note is stored trimmed, while the row shows the text as typed until the next rebuild.
    m_favourites[i].note = item->text(NoteColumn).trimmed();
    emit changed(m_favourites);
}

void FavouritesWindow::editNote()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (indexOf(item) >= 0)
        m_list->editItem(item, NoteColumn);
}

void FavouritesWindow::keyPressEvent(QKeyEvent *event)
{
    // F2 and Enter act only while the list has focus. Delete and Undo act anywhere except in the
    // filter field, where they edit its text. Every other key goes to QDialog.
    if (event->key() == Qt::Key_F2 && m_list->hasFocus()) {
        editNote();
        return;
    }
    if (event->key() == Qt::Key_Delete && !m_filter->hasFocus()) {
        removeCurrent();
        return;
    }
    if (event->matches(QKeySequence::Undo) && !m_filter->hasFocus()) {
        undoRemove();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_list->hasFocus()) {
        openCurrent();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quelvarium
