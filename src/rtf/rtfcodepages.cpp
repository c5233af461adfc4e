/*
 * Translates the numbers an RTF file uses for character sets into something a decoder can be built
 * from. A font's \fcharset becomes a Windows code page, and a code page becomes an encoding name
 * for QStringDecoder. The two steps chain: charset 204 gives code page 1251, which falls through
 * to the default branch of the second table and yields windows-1251. Both functions are plain
 * switch tables with no shared state.
 */
#include "rtf/rtfcodepages.h"

#include <QStringDecoder>

namespace quelvarium {

// Every listed charset maps to a nonzero code page, so a result of 0 comes only from the default
// branch.
int codePageForCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return 1252; // symbol fonts: their bytes are glyph indices, the ANSI reading is the best guess
    case 77:
        return 10000;
    case 78:
        return 10001;
    case 79:
        return 10003;
    case 80:
        return 10008;
    case 81:
        return 10002;
    case 83:
        return 10005;
    case 84:
        return 10004;
    case 85:
        return 10006;
    case 86:
        return 10081;
    case 87:
        return 10021;
    case 88:
        return 10029;
    case 89:
        return 10007;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

// Only the code pages listed here, or those in the 1250 to 1258 range, get a name. The builder's
// \ansicpg and \cpg handling treats an empty result as a code page to ignore.
QByteArray encodingNameForCodePage(int codePage)
{
    switch (codePage) {
    case 437:
        return "IBM437";
    case 708:
        return "ISO-8859-6";
    case 737:
        return "ibm-737";
    case 775:
        return "IBM775";
    case 850:
        return "IBM850";
    case 852:
        return "IBM852";
    case 855:
        return "IBM855";
    case 857:
        return "IBM857";
    case 860:
        return "IBM860";
    case 861:
        return "IBM861";
    case 862:
        return "IBM862";
    case 863:
        return "IBM863";
    case 864:
        return "IBM864";
    case 865:
        return "IBM865";
    case 866:
        return "IBM866";
    case 869:
        return "IBM869";
    case 874:
        return "windows-874";
    case 932:
        return "windows-932";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "windows-950";
    case 1361:
        return "johab";
    case 10000:
        return "macintosh";
    case 10001:
        return "Shift_JIS";
    case 10002:
        return "Big5";
    case 10003:
        return "EUC-KR";
    case 10004:
        return "x-mac-arabic";
    case 10005:
        return "x-mac-hebrew";
    case 10006:
        return "x-mac-greek";
    case 10007:
        return "x-mac-cyrillic";
    case 10008:
        return "GB2312";
    case 10029:
        return "x-mac-centraleurroman";
    case 10079:
        return "x-mac-icelandic";
    case 10081:
        return "x-mac-turkish";
    case 20127:
        return "US-ASCII";
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    case 28591:
        return "ISO-8859-1";
    case 28592:
        return "ISO-8859-2";
    case 28595:
        return "ISO-8859-5";
    case 28597:
        return "ISO-8859-7";
    case 65001:
        return "UTF-8";
    default:
        // The windows- pages are built from the number instead of being listed: 1253 gives
        // windows-1253.
        if (codePage >= 1250 && codePage <= 1258)
            return "windows-" + QByteArray::number(codePage);
        // Any other code page, 0 included, lands here, and callers test for the empty name.
        return {};
    }
}

} // namespace quelvarium
