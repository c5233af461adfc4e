#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quelvarium {

// What a finding is about; the report groups its lines by kind, in this order.
enum class FindingKind
{
    Manifest,
    Photo,
    Document,
    Picture,
    Video,
    Sound,
};

QString findingKindName(FindingKind kind);

// One thing wrong with a content tree: the file (relative to the tree, '/' separated; the manifest's
// field for a manifest problem), what is wrong with it and what needs it. Expected findings are gaps
// the program itself answers with a message of its own (the 2014 brochure, say): listed, not counted
// as problems.
struct CheckFinding
{
    FindingKind kind = FindingKind::Manifest;
    QString path;
    QString problem;
    QStringList neededBy;
    bool expected = false;

    bool operator==(const CheckFinding &) const = default;
};

struct CheckReport
{
    // False when the tree or its manifest cannot be read at all; `fatal` then says why.
    bool readable = true;
    QString fatal;
    QList<CheckFinding> findings;
    int filesChecked = 0;
    int photosChecked = 0;

    int problemCount() const;
    int expectedCount() const;
};

} // namespace quelvarium
