#include "rtf/rtfchunkedreader.h"

#include "rtf/rtfdocumentbuilder.h"

#include <QElapsedTimer>
#include <QTextDocument>

namespace quelvarium {

namespace {

// Tokens between looks at the clock: small against a slice of a few milliseconds, large against the
// cost of the look.
constexpr int tokensPerStep = 512;

} // namespace

RtfChunkedReader::RtfChunkedReader(QByteArray data)
    : m_data(std::move(data)), m_tokenizer(m_data), m_builder(std::make_unique<RtfDocumentBuilder>())
{
}

RtfChunkedReader::~RtfChunkedReader() = default;

bool RtfChunkedReader::readTokens(int count)
{
    for (int i = 0; i < count && !m_atEnd; ++i) {
        const RtfToken token = m_tokenizer.next();
        m_atEnd = token.type == RtfToken::End || !m_builder->handle(token);
    }
    return m_atEnd;
}

bool RtfChunkedReader::readFor(std::chrono::milliseconds budget)
{
    QElapsedTimer clock;
    clock.start();
    while (!readTokens(tokensPerStep)) {
        if (clock.elapsed() >= budget.count())
            return false;
    }
    return true;
}

std::unique_ptr<QTextDocument> RtfChunkedReader::finish()
{
    while (!readTokens(tokensPerStep)) {
    }
    return m_builder->finish();
}

} // namespace quelvarium
