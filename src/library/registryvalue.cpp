/*
 * Turns one registry read into a found flag and text. String data is cut to the buffer size, then
 * at its first zero byte.
 */
#include "library/registryvalue.h"

namespace quelvarium {

RegistryValue GetRegistryValue(const std::optional<RawRegistryValue> &read)
{
    if (!read)
        return {};
    RegistryValue value;
    value.found = true;
    if (read->type != RawRegistryValue::StringType)
        return value;
    // Example: data "abc", a zero byte, then "xyz" gives "abc". Any bytes past 1024 are dropped
    // before the search.
    QByteArray buffer = read->data.left(RawRegistryValue::BufferSize);
    const qsizetype zero = buffer.indexOf('\0');
    if (zero >= 0)
        buffer.truncate(zero);
    value.text = QString::fromLocal8Bit(buffer);
    return value;
}

} // namespace quelvarium
