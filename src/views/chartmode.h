#pragma once

namespace quelvarium {

// The colour-chart toggle of the document viewer: only the Colors view shows it, and some collections
// have no chart to show.
enum class ChartMode
{
    Absent,
    Disabled,
    Enabled,
};

} // namespace quelvarium
