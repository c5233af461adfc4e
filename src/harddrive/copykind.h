#pragma once

#include <QString>

namespace quelvarium {

// What the copy panel copies to the hard drive or removes from it.
enum class CopyKind
{
    Photos,
    Videos
};

// The fixed facts of a kind: its folder in the content and on the hard drive, the size the space check
// asks for, and the panel's and the messages' words.
struct CopyKindInfo
{
    QString subfolder;   // "/quelvanes/" or "/Videos/"
    qint64 sizeEstimate; // bytes
    QString panelTitle;
    QString copyCaption;
    QString successMessage;
};

const CopyKindInfo &copyKindInfo(CopyKind kind);

} // namespace quelvarium
