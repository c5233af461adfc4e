#pragma once

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class QTextDocument;

namespace quelvarium {

// A loaded document, or the reason there is none.
struct RtfResult
{
    std::unique_ptr<QTextDocument> document;
    QString error;

    bool ok() const { return document != nullptr; }
};

// What to read of a document, for readers that need less than the viewer.
struct RtfReadOptions
{
    // False leaves pictures out of the document: none is decoded, for readers of the text alone.
    bool pictures = true;
    // Looked at as the input is read; once it is set the read stops and gives no document.
    const std::atomic_bool *cancel = nullptr;
};

// Turns RTF into a QTextDocument. Reads what it can of damaged input: unknown control words are
// ignored, and a truncated file or unbalanced braces end the document where they occur.
class RtfReader
{
public:
    static RtfResult read(QByteArrayView data);
    static RtfResult read(QByteArrayView data, const RtfReadOptions &options);
    // The top of the document: reading stops once it holds at least characters characters, and the
    // document ends there as if the file did. whole says whether the input was read to its end.
    static RtfResult readBeginning(QByteArrayView data, int characters, bool *whole);
};

// The bytes of an RTF file; a missing, unreadable or non-RTF file gives none, and an error text fit
// to show.
std::optional<QByteArray> readRtfFile(const QString &path, QString *error);

// Loads an RTF file; a missing, unreadable or non-RTF file gives an error text fit to show.
RtfResult loadRtfFile(const QString &path);

} // namespace quelvarium
