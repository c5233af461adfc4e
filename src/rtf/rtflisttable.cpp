/*
 * Holds the list definitions read from an RTF list table and turns them into the label text of
 * numbered paragraphs. Definitions are built in order: the setters act on the last list and its
 * last level. Overrides map an \ls index to a list id, and m_lists maps that id to a definition.
 * nextLabel advances the list's per-level counters and renders the level text, whose placeholders
 * show the current values of the listed levels.
 */
#include "rtf/rtflisttable.h"

#include "rtf/rtfsymbolfonts.h"

#include <algorithm>

namespace quelvarium {

namespace {

constexpr int maxLevels = 9;

QString romanNumber(int value)
{
    static const struct
    {
        int value;
        const char *digits;
    } steps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString text;
    // Zero or less gives an empty string; values above 4999 stop at MMMMCMXCIX.
    value = std::clamp(value, 0, 4999);
    for (const auto &step : steps) {
        for (; value >= step.value; value -= step.value)
            text += QLatin1String(step.digits);
    }
    return text;
}

QString letters(int value)
{
    QString text;
    // Bijective base 26: 1 is A, 26 is Z, 27 is AA, 28 is AB. Values below 1 count as 1, and only
    // the lowest eight letters are kept.
    for (int v = std::max(value, 1); v > 0 && text.size() < 8; v = (v - 1) / 26)
        text.prepend(QChar(u'A' + (v - 1) % 26));
    return text;
}

} // namespace

QString RtfListTable::standardBullet(int level)
{
    // Writers draw bullets as glyphs of fonts the reader may lack (Symbol's bullet, Wingdings' square,
    // Courier's "o"); the usual bullet of each level looks the same without them.
    static const char16_t bullets[] = {u'\u2022', u'\u25E6', u'\u25AA'};
    // Levels cycle through three bullets, so level 3 shows the first again; negative levels show
    // the first.
    return QString(QChar(bullets[std::max(level, 0) % 3]));
}

QString RtfListTable::formatNumber(int value, int format)
{
    // Codes follow \levelnfc: 1 and 2 are upper and lower Roman, 3 and 4 upper and lower letters,
    // 22 pads with a leading zero below 10, 23 and 255 give nothing here, and any other code is
    // decimal.
    switch (format) {
    case 1:
        return romanNumber(value);
    case 2:
        return romanNumber(value).toLower();
    case 3:
        return letters(value);
    case 4:
        return letters(value).toLower();
    case 22:
        return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
    case 23:
    case 255:
        return {};
    default:
        return QString::number(value);
    }
}

constexpr qsizetype maxLists = 1000;

RtfListTable::List *RtfListTable::building()
{
    return m_definitions.isEmpty() ? nullptr : &m_definitions.last();
}

void RtfListTable::beginList()
{
    // Lists past the thousandth are not added, so later setters edit the last kept list instead.
    if (m_definitions.size() < maxLists)
        m_definitions.append(List());
}

void RtfListTable::setListId(int id)
{
    // A repeated id is re-pointed at the list now being built.
    if (!m_definitions.isEmpty())
        m_lists[id] = m_definitions.size() - 1;
}

void RtfListTable::beginLevel()
{
    if (List *list = building(); list && list->levels.size() < maxLevels)
        list->levels.append(Level());
}

void RtfListTable::setLevelFormat(int format)
{
    if (List *list = building(); list && !list->levels.isEmpty())
        list->levels.last().format = format;
}

void RtfListTable::setLevelStart(int start)
{
    if (List *list = building(); list && !list->levels.isEmpty())
        list->levels.last().start = start;
}

void RtfListTable::appendLevelText(const QString &text)
{
    if (List *list = building(); list && !list->levels.isEmpty() && list->levels.last().text.size() < 256)
        list->levels.last().text += text;
}

void RtfListTable::setLevelCodePage(int codePage)
{
    if (List *list = building(); list && !list->levels.isEmpty())
        list->levels.last().codePage = codePage;
}

void RtfListTable::beginOverride()
{
    m_overrideListId = 0;
}

void RtfListTable::setOverrideListId(int id)
{
    m_overrideListId = id;
}

void RtfListTable::setOverrideIndex(int ls)
{
    // Uses the id set since beginOverride, or 0 when none was given.
    m_overrides[ls] = m_overrideListId;
}

bool RtfListTable::defines(int ls) const
{
    const auto override = m_overrides.find(ls);
    return override != m_overrides.end() && m_lists.count(override->second) != 0;
}

QString RtfListTable::nextLabel(int ls, int level)
{
    const auto override = m_overrides.find(ls);
    if (override == m_overrides.end())
        return {};
    const auto found = m_lists.find(override->second);
    if (found == m_lists.end() || m_definitions.at(found->second).levels.isEmpty())
        return {};
    List &list = m_definitions[found->second];
    // A level out of range is clamped to the deepest defined level, or to 0.
    level = std::clamp(level, 0, int(list.levels.size()) - 1);
    list.counters.resize(list.levels.size(), 0);
    const Level &definition = list.levels.at(level);
    // A counter of 0 means not used yet, so the first label takes the level's start and each later
    // one adds one. Resetting the deeper counters restarts a nested list under each new parent
    // item.
    list.counters[level] = list.counters[level] == 0 ? definition.start : list.counters[level] + 1;
    for (int deeper = level + 1; deeper < list.counters.size(); ++deeper)
        list.counters[deeper] = 0;

    const QString &text = definition.text;
    // The first character of the level text is its length, capped at the characters that follow
    // it. E.g. placeholders 0 and 1 with counters 2 and 5 render 2 and 5 in the formats of levels
    // 0 and 1.
    const int length = text.isEmpty() ? 0 : std::min<int>(text.at(0).unicode(), text.size() - 1);
    if (definition.format == 23) {
        // A bullet drawn from a symbol font shows as the character it stands for; others, and
        // glyphs with no character, as the usual bullet of their level.
        if (length == 1 && RtfSymbolFonts::isSymbolCodePage(definition.codePage)) {
            const QString bullet = RtfSymbolFonts::characters(text.sliced(1, 1), definition.codePage);
            // Falls back to the standard bullet when the mapped glyph is the placeholder or blank.
            if (bullet != QString(QChar(RtfSymbolFonts::placeholder)) && !bullet.trimmed().isEmpty())
                return bullet;
        }
        return standardBullet(level);
    }
    if (definition.format == 255 || text.isEmpty())
        return {};
    QString label;
    for (int i = 1; i <= length; ++i) {
        const QChar c = text.at(i);
        // Characters below 9 are placeholders naming a level; a level deeper than those defined is
        // clamped to the last one.
        if (c.unicode() < maxLevels) {
            const int place = std::min<int>(c.unicode(), list.levels.size() - 1);
            // An outer level not counted yet shows its start value rather than 0.
            const int value =
                list.counters.at(place) == 0 ? list.levels.at(place).start : list.counters.at(place);
            label += formatNumber(value, list.levels.at(place).format);
        } else {
            label += RtfSymbolFonts::characters(QStringView(&c, 1), definition.codePage);
        }
    }
    return label;
}

} // namespace quelvarium
