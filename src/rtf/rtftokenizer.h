#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quelvarium {

struct RtfToken
{
    enum Type
    {
        End,
        GroupStart,
        GroupEnd,
        ControlWord,   // name, hasParam, param
        ControlSymbol, // symbol
        HexByte,       // param = byte value 0-255
        Text,          // data: plain bytes, no braces, backslashes or line ends
        Binary,        // data: the bytes after \binN, clamped to what the file holds
    };

    Type type = End;
    QByteArrayView name;
    QByteArrayView data;
    int param = 0;
    bool hasParam = false;
    char symbol = 0;

    static RtfToken of(Type type)
    {
        RtfToken token;
        token.type = type;
        return token;
    }
};

// Splits RTF into tokens without interpreting them. Works on a view of the caller's bytes, so the
// caller keeps the data alive while tokens are in use. Never reads past the end, whatever the input.
class RtfTokenizer
{
public:
    explicit RtfTokenizer(QByteArrayView data);

    RtfToken next();
    qsizetype position() const { return m_pos; }

private:
    // Nothing for an escape that stands for nothing (a \' without hex digits).
    std::optional<RtfToken> readControl();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace quelvarium
