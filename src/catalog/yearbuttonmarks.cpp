#include "catalog/yearbuttonmarks.h"

#include "catalog/browserstate.h"
#include "catalog/browserview.h"
#include "catalog/yearbuttons.h"

namespace quelvarium {

namespace {

bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

void YearButtonMarks::HighlightYearButton(int index)
{
    for (int i = 1; i <= YearButtonCount; ++i)
        m_view.setYearButtonColour(i, yearButtonColour(i));
    MarkYearButton(index);
}

void YearButtonMarks::MarkYearButton(int index)
{
    if (m_state.Title == QLatin1String("panYear"))
        return;
    if (m_state.MarkedYearButton != 0) {
        m_view.setYearButtonMarked(m_state.MarkedYearButton, false);
        m_state.CurrentYearButton = m_state.MarkedYearButton;
        m_state.MarkedYearButton = 0;
    }
    bool mark = index != 0 && m_state.CurrentYearButton != 0 && isNumber(m_state.Title);
    if (m_state.FirstMark) {
        m_state.FirstMark = false;
        mark = true;
    }
    if (mark && index >= 1 && index <= YearButtonCount) {
        m_view.setYearButtonMarked(index, true);
        m_state.MarkedYearButton = index;
    }
}

} // namespace quelvarium
