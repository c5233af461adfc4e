#pragma once

#include <QList>
#include <QString>

#include <map>

namespace quelvarium {

// The list definitions of \listtable and \listoverridetable, and the running numbers of the lists
// they define, to give list paragraphs their number or bullet.
class RtfListTable
{
public:
    void beginList();
    void setListId(int id);
    void beginLevel();
    void setLevelFormat(int format);
    void setLevelStart(int start);
    void appendLevelText(const QString &text);
    // The stand-in code page of the level's font when it is a symbol font (RtfSymbolFonts), else 0.
    void setLevelCodePage(int codePage);

    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideIndex(int ls);

    bool defines(int ls) const;
    // A number in a \levelnfc format: 0 decimal, 1 and 2 upper and lower Roman, 3 and 4 letters.
    static QString formatNumber(int value, int format);
    // The bullet of a bulleted list at a level: a filled circle, an open one, a square, and again.
    static QString standardBullet(int level);
    // The label of the next paragraph of list override ls at level; counts it.
    QString nextLabel(int ls, int level);

private:
    struct Level
    {
        int format = 255; // \levelnfc; a level that gives none numbers nothing
        int start = 1;
        QString text; // \leveltext: its length, then characters and level-number places (codes 0-8)
        int codePage = 0;
    };
    struct List
    {
        QList<Level> levels;
        QList<int> counters;
    };

    List *building();

    QList<List> m_definitions;
    std::map<int, qsizetype> m_lists; // \listid -> index into m_definitions
    int m_overrideListId = 0;
    std::map<int, int> m_overrides; // \ls -> \listid
};

} // namespace quelvarium
