/*
 * Generates a short sound sample by sample into a 16-bit PCM buffer, then writes it to the target
 * file behind a 44-byte RIFF/WAVE header. Each frame first bends the base frequency according to
 * the sound's shape, then advances a running phase, asks shapeSample for the raw waveform, and
 * applies a fade-in, a fade-out and a fixed gain. The seed feeds the only random generator, so the
 * same sound and seed give the same noise in every run.
 */
#include "wavewriter.h"

#include "samplecatalogue.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelvarium {

namespace {

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// One sample of the sound at time t (seconds), before the envelope; phase is carried by the caller so
// that frequency sweeps stay continuous.
double shapeSample(int shape, double phase, double t, double length, QRandomGenerator &random)
{
    const double twoPi = 2 * std::numbers::pi;
    switch (shape) {
    case 1: // horn: two detuned square-ish tones
        return 0.5 * std::tanh(3 * std::sin(twoPi * phase)) +
               0.35 * std::tanh(3 * std::sin(twoPi * phase * 1.26));
    case 2: // siren
        return std::sin(twoPi * phase) * 0.8;
    case 4: { // pops and rattles
        // The time restarts every quarter of the sound, so the noise comes as four bursts, each
        // decaying as exp(-18 t).
        const double local = std::fmod(t, length / 4);
        return (random.generateDouble() * 2 - 1) * std::exp(-local * 18) + 0.3 * std::sin(twoPi * phase);
    }
    default: { // engine: a rough sawtooth with harmonics
        // A sawtooth from -1 to 1: for example phase 0.25 gives 0.5, and phase 0.75 gives 2 *
        // (0.75 - 1) = -0.5.
        const double saw = 2 * (phase - std::floor(phase + 0.5));
        return 0.55 * saw + 0.25 * std::sin(twoPi * phase * 2) + 0.1 * (random.generateDouble() * 2 - 1);
    }
    }
}

} // namespace

bool WaveWriter::write(const QString &path, const SampleSound &sound, std::uint32_t seed)
{
    QRandomGenerator random(seed);
    // For example 1.5 seconds gives 33075 frames, which is 66150 data bytes.
    const int frames = int(sound.seconds * sampleRate);
    QByteArray data;
    data.reserve(frames * 2);
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        const double progress = t / sound.seconds;
        double frequency = sound.frequency;
        if (sound.shape == 2)
            frequency *= 1.25 + 0.25 * std::sin(2 * std::numbers::pi * 1.5 * t);
        else if (sound.shape == 3)
            frequency *= 1 + 2.5 * progress * progress; // revving up
        else if (sound.shape == 0)
            frequency *= 1 + 0.3 * std::sin(2 * std::numbers::pi * 0.7 * t);
        phase += frequency / sampleRate;
        // Keeping the phase in [0, 1) holds its precision over long sounds, and the waveform stays
        // continuous while the frequency changes.
        phase -= std::floor(phase);
        // The fade-in takes 0.02 s (441 frames). The fade-out covers the last 0.12 s, so 0.06 s
        // before the end the volume is 0.5.
        const double attack = std::min(1.0, t / 0.02);
        const double release = std::min(1.0, (sound.seconds - t) / 0.12);
        const double value =
            shapeSample(sound.shape, phase, t, sound.seconds, random) * attack * release * 0.7;
        // The value is clamped to ±1 and scaled by 32000, so it always fits in qint16. The cast to
        // quint16 keeps the two's-complement bits for put16.
        put16(data, quint16(qint16(std::clamp(value, -1.0, 1.0) * 32000)));
    }

    QByteArray out;
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8 for the
    // data header, then the samples.
    put32(out, quint32(36 + data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, sampleRate);
    // Byte rate and block align are for mono 16-bit audio: 2 bytes per frame, 44100 bytes per
    // second.
    put32(out, sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, quint32(data.size()));
    out += data;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A partial write also counts as a failure.
    return file.write(out) == out.size();
}

} // namespace quelvarium
