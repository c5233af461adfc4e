#pragma once

class QTextDocument;

namespace quelvarium {

// Draws a document's text factor times its size as read (1: as read), re-flowing it. The sizes as read
// stay with each character, so scaling again never drifts, and a copy for the printer can be put back
// to 1 whatever the screen shows.
void scaleText(QTextDocument &document, double factor);

// Puts a copy of source (QTextDocument::clone) back to the sizes as read, for the printer.
void unscaleCopy(const QTextDocument &source, QTextDocument &copy);

// The factor a document's text is drawn at now.
double textScaleOf(const QTextDocument &document);

} // namespace quelvarium
