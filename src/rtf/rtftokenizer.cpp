#include "rtf/rtftokenizer.h"

#include <algorithm>
#include <limits>

namespace quelvarium {

namespace {

// Control words are at most 32 letters; longer runs are junk, and their tail is swallowed with them.
constexpr qsizetype maxWordLength = 32;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfTokenizer::RtfTokenizer(QByteArrayView data) : m_data(data) {}

RtfToken RtfTokenizer::next()
{
    const qsizetype size = m_data.size();
    while (m_pos < size) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++m_pos;
            return RtfToken::of(RtfToken::GroupStart);
        }
        if (c == '}') {
            ++m_pos;
            return RtfToken::of(RtfToken::GroupEnd);
        }
        if (c == '\\') {
            // A loop, not a call from readControl: a file of nothing but empty escapes is no deeper
            // than any other.
            if (const std::optional<RtfToken> token = readControl())
                return *token;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        const qsizetype start = m_pos;
        while (m_pos < size) {
            const char d = m_data[m_pos];
            if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n')
                break;
            ++m_pos;
        }
        RtfToken token = RtfToken::of(RtfToken::Text);
        token.data = m_data.sliced(start, m_pos - start);
        return token;
    }
    return RtfToken::of(RtfToken::End);
}

std::optional<RtfToken> RtfTokenizer::readControl()
{
    const qsizetype size = m_data.size();
    ++m_pos; // the backslash
    if (m_pos >= size)
        return RtfToken::of(RtfToken::End);

    const char c = m_data[m_pos];
    if (!isLetter(c)) {
        ++m_pos;
        if (c == '\'') {
            // The escape takes the next two characters, as other readers do, even when they are
            // not both hex digits; a broken escape gives what digits it has, none gives nothing.
            int value = 0;
            int digits = 0;
            for (int taken = 0; taken < 2 && m_pos < size; ++taken) {
                const char d = m_data[m_pos];
                if (d == '\\' || d == '{' || d == '}')
                    break;
                ++m_pos;
                if (hexValue(d) >= 0) {
                    value = value * 16 + hexValue(d);
                    ++digits;
                }
            }
            if (digits == 0)
                return std::nullopt;
            RtfToken token = RtfToken::of(RtfToken::HexByte);
            token.param = value;
            return token;
        }
        RtfToken token = RtfToken::of(RtfToken::ControlSymbol);
        token.symbol = (c == '\r' || c == '\n') ? '\n' : c;
        return token;
    }

    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(m_data[m_pos]))
        ++m_pos;
    RtfToken token = RtfToken::of(RtfToken::ControlWord);
    token.name = m_data.sliced(start, std::min(m_pos - start, maxWordLength));

    bool negative = false;
    if (m_pos + 1 < size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(m_data[m_pos])) {
        qint64 value = 0;
        while (m_pos < size && isDigit(m_data[m_pos])) {
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        value = std::min<qint64>(value, std::numeric_limits<int>::max());
        token.hasParam = true;
        token.param = int(negative ? -value : value);
    }
    if (m_pos < size && m_data[m_pos] == ' ')
        ++m_pos;

    if (token.name == "bin") {
        // The length counts raw bytes that follow; a length beyond the file ends at the file's end.
        const qsizetype length = std::clamp<qsizetype>(token.hasParam ? token.param : 0, 0, size - m_pos);
        RtfToken binary = RtfToken::of(RtfToken::Binary);
        binary.data = m_data.sliced(m_pos, length);
        m_pos += length;
        return binary;
    }
    return token;
}

} // namespace quelvarium
