#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace quelvarium {

// One value as the registry hands it over: its type and the bytes read into the 1024-byte buffer.
struct RawRegistryValue
{
    static constexpr quint32 StringType = 1; // REG_SZ
    static constexpr int BufferSize = 1024;

    quint32 type = StringType;
    QByteArray data;
};

struct RegistryValue
{
    bool found = false;
    QString text;

    bool operator==(const RegistryValue &) const = default;
};

// What GetRegistryValue makes of one read: nothing read (the key would not open or the value could not be
// read) is not found with an empty text; a string value is cut at its first zero character (the buffer may
// hold a terminator and whatever followed it); a value of any other type is found but gives no text.
RegistryValue GetRegistryValue(const std::optional<RawRegistryValue> &read);

} // namespace quelvarium
