#pragma once

// An HTML page with foldable sections (a click on a title hides or shows the
// block after it) and SVG donut charts. Every text shown is escaped for HTML;
// its trailing line feeds are dropped and the others become line breaks.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zIDocWriter.h"

// The head of the HTML log document: character set, style sheet, the folding
// script of the headings, and the start of the body.
const zCTStr<char>& zGetHtmlLogHeader();

class zCHtmlDocWriter : public zIDocWriter
{
public:
    explicit zCHtmlDocWriter(zCTString<char>& a_rsOut) : zIDocWriter(a_rsOut) {}

    // Prefixed to every image name; must end with a backslash.
    void SetAbsoluteImageDir(const zCTStr<char>& a_sDir);

    void BeginDocument(const zCTStr<char>& a_sTitle) override;
    void Title1(const zCTStr<char>& a_sText) override;
    void Title2(const zCTStr<char>& a_sText) override;
    void Title3(const zCTStr<char>& a_sText) override;
    void Title4(const zCTStr<char>& a_sText) override;
    void BeginBlock(bool a_bIndent) override;
    void EndBlock() override;
    zCTString<char> Bold(const zCTStr<char>& a_sText) override;
    zCTString<char> Italic(const zCTStr<char>& a_sText) override;
    void BeginList() override;
    void ListItem(const zCTStr<char>& a_sText) override;
    void EndList() override;
    void Text(const zCTStr<char>& a_sText, const zCColor* a_pColor) override;
    void Link(const zCTStr<char>& a_sAnchor, const zCTStr<char>& a_sText) override;
    void BeginTable(const zCTStr<char>& a_sTitle1, const zCTStr<char>& a_sTitle2,
                    const zCTStr<char>& a_sTitle3 = g_sEmptyStr<char>,
                    const zCTStr<char>& a_sTitle4 = g_sEmptyStr<char>,
                    const zCTStr<char>& a_sTitle5 = g_sEmptyStr<char>,
                    const zCTStr<char>& a_sTitle6 = g_sEmptyStr<char>,
                    const zCTStr<char>& a_sTitle7 = g_sEmptyStr<char>,
                    const zCTStr<char>& a_sTitle8 = g_sEmptyStr<char>) override;
    void BeginRow() override;
    void Cell(const zCTStr<char>& a_sText) override;
    void EndRow() override;
    void EndTable() override;
    void Image(const zCTStr<char>& a_sName, zInt32 a_iHeight) override;
    void EndDocument() override;

    void ImageCell(const zCTStr<char>& a_sName, zInt32 a_iHeight);
    void ColorCell(const zCTStr<char>& a_sText, const zCColor& a_rColor, bool a_bBold);
    // One arc per positive value, in order from the top of the ring, each with a
    // legend line; the total in the middle. The three buffers have one entry each
    // per slice.
    void DonutChart(const zCTStr<char>& a_sTitle, const zCTBuffer<const zCTString<char>>& a_rLabels,
                    const zCTBuffer<const float>& a_rValues, const zCTBuffer<const zCColor>& a_rColors);
    void DonutChart(const zCTStr<char>& a_sTitle, const zCTBuffer<const zCTString<char>>& a_rLabels,
                    const zCTBuffer<const zUInt32>& a_rValues, const zCTBuffer<const zCColor>& a_rColors);

private:
    void _Title(const char* a_szTag, const zCTStr<char>& a_sText);
    void _DonutChart(const zCTStr<char>& a_sTitle, const zCTBuffer<const zCTString<char>>& a_rLabels,
                     const float* a_afValues, const zCTBuffer<const zCColor>& a_rColors);
    // The text made safe for HTML: the five markup characters as entities,
    // trailing line feeds dropped, the other line feeds as "<br/>".
    static void _AddConverted(zCTString<char>& a_rsOut, const zCTStr<char>& a_sText);
    // An attribute value: the markup characters as entities, nothing else touched.
    static void _AddEscaped(zCTString<char>& a_rsOut, const zCTStr<char>& a_sText);
    static zCTString<char> _Marked(const char* a_szTag, const zCTStr<char>& a_sText);

    zCTString<char> m_sAbsoluteImageDir;
};
