#pragma once

#include <QList>

class QTextCursor;
class QTextTable;

namespace quelvarium {

// Builds QTextTables from RTF's row-by-row table markup. RTF has no table group: rows are paragraphs
// marked \intbl, cut into cells by \cell and \row, with the cell edges (\cellx) defined per row.
class RtfTableBuilder
{
public:
    void defineRow();              // \trowd
    void addCell(int rightTwips);  // \cellx
    void markMergeFirst();         // \clmgf
    void markMergeNext();          // \clmrg
    void markVerticalMergeFirst(); // \clvmgf
    void markVerticalMergeNext();  // \clvmrg

    bool rowDefined() const { return m_rowOpen; }
    bool active() const { return m_table != nullptr; }

    // Puts the cursor into the cell that text goes to now, creating the table, row or column it needs.
    void enterCell(QTextCursor &cursor);
    void endCell(); // \cell
    void endRow();  // \row
    // Puts the cursor after the table; the next text starts a table of its own.
    void leave(QTextCursor &cursor);

private:
    struct CellDef
    {
        int right = 0;
        bool mergeNext = false;
        bool verticalFirst = false;
        bool verticalNext = false;
    };

    void mergeRow();

    QTextTable *m_table = nullptr;
    QList<CellDef> m_cells;
    QList<CellDef> m_rowCells; // the definition of the row being filled
    CellDef m_pending;
    QList<int> m_verticalStart; // per column, the row a vertical merge began in, or -1
    int m_row = 0;
    int m_column = 0;
    int m_cursorRow = -1;
    int m_cursorColumn = -1;
    bool m_rowOpen = false;
    bool m_rowEnded = false;
};

} // namespace quelvarium
