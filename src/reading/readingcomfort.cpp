/*
 * Keeps the reading text scale and speech rate. Both are read from settings once at construction,
 * clamped or defaulted, and written back each time they are set. The speech rate is also passed to
 * the engine. Larger and smaller scales step through kScales.
 */
#include "reading/readingcomfort.h"

#include "platform/settingsstore.h"
#include "platform/speech.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quelvarium {

namespace {

const QString kApplication = QStringLiteral("The Quelvarium 2014");
const QString kSection = QStringLiteral("Reading");
const QString kTextScale = QStringLiteral("TextScale");
const QString kSpeechRate = QStringLiteral("SpeechRate");

// The steps Ctrl+plus and Ctrl+minus go through, as a browser's zoom does.
constexpr std::array<double, 12> kScales = {0.5, 0.67, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

double readNumber(const SettingsStore &settings, const QString &key, double fallback, double low, double high)
{
    bool ok = false;
    const double value = settings.read(kApplication, kSection, key, QString()).toDouble(&ok);
    // Text that does not parse, or is not finite, gives the fallback; other values are clamped.
    // For example, a stored scale of 5 becomes 3.0.
    return ok && std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

} // namespace

ReadingComfort::ReadingComfort(Speech &speech, SettingsStore &settings)
    : m_speech(speech), m_settings(settings), m_reader(speech),
      m_textScale(readNumber(settings, kTextScale, 1.0, kScales.front(), kScales.back())),
      m_speechRate(readNumber(settings, kSpeechRate, 0.0, -1.0, 1.0))
{
    // The engine gets the stored rate at once, before any reading starts.
    m_speech.setRate(m_speechRate);
}

void ReadingComfort::setTextScale(double scale)
{
    m_textScale = std::clamp(scale, kScales.front(), kScales.back());
    m_settings.write(kApplication, kSection, kTextScale, QString::number(m_textScale));
}

double ReadingComfort::largerTextScale() const
{
    for (double scale : kScales) {
        // The 0.001 margin treats a stored step such as 1.1 as equal to itself, so 1.1 steps to
        // 1.25; an off-step 1.2 also steps to 1.25.
        if (scale > m_textScale + 0.001)
            return scale;
    }
    // At 3.0 there is no larger step, so the scale stays at 3.0.
    return kScales.back();
}

double ReadingComfort::smallerTextScale() const
{
    for (auto it = kScales.rbegin(); it != kScales.rend(); ++it) {
        // Searched from the top down, so 1.2 gives 1.1 and 0.5 stays 0.5.
        if (*it < m_textScale - 0.001)
            return *it;
    }
    return kScales.front();
}

void ReadingComfort::setSpeechRate(double rate)
{
    // Clamped to -1.0 to 1.0 before reaching the engine and the settings.
    m_speechRate = std::clamp(rate, -1.0, 1.0);
    m_speech.setRate(m_speechRate);
    m_settings.write(kApplication, kSection, kSpeechRate, QString::number(m_speechRate));
}

} // namespace quelvarium
