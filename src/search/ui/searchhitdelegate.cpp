/*
 * Paints each search result row in two stages: the style draws the item's background and selection
 * with its text blanked, then the row's HTML, laid out in a QTextDocument, is drawn to the right
 * of an optional thumbnail. paint and sizeHint both lay out through layOut, so the height a row is
 * given matches what is drawn in it.
 */
#include "search/ui/searchhitdelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace quelvarium {

namespace {

constexpr int kMargin = 4;

// The photo's thumbnail of a photo-details result, or a null image.
QImage thumbnailOf(const QModelIndex &index)
{
    return index.data(SearchHitDelegate::ThumbnailRole).value<QImage>();
}

// Where the thumbnail stands, at the left of the text, scaled to the list's row.
QSize thumbnailSize(const QImage &thumbnail)
{
    if (thumbnail.isNull())
        return {};
    // KeepAspectRatio fits the longer side to the edge: a 144×96 image becomes 72×48.
    return thumbnail.size().scaled(SearchHitDelegate::kThumbnailEdge, SearchHitDelegate::kThumbnailEdge,
                                   Qt::KeepAspectRatio);
}

int textLeft(const QModelIndex &index)
{
    const QSize size = thumbnailSize(thumbnailOf(index));
    // The text starts past the thumbnail and a margin on each side of it: 72 + 2·4 = 80 pixels; 0
    // when there is no thumbnail.
    return size.isEmpty() ? 0 : size.width() + 2 * kMargin;
}

void layOut(QTextDocument &document, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    document.setDefaultFont(option.font);
    document.setDocumentMargin(kMargin);
    document.setHtml(index.data(SearchHitDelegate::HtmlRole).toString());
    // sizeHint can be asked before the row has a width; then the view's width less 24, or 400 with
    // no view, is used so the text still wraps.
    const int width = option.rect.width() > 0 ? option.rect.width()
                      : option.widget         ? option.widget->width() - 24
                                              : 400;
    document.setTextWidth(width - textLeft(index));
}

} // namespace

void SearchHitDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Blanking the text keeps the style from drawing the plain label under the HTML.
    item.text.clear();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QTextDocument document;
    layOut(document, option, index);
    QAbstractTextDocumentLayout::PaintContext context;
    const bool selected = option.state & QStyle::State_Selected;
    context.palette.setColor(QPalette::Text,
                             option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    const QImage thumbnail = thumbnailOf(index);
    if (!thumbnail.isNull()) {
        const QRect place(option.rect.topLeft() + QPoint(kMargin, kMargin), thumbnailSize(thumbnail));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(place, thumbnail);
    }
    painter->translate(option.rect.topLeft() + QPoint(textLeft(index), 0));
    // After the translate the row's rectangle sits at the origin, so this clip keeps the text
    // inside its own row.
    painter->setClipRect(option.rect.translated(-option.rect.topLeft()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize SearchHitDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTextDocument document;
    layOut(document, option, index);
    const int thumbnail = thumbnailSize(thumbnailOf(index)).height();
    // The height is the taller of the text and the thumbnail with its two margins: a 48-pixel
    // thumbnail beside 30 pixels of text gives 56.
    return QSize(int(document.idealWidth()) + textLeft(index),
                 std::max(int(document.size().height()), thumbnail > 0 ? thumbnail + 2 * kMargin : 0));
}

} // namespace quelvarium
