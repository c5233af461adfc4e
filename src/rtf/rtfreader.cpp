#include "rtf/rtfreader.h"

#include "rtf/rtfdocumentbuilder.h"
#include "rtf/rtftokenizer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>
#include <limits>

namespace quelvarium {

namespace {

// Far beyond any document of the program, and small enough to keep a bad file from taking the machine.
constexpr qint64 maxFileSize = 256 * 1024 * 1024;

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype pos = 0;
    if (data.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    while (pos < data.size() && QChar::isSpace(uchar(data[pos])))
        ++pos;
    return data.sliced(pos).startsWith("{\\rtf");
}

} // namespace

RtfResult RtfReader::read(QByteArrayView data)
{
    bool whole = false;
    return readBeginning(data, std::numeric_limits<int>::max(), &whole);
}

RtfResult RtfReader::read(QByteArrayView data, const RtfReadOptions &options)
{
    if (!looksLikeRtf(data))
        return {nullptr, QStringLiteral("The file is not an RTF document.")};
    RtfDocumentBuilder builder;
    builder.setPictures(options.pictures);
    RtfTokenizer tokenizer(data);
    // Tokens between looks at the cancel flag: a look costs far less than these take to read.
    constexpr int tokensPerLook = 4096;
    int untilLook = tokensPerLook;
    for (RtfToken token = tokenizer.next(); token.type != RtfToken::End; token = tokenizer.next()) {
        if (--untilLook == 0) {
            untilLook = tokensPerLook;
            if (options.cancel && options.cancel->load(std::memory_order_relaxed))
                return {nullptr, QStringLiteral("The reading was cancelled.")};
        }
        if (!builder.handle(token))
            break;
    }
    return {builder.finish(), {}};
}

RtfResult RtfReader::readBeginning(QByteArrayView data, int characters, bool *whole)
{
    *whole = true;
    if (!looksLikeRtf(data))
        return {nullptr, QStringLiteral("The file is not an RTF document.")};
    RtfDocumentBuilder builder;
    RtfTokenizer tokenizer(data);
    for (RtfToken token = tokenizer.next(); token.type != RtfToken::End; token = tokenizer.next()) {
        if (!builder.handle(token))
            break;
        if (builder.characterCount() >= characters) {
            *whole = false;
            break;
        }
    }
    return {builder.finish(), {}};
}

std::optional<QByteArray> readRtfFile(const QString &path, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("The file %1 does not exist.").arg(path));
    if (!info.isFile())
        return fail(QStringLiteral("%1 is not a file.").arg(path));
    if (info.size() > maxFileSize)
        return fail(QStringLiteral("The file %1 is too large to show.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString()));
    // As much as the file holds now, and a byte more to see it grow past the limit: asking for the limit
    // itself would allocate all of it for every small document.
    QByteArray data = file.read(std::min(file.size(), maxFileSize) + 1);
    if (data.size() > maxFileSize)
        return fail(QStringLiteral("The file %1 is too large to show.").arg(path));
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString()));
    if (!looksLikeRtf(data))
        return fail(QStringLiteral("The file %1 is not an RTF document.").arg(path));
    return data;
}

RtfResult loadRtfFile(const QString &path)
{
    QString error;
    const std::optional<QByteArray> data = readRtfFile(path, &error);
    if (!data)
        return {nullptr, error};
    return RtfReader::read(*data);
}

} // namespace quelvarium
