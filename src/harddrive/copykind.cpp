/*
 * Maps each CopyKind to its fixed facts. The two tables are function-local statics built once, so
 * the returned reference stays valid for the whole run.
 */
#include "copykind.h"

namespace quelvarium {

const CopyKindInfo &copyKindInfo(CopyKind kind)
{
    static const CopyKindInfo photos{
        QStringLiteral("/quelvanes/"), 471'000'000, QStringLiteral("Copy photos from CD-ROM to hard drive"),
        QStringLiteral("Copy Photos"), QStringLiteral("Photos successfully copied!")};
    static const CopyKindInfo videos{
        QStringLiteral("/Videos/"), 144'000'000, QStringLiteral("Copy Videos from CD-ROM to hard drive"),
        QStringLiteral("Copy Videos"), QStringLiteral("Videos successfully copied!")};
    // Any kind other than Photos gets the video facts.
    return kind == CopyKind::Photos ? photos : videos;
}

} // namespace quelvarium
