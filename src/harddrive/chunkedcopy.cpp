#include "chunkedcopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace quelvarium {

namespace {

CopyOutcome failed(const QString &error)
{
    return {false, error};
}

} // namespace

CopyOutcome copyFileChunked(const QString &source, const QString &target, qint64 chunkSize,
                            const ChunkProgress &afterChunk, const CopyCarriesOn &carryOn)
{
    if (chunkSize <= 0)
        return failed(QStringLiteral("Invalid chunk size"));
    if (!QFileInfo(source).isFile())
        return failed(QStringLiteral("File not found: %1").arg(source));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) // our own chunks are the buffer
        return failed(in.errorString());
    QSaveFile out(target);
    // Writing straight into the target would leave half a file behind a failure; the temporary file of
    // QSaveFile is renamed over the target only by commit().
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());

    const qint64 length = in.size();
    const qint64 fullChunks = length / chunkSize;
    std::vector<char> buffer(size_t(std::min(chunkSize, std::max<qint64>(length, 1))));
    QString error;
    auto copyPiece = [&](qint64 size) -> bool {
        if (in.read(buffer.data(), size) != size) {
            error = in.error() != QFileDevice::NoError
                        ? in.errorString()
                        : QStringLiteral("The file %1 ended early").arg(source);
            return false;
        }
        if (out.write(buffer.data(), size) != size) {
            error = out.errorString();
            return false;
        }
        return true;
    };
    for (qint64 chunk = 1; chunk <= fullChunks; ++chunk) {
        if (!copyPiece(chunkSize))
            return failed(error); // QSaveFile drops its temporary file unless committed
        if (afterChunk)
            afterChunk(chunk, length);
        if (carryOn && !carryOn())
            return {false, {}, true};
    }
    const qint64 rest = length - fullChunks * chunkSize;
    if (rest > 0 && !copyPiece(rest))
        return failed(error);
    in.close();
    if (!out.commit())
        return failed(out.errorString());
    return {true, {}};
}

} // namespace quelvarium
