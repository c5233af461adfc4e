#include "rtf/rtftablebuilder.h"

#include "rtf/rtfformatstate.h"

#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace quelvarium {

namespace {

// More columns than any page can hold; guards against a row with thousands of \cellx.
constexpr int maxColumns = 64;
// Every new row makes QTextTable rebuild its cell grid, so a long table costs the square of its rows;
// longer tables go on as a new table right below.
constexpr int maxRows = 400;

QTextTableFormat tableFormat(const QList<int> &rights)
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    QList<QTextLength> widths;
    int left = 0;
    for (int right : rights) {
        const int width = std::max(right - left, 1);
        widths.append(QTextLength(QTextLength::FixedLength, twipsToPixels(width)));
        left = std::max(left, right);
    }
    if (!widths.isEmpty())
        format.setColumnWidthConstraints(widths);
    return format;
}

} // namespace

void RtfTableBuilder::defineRow()
{
    m_cells.clear();
    m_pending = {};
    m_rowOpen = true;
}

void RtfTableBuilder::addCell(int rightTwips)
{
    m_pending.right = rightTwips;
    if (m_cells.size() < maxColumns)
        m_cells.append(m_pending);
    m_pending = {};
}

void RtfTableBuilder::markMergeFirst()
{
    m_pending.mergeNext = false;
}

void RtfTableBuilder::markMergeNext()
{
    m_pending.mergeNext = true;
}

void RtfTableBuilder::markVerticalMergeFirst()
{
    m_pending.verticalFirst = true;
}

void RtfTableBuilder::markVerticalMergeNext()
{
    m_pending.verticalNext = true;
}

void RtfTableBuilder::enterCell(QTextCursor &cursor)
{
    if (m_table && m_rowEnded && m_row + 1 >= maxRows) {
        const bool rowOpen = m_rowOpen;
        leave(cursor);
        m_rowOpen = rowOpen;
    }
    if (!m_table) {
        QList<int> rights;
        for (const CellDef &cell : std::as_const(m_cells))
            rights.append(cell.right);
        const int columns = std::clamp(int(m_cells.size()), 1, maxColumns);
        m_table = cursor.insertTable(1, columns, tableFormat(rights));
        m_verticalStart = QList<int>(columns, -1);
        m_row = 0;
        m_column = 0;
        m_rowEnded = false;
        m_rowCells = m_cells;
        m_cursorRow = m_cursorColumn = -1;
    }
    if (m_rowEnded) {
        m_table->appendRows(1);
        ++m_row;
        m_column = 0;
        m_rowEnded = false;
        m_rowCells = m_cells;
    }
    const int column = std::min(m_column, maxColumns - 1);
    if (column >= m_table->columns()) {
        m_table->appendColumns(column - m_table->columns() + 1);
        m_verticalStart.resize(m_table->columns(), -1);
    }
    if (m_cursorRow != m_row || m_cursorColumn != column) {
        cursor = m_table->cellAt(m_row, column).lastCursorPosition();
        m_cursorRow = m_row;
        m_cursorColumn = column;
    }
}

void RtfTableBuilder::endCell()
{
    ++m_column;
}

void RtfTableBuilder::endRow()
{
    m_rowOpen = false;
    if (!m_table || m_rowEnded)
        return;
    mergeRow();
    m_rowEnded = true;
    m_column = 0;
}

void RtfTableBuilder::mergeRow()
{
    // Merging moves the text of the merged cells into the first one, after its own, so the order of
    // the text stays as written.
    const int columns = std::min<int>(m_rowCells.size(), m_table->columns());
    for (int column = 0; column < columns; ++column) {
        const CellDef &cell = m_rowCells.at(column);
        if (cell.verticalFirst) {
            m_verticalStart[column] = m_row;
        } else if (cell.verticalNext && m_verticalStart.value(column, -1) >= 0) {
            // A continuation cell with text of its own stays apart: merging would move its text
            // up into the first cell, ahead of the text of the rows between.
            const QTextTableCell continuation = m_table->cellAt(m_row, column);
            if (continuation.firstPosition() == continuation.lastPosition()) {
                const int start = m_verticalStart.at(column);
                m_table->mergeCells(start, column, m_row - start + 1, 1);
            } else {
                m_verticalStart[column] = -1;
            }
        } else {
            m_verticalStart[column] = -1;
        }
    }
    for (int column = 1; column < columns; ++column) {
        if (!m_rowCells.at(column).mergeNext)
            continue;
        int first = column - 1;
        while (first > 0 && m_rowCells.at(first).mergeNext)
            --first;
        int last = column;
        while (last + 1 < columns && m_rowCells.at(last + 1).mergeNext)
            ++last;
        m_table->mergeCells(m_row, first, 1, last - first + 1);
        column = last;
    }
}

void RtfTableBuilder::leave(QTextCursor &cursor)
{
    if (!m_table)
        return;
    cursor.setPosition(m_table->lastPosition() + 1);
    m_table = nullptr;
    m_rowOpen = false;
    m_rowEnded = false;
    m_cursorRow = m_cursorColumn = -1;
}

} // namespace quelvarium
