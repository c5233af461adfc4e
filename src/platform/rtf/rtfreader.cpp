#include "platform/rtf/rtfreader.h"

#include "platform/rtf/rtfdocumentbuilder.h"
#include "platform/rtf/rtftokenizer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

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
    if (!looksLikeRtf(data))
        return {nullptr, QStringLiteral("The file is not an RTF document.")};
    RtfDocumentBuilder builder;
    RtfTokenizer tokenizer(data);
    for (RtfToken token = tokenizer.next(); token.type != RtfToken::End; token = tokenizer.next()) {
        if (!builder.handle(token))
            break;
    }
    return {builder.finish(), {}};
}

RtfResult loadRtfFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {nullptr, QStringLiteral("The file %1 does not exist.").arg(path)};
    if (!info.isFile())
        return {nullptr, QStringLiteral("%1 is not a file.").arg(path)};
    if (info.size() > maxFileSize)
        return {nullptr, QStringLiteral("The file %1 is too large to show.").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString())};
    const QByteArray data = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {nullptr, QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString())};
    RtfResult result = RtfReader::read(data);
    if (!result.ok())
        result.error = QStringLiteral("The file %1 is not an RTF document.").arg(path);
    return result;
}

} // namespace quelvarium
