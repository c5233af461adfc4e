#include "waveformat.h"

#include <QFile>
#include <QtEndian>

namespace quelvarium {

qint64 WaveFormat::durationMs() const
{
    const qint64 bytesPerSecond = qint64(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? dataBytes * 1000 / bytesPerSecond : 0;
}

WaveFormat WaveFormat::read(const QString &path)
{
    WaveFormat format;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return format;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return format;
    bool haveFormat = false;
    int audioFormat = 0;
    // Chunks are walked by their sizes; a size that runs past the end stops the walk.
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            if (size < 16)
                return format;
            const QByteArray fmt = file.read(16);
            if (fmt.size() < 16)
                return format;
            audioFormat = qFromLittleEndian<quint16>(fmt.constData());
            format.channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            format.sampleRate = int(qFromLittleEndian<quint32>(fmt.constData() + 4));
            format.bitsPerSample = qFromLittleEndian<quint16>(fmt.constData() + 14);
            haveFormat = true;
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                break;
        } else if (id == "data") {
            // A data chunk longer than the file plays as far as the file goes.
            format.dataBytes = qMin<qint64>(size, file.size() - file.pos());
            break;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            break;
        }
    }
    // WAVE_FORMAT_PCM (1) or WAVE_FORMAT_EXTENSIBLE (0xFFFE) holding PCM.
    const bool pcm = audioFormat == 1 || audioFormat == 0xFFFE;
    format.valid = haveFormat && pcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                   format.channels > 0 && format.sampleRate > 0 && format.dataBytes > 0;
    return format;
}

} // namespace quelvarium
