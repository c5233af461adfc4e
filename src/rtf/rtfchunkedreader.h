#pragma once

#include "rtf/rtftokenizer.h"

#include <QByteArray>

#include <chrono>
#include <memory>

class QTextDocument;

namespace quelvarium {

class RtfDocumentBuilder;

// Reads a document a slice of time at a time, so that a large one can be read from the event loop
// while the top of it is already on show. The result is the document RtfReader::read makes of the same
// bytes (which readRtfFile has found to be RTF).
class RtfChunkedReader
{
public:
    explicit RtfChunkedReader(QByteArray data);
    ~RtfChunkedReader();

    // Reads on for about budget (at least one step); true once the whole input is read.
    bool readFor(std::chrono::milliseconds budget);
    bool atEnd() const { return m_atEnd; }
    // The document; what is not read yet is read first.
    std::unique_ptr<QTextDocument> finish();

private:
    bool readTokens(int count);

    QByteArray m_data; // before the tokenizer: it works on a view of these bytes
    RtfTokenizer m_tokenizer;
    std::unique_ptr<RtfDocumentBuilder> m_builder;
    bool m_atEnd = false;
};

} // namespace quelvarium
