#include "Kernel/zCHtmlDocWriter.h"

#include "Kernel/zCColor.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStringFormat.h"

#include <cmath>
#include <initializer_list>

namespace
{
constexpr zCTStrLiteral<char> c_sHead(
    "    <meta charset=\"UTF-8\">    <style type=\"text/css\">\n"
    "      body { font-family:Arial; }\n"
    "      a:link { color:#88C; }\n"
    "      a:visited { color:#88C; }\n"
    "      a:hover { color:#C88; }\n"
    "      a:active { color:#88C; }\n"
    "      .indent { padding-left:30px;}\n"
    "      .subblock { border-left:1px solid #888;}\n"
    "      h1 { font-size:180%; padding: 4px; border : 1px solid black; background-color : #EEE;margin-bottom:0px; }\n"
    "      h2 { font-size:150%; border-bottom : 1px solid black;margin-bottom:0px; }\n"
    "      h3 { font-size:125%; text-decoration : underline;margin-bottom:0px; }\n"
    "      h4 { font-size:100%; text-decoration : underline;margin-bottom:0px; }\n"
    "      table { border-width: 1px; border-spacing: 0px; border-style: solid; border-color: gray; "
    "border-collapse: separate; }\n"
    "      table th { border-width: 1px; padding: 2px; border-style: solid; border-color: gray;\t}\n"
    "      table td { border-width: 1px; padding: 2px; border-style: solid; border-color: gray; }\n"
    "      .chart-text{ font: 16px / 1.4em Arial; fill: #000; transform: translateY(0.25em); }\n"
    "      .chart-number{ font-size: 0.6em; text-anchor: middle; transform: translateY(-0.25em); }\n"
    "      .chart-label{ font-size: 0.2em; text-transform: uppercase; text-anchor: middle; transform: "
    "translateY(0.7em); }\n"
    "      .chart-legend{ font-size: 0.15em; transform: translateY(0.12em); }\n"
    "    </style>\n"
    "  </head>\n"
    "  <script>function oc(e) {var p = e.target.parentNode; var cn = p.childNodes; for(var i = 0; i < "
    "cn.length;i++){var child = cn[i];if(child == e.target){var c2 = cn[i+1];c2.style.display = "
    "(c2.style.display == 'none') ? 'block' : 'none';break;}}\t} </script>  <body>\n");
static_assert(c_sHead.GetLength() == 1610);
} // namespace

const zCTStr<char>& zGetHtmlLogHeader()
{
    return c_sHead;
}

namespace
{

// The entity of a character that HTML gives a meaning, else null.
const char* _GetEntity(char a_cChar)
{
    switch (a_cChar)
    {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return nullptr;
    }
}

// Appends the text, each character that a_pfReplace answers for replaced (a
// null answer keeps it); a terminator inside the text is dropped.
template <class t_Replace>
void _AddReplaced(zCTString<char>& a_rsOut, const char* a_pcText, zUInt a_uLength, t_Replace a_pfReplace)
{
    zUInt uRunStart = 0;
    for (zUInt uIndex = 0; uIndex <= a_uLength; ++uIndex)
    {
        const char* szReplacement = uIndex < a_uLength ? a_pfReplace(a_pcText[uIndex]) : "";
        if (szReplacement == nullptr)
            continue;
        if (uIndex > uRunStart)
            a_rsOut += zCTStr<char>(a_pcText + uRunStart, uIndex - uRunStart, 0, 0);
        if (szReplacement[0] != 0)
            a_rsOut += szReplacement;
        uRunStart = uIndex + 1;
    }
}

// The colour's "rrggbb", each channel clamped.
void _AddHexaRgb(zCTString<char>& a_rsOut, const zCColor& a_rColor)
{
    zCTString<char> sHexa;
    a_rColor.GetToHexa(sHexa);
    a_rsOut += zCTStr<char>(sHexa.GetBuffer(), 6, 0, 0);
}

// The chart's measures, computed once.
struct zSDonutMeasures
{
    zSDonutMeasures()
        : m_fSize(std::ceil((c_fStrokeWidth + c_fRadius) * 2.0f) + 6.0f), m_fWidth(m_fSize * 1.875f),
          m_fCenter(m_fSize * 0.5f)
    {
    }

    static constexpr float c_fStrokeWidth = 3.0f;
    // A circumference of 100, so that dash lengths are percentages.
    static constexpr float c_fRadius = 15.915494f;
    float m_fSize;
    float m_fWidth;
    float m_fCenter;
};
} // namespace

void zCHtmlDocWriter::_AddConverted(zCTString<char>& a_rsOut, const zCTStr<char>& a_sText)
{
    zUInt uLength = a_sText.GetLength();
    while (uLength > 0 && a_sText.GetBuffer()[uLength - 1] == '\n')
        --uLength;
    _AddReplaced(a_rsOut, a_sText.GetBuffer(), uLength,
                 [](char a_cChar) -> const char*
                 {
                     if (a_cChar == '\n')
                         return "<br/>";
                     return a_cChar == 0 ? "" : _GetEntity(a_cChar);
                 });
}

void zCHtmlDocWriter::_AddEscaped(zCTString<char>& a_rsOut, const zCTStr<char>& a_sText)
{
    _AddReplaced(a_rsOut, a_sText.GetBuffer(), a_sText.GetLength(),
                 [](char a_cChar) -> const char* { return a_cChar == 0 ? "" : _GetEntity(a_cChar); });
}

void zCHtmlDocWriter::SetAbsoluteImageDir(const zCTStr<char>& a_sDir)
{
    zASSERT(a_sDir.GetLength() > 0 && a_sDir.GetBuffer()[a_sDir.GetLength() - 1] == '\\');
    m_sAbsoluteImageDir = a_sDir;
}

void zCHtmlDocWriter::BeginDocument(const zCTStr<char>& a_sTitle)
{
    *m_psOut += "<html>\n  <head>\n";
    if (a_sTitle.GetLength() != 0)
    {
        *m_psOut += "    <title>";
        _AddConverted(*m_psOut, a_sTitle);
        *m_psOut += "</title>\n";
    }
    *m_psOut += c_sHead;
}

void zCHtmlDocWriter::_Title(const char* a_szTag, const zCTStr<char>& a_sText)
{
    zCTString<char>& rsOut = *m_psOut;
    rsOut += "<a name=\"";
    _AddEscaped(rsOut, a_sText);
    rsOut += "\"></a><";
    rsOut += a_szTag;
    rsOut += " style=\"cursor:pointer;\" onClick=\"oc(event)\" >";
    _AddConverted(rsOut, a_sText);
    rsOut += "</";
    rsOut += a_szTag;
    rsOut += ">";
}

void zCHtmlDocWriter::Title1(const zCTStr<char>& a_sText)
{
    _Title("h1", a_sText);
}

void zCHtmlDocWriter::Title2(const zCTStr<char>& a_sText)
{
    _Title("h2", a_sText);
}

void zCHtmlDocWriter::Title3(const zCTStr<char>& a_sText)
{
    _Title("h3", a_sText);
}

void zCHtmlDocWriter::Title4(const zCTStr<char>& a_sText)
{
    _Title("h4", a_sText);
}

void zCHtmlDocWriter::BeginBlock(bool a_bIndent)
{
    *m_psOut += a_bIndent ? "<div class=\"subblock indent\">\n" : "<div  class=\"subblock\">\n";
}

void zCHtmlDocWriter::EndBlock()
{
    *m_psOut += "</div>\n";
}

zCTString<char> zCHtmlDocWriter::_Marked(const char* a_szTag, const zCTStr<char>& a_sText)
{
    zCTString<char> sResult;
    if (a_sText.GetLength() == 0)
        return sResult;
    sResult.AddPrint("<%s>", a_szTag);
    _AddConverted(sResult, a_sText);
    sResult.AddPrint("</%s>", a_szTag);
    return sResult;
}

zCTString<char> zCHtmlDocWriter::Bold(const zCTStr<char>& a_sText)
{
    return _Marked("b", a_sText);
}

zCTString<char> zCHtmlDocWriter::Italic(const zCTStr<char>& a_sText)
{
    return _Marked("i", a_sText);
}

void zCHtmlDocWriter::BeginList()
{
    *m_psOut += "<ul>\n";
}

void zCHtmlDocWriter::ListItem(const zCTStr<char>& a_sText)
{
    *m_psOut += "<li>";
    _AddConverted(*m_psOut, a_sText);
    *m_psOut += "</li>\n";
}

void zCHtmlDocWriter::EndList()
{
    *m_psOut += "</ul>\n";
}

void zCHtmlDocWriter::Text(const zCTStr<char>& a_sText, const zCColor* a_pColor)
{
    if (a_pColor != nullptr)
        m_psOut->AddPrint("<font color=\"#%02x%02x%02x\">", unsigned(zFloatToByteTruncated(a_pColor->m_fR * 255.0f)),
                          unsigned(zFloatToByteTruncated(a_pColor->m_fG * 255.0f)),
                          unsigned(zFloatToByteTruncated(a_pColor->m_fB * 255.0f)));
    _AddConverted(*m_psOut, a_sText);
    if (a_pColor != nullptr)
        *m_psOut += "</font>";
    *m_psOut += "<br/>\n";
}

void zCHtmlDocWriter::Link(const zCTStr<char>& a_sAnchor, const zCTStr<char>& a_sText)
{
    *m_psOut += "<a href=\"#";
    _AddEscaped(*m_psOut, a_sAnchor);
    *m_psOut += "\">";
    _AddConverted(*m_psOut, a_sText);
    *m_psOut += "</a><br/>\n";
}

void zCHtmlDocWriter::BeginTable(const zCTStr<char>& a_sTitle1, const zCTStr<char>& a_sTitle2,
                                 const zCTStr<char>& a_sTitle3, const zCTStr<char>& a_sTitle4,
                                 const zCTStr<char>& a_sTitle5, const zCTStr<char>& a_sTitle6,
                                 const zCTStr<char>& a_sTitle7, const zCTStr<char>& a_sTitle8)
{
    zCTString<char>& rsOut = *m_psOut;
    rsOut += "<table><tr bgcolor=\"#DDD\"><td>";
    _AddConverted(rsOut, a_sTitle1);
    rsOut += "</td><td>";
    _AddConverted(rsOut, a_sTitle2);
    for (const zCTStr<char>* psTitle : {&a_sTitle3, &a_sTitle4, &a_sTitle5, &a_sTitle6, &a_sTitle7, &a_sTitle8})
    {
        if (psTitle->GetLength() == 0)
            continue;
        rsOut += "</td><td>";
        _AddConverted(rsOut, *psTitle);
    }
    rsOut += "</td></tr>\n";
}

void zCHtmlDocWriter::BeginRow()
{
    *m_psOut += "<tr>";
}

void zCHtmlDocWriter::Cell(const zCTStr<char>& a_sText)
{
    *m_psOut += "<td>";
    _AddConverted(*m_psOut, a_sText);
    *m_psOut += "</td>";
}

void zCHtmlDocWriter::EndRow()
{
    *m_psOut += "</tr>\n";
}

void zCHtmlDocWriter::EndTable()
{
    *m_psOut += "</table>\n";
}

void zCHtmlDocWriter::Image(const zCTStr<char>& a_sName, zInt32 a_iHeight)
{
    if (a_sName.GetLength() == 0)
        return;
    zCTString<char>& rsOut = *m_psOut;
    rsOut += "<img src=\"";
    _AddEscaped(rsOut, m_sAbsoluteImageDir);
    _AddEscaped(rsOut, a_sName);
    rsOut += "\" ";
    if (a_iHeight >= 0)
        zStringFormat(rsOut, "height = \"{}\" ", a_iHeight);
    rsOut += "/>";
}

void zCHtmlDocWriter::EndDocument()
{
    *m_psOut += "  </body>\n</html>\n";
}

void zCHtmlDocWriter::ImageCell(const zCTStr<char>& a_sName, zInt32 a_iHeight)
{
    *m_psOut += "<td>";
    Image(a_sName, a_iHeight);
    *m_psOut += "</td>";
}

void zCHtmlDocWriter::ColorCell(const zCTStr<char>& a_sText, const zCColor& a_rColor, bool a_bBold)
{
    zCTString<char>& rsOut = *m_psOut;
    rsOut += "<td><font color = \"#";
    _AddHexaRgb(rsOut, a_rColor);
    rsOut += "\">";
    if (a_bBold)
        rsOut += "<b>";
    _AddConverted(rsOut, a_sText);
    if (a_bBold)
        rsOut += "</b>";
    rsOut += "</font></td>";
}

void zCHtmlDocWriter::DonutChart(const zCTStr<char>& a_sTitle, const zCTBuffer<const zCTString<char>>& a_rLabels,
                                 const zCTBuffer<const float>& a_rValues, const zCTBuffer<const zCColor>& a_rColors)
{
    zASSERT(a_rLabels.GetLength() == a_rValues.GetLength());
    if (a_rLabels.GetLength() != a_rValues.GetLength()) [[unlikely]]
        return;
    _DonutChart(a_sTitle, a_rLabels, a_rValues.GetBuffer(), a_rColors);
}

void zCHtmlDocWriter::DonutChart(const zCTStr<char>& a_sTitle, const zCTBuffer<const zCTString<char>>& a_rLabels,
                                 const zCTBuffer<const zUInt32>& a_rValues, const zCTBuffer<const zCColor>& a_rColors)
{
    zASSERT(a_rLabels.GetLength() == a_rValues.GetLength());
    if (a_rLabels.GetLength() != a_rValues.GetLength()) [[unlikely]]
        return;
    zCTVector<float> vfValues;
    for (zUInt uIndex = 0; uIndex < a_rValues.GetLength(); ++uIndex)
        vfValues.AddCopy(float(a_rValues[uIndex]));
    _DonutChart(a_sTitle, a_rLabels, vfValues.GetBuffer(), a_rColors);
}

void zCHtmlDocWriter::_DonutChart(const zCTStr<char>& a_sTitle, const zCTBuffer<const zCTString<char>>& a_rLabels,
                                  const float* a_afValues, const zCTBuffer<const zCColor>& a_rColors)
{
    zASSERT(a_rLabels.GetLength() == a_rColors.GetLength());
    if (a_rLabels.GetLength() != a_rColors.GetLength()) [[unlikely]]
        return;
    static const zSDonutMeasures s_oMeasures;
    const float fSize = s_oMeasures.m_fSize;
    const float fCenter = s_oMeasures.m_fCenter;
    const float fRadius = zSDonutMeasures::c_fRadius;
    const float fStrokeWidth = zSDonutMeasures::c_fStrokeWidth;
    const float fRingStrokeWidth = fStrokeWidth - 1.0f;
    zCTString<char>& rsOut = *m_psOut;

    zStringFormat(rsOut, "<svg width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">\n", 450, 240, s_oMeasures.m_fWidth,
                  fSize);
    zStringFormat(rsOut,
                  "<circle cx = \"{}\" cy = \"{}\" r = \"{}\" fill = \"transparent\" stroke = \"#d2d3d4\" "
                  "stroke-width = \"{}\"></circle>\n",
                  fCenter, fCenter, fRadius, fRingStrokeWidth);

    float fTotal = 0.0f;
    for (zUInt uIndex = 0; uIndex < a_rLabels.GetLength(); ++uIndex)
        fTotal += a_afValues[uIndex];
    // The first arc begins at the top of the ring.
    float fOffset = 25.0f;
    const float fLegendX = fSize + 4.0f;
    const float fMarkerX = fSize + 2.0f;
    for (zUInt uIndex = 0; uIndex < a_rLabels.GetLength(); ++uIndex)
    {
        const float fValue = a_afValues[uIndex];
        const float fPercentage = fValue / fTotal * 100.0f;
        zCTString<char> sColor;
        _AddHexaRgb(sColor, a_rColors[uIndex]);
        if (fValue > 0.0f)
        {
            const float fRest = 100.0f - fPercentage;
            zStringFormat(rsOut, "<circle cx = \"{}\" cy = \"{}\" r = \"{}\" fill = \"transparent\" ", fCenter, fCenter,
                          fRadius);
            zStringFormat(rsOut,
                          "stroke = \"#{}\" stroke-width = \"{}\" stroke-dasharray = \"{} {}\" "
                          "stroke-dashoffset = \"{}\" ></circle>\n",
                          sColor, fStrokeWidth, fPercentage, fRest, fOffset);
            fOffset -= fPercentage;
        }
        const zInt iMarkerY = zInt(4 * uIndex + 3);
        const float fLegendY = float(4 * uIndex) + 3.5f;
        zStringFormat(rsOut, "<circle cx = \"{}\" cy = \"{}\" r = \"1\" fill = \"#{}\" stroke = \"#{}\"></circle>",
                      fMarkerX, iMarkerY, sColor, sColor);
        zStringFormat(rsOut, "<text x = \"{}\" y = \"{}\" class = \"chart-legend\">{} ", fLegendX, fLegendY, fValue);
        _AddConverted(rsOut, a_rLabels[uIndex]);
        rsOut += "</text>";
    }
    rsOut += "<g class = \"chart-text\">";
    zStringFormat(rsOut, "<text x = \"{}\" y = \"{}\" class = \"chart-number\">{}</text>", fCenter, fCenter, fTotal);
    zStringFormat(rsOut, "<text x = \"{}\" y = \"{}\" class = \"chart-label\">", fCenter, fCenter);
    _AddConverted(rsOut, a_sTitle);
    rsOut += "</text></g></svg>\n";
}
