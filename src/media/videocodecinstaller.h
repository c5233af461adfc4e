#pragma once

#include <QString>

namespace quelvarium {

struct CatalogState;
class ErrorReporter;
class MessageBoxes;

// The question of the hidden "Install Intel &Video Software" command.
QString videoCodecQuestion();

// Asks whether to install the video codec; on Yes reports ER003, since this platform has no installer
// to run (the films play through the system's own codecs). The caller closes the photo tools window
// first. Returns whether the person said Yes.
bool installVideoCodec(MessageBoxes &messages, CatalogState &state, ErrorReporter &reporter);

} // namespace quelvarium
