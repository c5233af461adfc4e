/*
 * Scales every character's point size in a QTextDocument by a factor, and keeps each character's
 * size as read in a custom format property so that each new factor multiplies the original size
 * and not the current one. The document's current factor and its default font size as read live in
 * dynamic QObject properties. textScaleOf reads the factor, scaleText changes the default font and
 * every sized fragment and then records the factor, and unscaleCopy copies both properties onto a
 * clone so that scaleText can bring it back to factor 1.
 */
#include "rtf/textscale.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace quelvarium {

namespace {

// The point size a character was read at, kept on its format.
constexpr int kSizeAsRead = QTextFormat::UserProperty + 0x5353;
constexpr char kScaleProperty[] = "quelvariumTextScale";
constexpr char kDefaultSizeProperty[] = "quelvariumDefaultPointSize";

} // namespace

double textScaleOf(const QTextDocument &document)
{
    const QVariant scale = document.property(kScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

void scaleText(QTextDocument &document, double factor)
{
    // An unchanged factor skips the walk over every fragment, and a document never scaled reports
    // 1.0, so scaleText(doc, 1.0) on it does nothing.
    if (qFuzzyCompare(textScaleOf(document), factor))
        return;

    // The default size is recorded only on the first scale, and every later factor multiplies that
    // value: 10 pt as read at factor 1.5 gives 15 pt, then factor 2 gives 20 pt, not 30.
    QVariant defaultSize = document.property(kDefaultSizeProperty);
    if (!defaultSize.isValid()) {
        defaultSize = document.defaultFont().pointSizeF();
        document.setProperty(kDefaultSizeProperty, defaultSize);
    }
    const double baseSize = defaultSize.toDouble();
    // pointSizeF gives -1 when the default font has no point size, and then the default font is
    // left alone.
    if (baseSize > 0) {
        QFont font = document.defaultFont();
        font.setPointSizeF(baseSize * factor);
        document.setDefaultFont(font);
    }

    // With undo off, the resizing stays off the undo stack; the caller's setting is restored after
    // the walk.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            QVariant asRead = format.property(kSizeAsRead);
            // On the first visit, the fragment's explicit size becomes its size as read.
            if (!asRead.isValid()) {
                const double size = format.fontPointSize();
                // A character at the default size follows the default font.
                if (size <= 0)
                    continue;
                asRead = size;
            }
            // The change holds only the size as read and the new size, so mergeCharFormat leaves
            // the fragment's other formatting as it was.
            QTextCharFormat change;
            change.setProperty(kSizeAsRead, asRead);
            change.setFontPointSize(asRead.toDouble() * factor);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(change);
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    document.setProperty(kScaleProperty, factor);
}

void unscaleCopy(const QTextDocument &source, QTextDocument &copy)
{
    // A source at factor 1 already shows the sizes as read, so the clone needs no change.
    if (qFuzzyCompare(textScaleOf(source), 1.0))
        return;
    // QTextDocument::clone() takes the formats and the scaled default font, not the properties.
    copy.setProperty(kScaleProperty, source.property(kScaleProperty));
    copy.setProperty(kDefaultSizeProperty, source.property(kDefaultSizeProperty));
    scaleText(copy, 1.0);
}

} // namespace quelvarium
