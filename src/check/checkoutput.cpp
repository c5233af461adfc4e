#include "check/checkoutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace quelvarium {

namespace {

constexpr std::array kKinds = {FindingKind::Manifest, FindingKind::Photo, FindingKind::Document,
                               FindingKind::Picture,  FindingKind::Video, FindingKind::Sound};

// Long lists of what needs a file (a document every photo of a collection opens) are cut after a few.
QString neededByText(const QStringList &neededBy)
{
    constexpr int kShown = 3;
    if (neededBy.isEmpty())
        return {};
    QStringList shown = neededBy.mid(0, kShown);
    if (neededBy.size() > kShown)
        shown << QStringLiteral("%1 more").arg(neededBy.size() - kShown);
    return QStringLiteral(" (") + shown.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString findingLine(const CheckFinding &finding)
{
    return QStringLiteral("%1: %2%3\n").arg(finding.path, finding.problem, neededByText(finding.neededBy));
}

} // namespace

QString reportText(const CheckReport &report)
{
    if (!report.readable)
        return QStringLiteral("cannot check: %1\n").arg(report.fatal);
    QString text;
    for (const bool expected : {false, true}) {
        for (const FindingKind kind : kKinds) {
            QString lines;
            for (const CheckFinding &finding : report.findings) {
                if (finding.kind == kind && finding.expected == expected)
                    lines += findingLine(finding);
            }
            if (lines.isEmpty())
                continue;
            text += expected ? QStringLiteral("== %1: expected gaps (the program says so itself) ==\n")
                                   .arg(findingKindName(kind))
                             : QStringLiteral("== %1 ==\n").arg(findingKindName(kind));
            text += lines;
        }
    }
    text += QStringLiteral("%1 problem(s), %2 expected gap(s); %3 file(s) and %4 photo(s) checked\n")
                .arg(report.problemCount())
                .arg(report.expectedCount())
                .arg(report.filesChecked)
                .arg(report.photosChecked);
    return text;
}

QByteArray reportJson(const CheckReport &report)
{
    QJsonObject root;
    root.insert(QStringLiteral("readable"), report.readable);
    if (!report.readable)
        root.insert(QStringLiteral("error"), report.fatal);
    QJsonArray findings;
    for (const CheckFinding &finding : report.findings) {
        findings.append(QJsonObject{
            {QStringLiteral("kind"), findingKindName(finding.kind)},
            {QStringLiteral("path"), finding.path},
            {QStringLiteral("problem"), finding.problem},
            {QStringLiteral("neededBy"), QJsonArray::fromStringList(finding.neededBy)},
            {QStringLiteral("expected"), finding.expected},
        });
    }
    root.insert(QStringLiteral("findings"), findings);
    root.insert(QStringLiteral("problems"), report.problemCount());
    root.insert(QStringLiteral("expected"), report.expectedCount());
    root.insert(QStringLiteral("filesChecked"), report.filesChecked);
    root.insert(QStringLiteral("photosChecked"), report.photosChecked);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int reportExitStatus(const CheckReport &report)
{
    if (!report.readable)
        return 2;
    return report.problemCount() > 0 ? 1 : 0;
}

} // namespace quelvarium
