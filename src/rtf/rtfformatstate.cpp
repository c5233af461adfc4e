/*
 * Turns the parser's per-group character and paragraph state into Qt text formats. Most character
 * properties are set only when they differ from the defaults; point size is always set. Colours
 * are looked up by table index.
 */
#include "rtf/rtfformatstate.h"

#include <algorithm>

namespace quelvarium {

namespace {

QColor colourAt(const QList<QColor> &colours, int index)
{
    // Index 0 (automatic) and any index past the table give an invalid QColor, which the caller
    // skips, leaving the colour unset.
    return index > 0 && index < colours.size() ? colours.at(index) : QColor();
}

} // namespace

QTextCharFormat toCharFormat(const RtfCharState &state, const RtfFont *font, const QList<QColor> &colours)
{
    QTextCharFormat format;
    // A symbol font's glyphs are read as the characters they show, which its own font would not draw.
    if (font && !font->family.isEmpty() && !font->symbol)
        format.setFontFamilies({font->family});
    // Sizes are in half-points: the default 24 gives 12 pt. Clamping to 2..3276 keeps zero,
    // negative or huge values within 1 to 1638 pt.
    format.setFontPointSize(std::clamp(state.halfPoints, 2, 3276) / 2.0);
    if (state.bold)
        format.setFontWeight(QFont::Bold);
    if (state.italic)
        format.setFontItalic(true);
    if (state.underline != QTextCharFormat::NoUnderline)
        format.setUnderlineStyle(QTextCharFormat::UnderlineStyle(state.underline));
    if (state.strike)
        format.setFontStrikeOut(true);
    if (state.caps)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (state.smallCaps)
        format.setFontCapitalization(QFont::SmallCaps);
    if (state.vertical != QTextCharFormat::AlignNormal)
        format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(state.vertical));
    if (const QColor fore = colourAt(colours, state.fore); fore.isValid())
        format.setForeground(fore);
    if (const QColor back = colourAt(colours, state.back); back.isValid())
        format.setBackground(back);
    if (!state.href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state.href);
    }
    return format;
}

QTextBlockFormat toBlockFormat(const RtfParaState &state)
{
    QTextBlockFormat format;
    format.setAlignment(state.alignment);
    format.setLeftMargin(twipsToPixels(state.leftIndent));
    format.setRightMargin(twipsToPixels(state.rightIndent));
    format.setTextIndent(twipsToPixels(state.firstIndent));
    format.setTopMargin(twipsToPixels(state.spaceBefore));
    format.setBottomMargin(twipsToPixels(state.spaceAfter));
    if (state.lineSpacing != 0) {
        // With lineMultiple, 240 means one line: \sl360 gives 150%, limited to 50–500%. Otherwise
        // a positive value is a minimum height and a negative one a fixed height in twips, e.g.
        // -300 gives 20 px fixed.
        if (state.lineMultiple)
            format.setLineHeight(std::clamp(std::abs(state.lineSpacing) * 100.0 / 240.0, 50.0, 500.0),
                                 QTextBlockFormat::ProportionalHeight);
        else if (state.lineSpacing > 0)
            format.setLineHeight(twipsToPixels(state.lineSpacing), QTextBlockFormat::MinimumHeight);
        else
            format.setLineHeight(twipsToPixels(-state.lineSpacing), QTextBlockFormat::FixedHeight);
    }
    if (!state.tabs.isEmpty())
        format.setTabPositions(state.tabs);
    return format;
}

} // namespace quelvarium
