#include "tablesrtf.h"

namespace quelvarium {

QByteArray tablesDocument(int rows)
{
    QByteArray rtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue128;}"
        "\\viewkind4\\uc1\\pard\\qc\\b\\fs28\\cf1 Quelvane production by model year\\cf0\\b0\\fs20\\par ");
    const int rights[] = {1800, 4300, 6600, 8640};
    for (int row = 0; row < rows; ++row) {
        rtf += "\\trowd\\trgaph108\\trleft-108";
        for (int right : rights)
            rtf += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" +
                   QByteArray::number(right);
        rtf += "\n\\pard\\intbl\\f0\\fs20 " + QByteArray::number(1953 + row % 62) +
               " {\\b Quelvane}\\cell Body style " + QByteArray::number(row % 7 + 1) +
               ", caf\\'e9 interior\\cell " + QByteArray::number(1000 + row * 3) +
               " built\\cell Paint code " + QByteArray::number(row % 40 + 10) + "\\cell\\row\n";
    }
    return rtf + "\\pard\\par}";
}

} // namespace quelvarium
