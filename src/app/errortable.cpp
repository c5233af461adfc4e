/*
 * Turns an error code into the text, buttons and follow-up of one message box without touching a
 * window. errorMessageText scans kMessageRows in order for the first row whose byte range holds
 * the code. composeErrorMessage puts the code line before that text and, for all but five codes,
 * the disc hint after it. composeErrorReport adds the title and chooses between a Retry/Cancel box
 * and an Ok box that either restores the pointer or moves the focus.
 */
#include "errortable.h"

#include "catalog/yearbuttons.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace quelvarium {

namespace {

constexpr auto kTextFile = " Unable to load text file.";
constexpr auto kDisc = " Unable to detect the Quelvarium disk.";
constexpr auto kSlidePhoto = " Unable to load Slide Show photo.";
constexpr auto kClipArt = " Quelvane clip art not found for year selected.";

// A row matches every code from first to last in byte order, both ends included; a single code has
// first == last. The rows are searched in this order and the first match wins.
struct MessageRow
{
    const char *first;
    const char *last;
    const char *text;
};

// Each range is compared byte by byte. ER027 has no row of its own, but "ER025" <= "ER027" <=
// "ER031", so it gets kTextFile. ER008 matches its own row before the ER004–ER010 range, and both
// give the same text.
constexpr std::array kMessageRows{
    MessageRow{"ER001", "ER001", kDisc},
    MessageRow{"ER002", "ER002", kTextFile},
    MessageRow{"ER008", "ER008", kTextFile},
    MessageRow{"ER003", "ER003", " Unable to load Intel Video driver install software."},
    MessageRow{"ER004", "ER010", kTextFile},
    MessageRow{"ER011", "ER011", kSlidePhoto},
    MessageRow{"ER012", "ER012", " Unable to load photo."},
    MessageRow{"ER013", "ER019", " Unable to load Slide Show photo or clip art."},
    MessageRow{"ER020", "ER020", " Error loading text file."},
    MessageRow{"ER021", "ER021", " Unable to load  Script  for year selected."},
    MessageRow{"ER022", "ER022", " Unable to load  Nose Emblem  for year selected."},
    MessageRow{"ER023", "ER023", " Quelvane photo not found for year selected."},
    MessageRow{"ER024", "ER024", kClipArt},
    MessageRow{"ER025", "ER031", kTextFile},
    MessageRow{"ER032", "ER032", " Unable to load sound file: "},
    MessageRow{"ER033", "ER034", kTextFile},
    MessageRow{"ER035", "ER035", kClipArt},
    MessageRow{"ER036", "ER036", " 'TO' year may not be earlier than 'FROM' year."},
    MessageRow{"ER037", "ER037", " Unable to load the photo array."},
    MessageRow{"ER038", "ER038", " Unable to load the 'Sound Effects' file."},
    MessageRow{"ER039", "ER039", kSlidePhoto},
    MessageRow{"ER040", "ER040", " Unable to load file for printing."},
    MessageRow{"ER041", "ER041", " Unable to load  Rear Emblem for year selected."},
    MessageRow{"ER042", "ER042", " Unable to load  Side Emblem for year selected."},
    MessageRow{"ER043", "ER043", kTextFile},
    MessageRow{"ER044", "ER044", " Unable to load image."},
    MessageRow{"ER045", "ER045", " Unable to load Quelvane Video."},
    MessageRow{"ER046", "ER048", kTextFile},
    MessageRow{"ER049", "ER049", " Unable to find Screen Saver."},
    MessageRow{"ER050", "ER054", kTextFile},
    MessageRow{"ER055", "ER055", kDisc},
    MessageRow{"ER056", "ER058", kTextFile},
    MessageRow{"ER059", "ER059", " You must select both a Start Year and an End Year. "},
    MessageRow{"ER060", "ER060", " Unable to copy photo to disk. Make sure target media is writeable."},
    MessageRow{"ER666", "ER666", "No default printer found!"},
    MessageRow{"ER999", "ER999",
               "Sorry! This information will be included in the final release of the Quelvarium.\r\n"},
    MessageRow{"ER555", "ER555",
               "Unable to detect the Quelvarium disk.  It is required to view the Quelvane videos."},
};

constexpr auto kDiscHint = "Please make sure that the Quelvarium is in the disk drive.";
constexpr auto kTitle = "The Quelvarium";

} // namespace

QString errorMessageText(const QString &code, const QString &pendingSoundPath)
{
    // Byte order, as the codes are plain ASCII; QByteArray compares unsigned bytes.
    const QByteArray key = code.toUtf8();
    for (const MessageRow &row : kMessageRows) {
        // A code in no row, such as ER061, returns an empty text, so the composed message holds
        // only the code line and the disc hint.
        if (key >= row.first && key <= row.last) {
            QString text = QString::fromLatin1(row.text);
            // Only the ER032 row appends the sound path. mid(5) skips the path's first five
            // characters, so "data/ring.wav" adds "ring.wav", and a path of five characters or
            // fewer adds nothing.
            if (qstrcmp(row.first, "ER032") == 0)
                text += pendingSoundPath.mid(5);
            return text;
        }
    }
    return {};
}

bool errorHasDiscHint(const QString &code)
{
    static constexpr std::array<QStringView, 5> kWithoutHint{u"ER036", u"ER059", u"ER060", u"ER666",
                                                             u"ER999"};
    // The match is exact, so codes missing from the table, such as ER061, still get the hint.
    return std::find(kWithoutHint.begin(), kWithoutHint.end(), code) == kWithoutHint.end();
}

bool errorOffersRetry(const QString &code)
{
    // Only these three codes get Retry/Cancel. ER555 also reports a missing disc but is shown in
    // an Ok box.
    return code == u"ER001" || code == u"ER037" || code == u"ER055";
}

QString composeErrorMessage(const QString &code, const QString &pendingSoundPath)
{
    // For example, ER036 gives "Error number: ER036", a blank line, and then " 'TO' year may not
    // be earlier than 'FROM' year." with no disc hint. Most table texts start with a space, which
    // is kept.
    QString message = QStringLiteral("Error number: ") + code + kErrorLineBreak + kErrorLineBreak +
                      errorMessageText(code, pendingSoundPath);
    if (errorHasDiscHint(code))
        message += kErrorLineBreak + kErrorLineBreak + QLatin1StringView(kDiscHint);
    return message;
}

ErrorReport composeErrorReport(const QString &code, bool failureInProgress, int currentYearButton,
                               const QString &pendingSoundPath)
{
    ErrorReport report;
    report.title = QString::fromLatin1(kTitle);
    report.text = composeErrorMessage(code, pendingSoundPath);
    // The retry case returns before the follow-up fields are set, so restoresPointer stays false
    // and focusYearButton stays 0.
    if (errorOffersRetry(code)) {
        report.buttons = MessageButtons::RetryCancel;
        report.icon = MessageIcon::None;
        report.tidiesMainWindow = false;
        return report;
    }
    // A failed video always interrupted something, whatever the caller said.
    report.restoresPointer = failureInProgress || code == u"ER045";
    if (!report.restoresPointer)
        report.focusYearButton = nextYearButton(currentYearButton);
    return report;
}

} // namespace quelvarium
