#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class QTextDocument;

namespace quelvarium {

// A loaded document, or the reason there is none.
struct RtfResult
{
    std::unique_ptr<QTextDocument> document;
    QString error;

    bool ok() const { return document != nullptr; }
};

// Turns RTF into a QTextDocument. Reads what it can of damaged input: unknown control words are
// ignored, and a truncated file or unbalanced braces end the document where they occur.
class RtfReader
{
public:
    static RtfResult read(QByteArrayView data);
};

// Loads an RTF file; a missing, unreadable or non-RTF file gives an error text fit to show.
RtfResult loadRtfFile(const QString &path);

} // namespace quelvarium
