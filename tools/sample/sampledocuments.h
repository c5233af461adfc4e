#pragma once

#include "samplecatalogue.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace quelvarium {

class RtfDocument;

// Writes every RTF document of the sample: the year views, the collection documents, the details of the
// details collections, nostalgia pages, the menu documents, advertising checklists and help texts.
class SampleDocuments
{
public:
    // `write` stores a file below the content root; it ignores a name written before (in any letter case).
    using Writer = std::function<bool(const QString &relative, const QByteArray &bytes)>;

    SampleDocuments(const SampleCatalogue &catalogue, Writer write);

    void writeAll();

private:
    void writeYears();
    void writeCollections();
    void writeDetails();
    void writeLibrary();
    void writeHelp();

    void text(const QString &name, const RtfDocument &document); // below Text/
    void prose(RtfDocument &document, const QString &subject, std::uint32_t seed, int sentences) const;

    const SampleCatalogue &m_catalogue;
    Writer m_write;
};

} // namespace quelvarium
