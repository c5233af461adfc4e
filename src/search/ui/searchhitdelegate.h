#pragma once

#include <QStyledItemDelegate>

namespace quelvarium {

// Draws a result as its HTML: the caption in bold, where it lives, and the snippet; a photo's thumbnail at
// its left when it has one.
class SearchHitDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int HtmlRole = Qt::UserRole + 1;
    static constexpr int ThumbnailRole = Qt::UserRole + 2; // a QImage
    // The thumbnail's longest side in the list.
    static constexpr int kThumbnailEdge = 72;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace quelvarium
