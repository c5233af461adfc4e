#pragma once

#include <QByteArray>

namespace quelvarium {

// An RTF of rows of four bordered cells, each row with its own definition as a word processor writes
// them; 3,000 rows make about 1 MB.
QByteArray tablesDocument(int rows);

} // namespace quelvarium
