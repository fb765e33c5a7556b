#include "Kernel/zCColor.h"
#include "Kernel/zCHtmlDocWriter.h"
#include "Kernel/zCWikiDocWriter.h"
#include "Kernel/zLogOutputters.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/xmlerror.h>
#include <string>
#include <vector>

namespace
{
std::string _Str(const zCTStr<char>& a_sVal)
{
    return std::string(a_sVal.GetBuffer(), a_sVal.GetLength());
}

const zCTStr<char> c_sHostile("Tom & \"Jerry\" <script>alert('x')</script> 1 < 2 > 0");

// The page as libxml2's HTML parser reads it, with the errors it met. SVG
// elements are unknown to an HTML 4 parser; that is the only complaint allowed.
struct zSParsedPage
{
    explicit zSParsedPage(const std::string& a_sHtml)
    {
        htmlParserCtxtPtr pContext = htmlNewParserCtxt();
        xmlSetStructuredErrorFunc(this, &_OnError);
        m_pDocument =
            htmlCtxtReadMemory(pContext, a_sHtml.data(), int(a_sHtml.size()), "page.html", "UTF-8", HTML_PARSE_NONET);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        htmlFreeParserCtxt(pContext);
    }
    ~zSParsedPage() { xmlFreeDoc(m_pDocument); }

    static void _OnError(void* a_pThis, xmlErrorPtr a_pError)
    {
        if (a_pError->code != XML_HTML_UNKNOWN_TAG)
            static_cast<zSParsedPage*>(a_pThis)->m_vsErrors.push_back(a_pError->message);
    }

    // Every element of that name, in document order.
    std::vector<xmlNodePtr> Find(const char* a_szName) const
    {
        std::vector<xmlNodePtr> vpNodes;
        _Collect(xmlDocGetRootElement(m_pDocument), a_szName, vpNodes);
        return vpNodes;
    }
    static void _Collect(xmlNodePtr a_pNode, const char* a_szName, std::vector<xmlNodePtr>& a_rvpNodes)
    {
        for (; a_pNode != nullptr; a_pNode = a_pNode->next)
        {
            if (a_pNode->type == XML_ELEMENT_NODE && xmlStrcmp(a_pNode->name, BAD_CAST a_szName) == 0)
                a_rvpNodes.push_back(a_pNode);
            _Collect(a_pNode->children, a_szName, a_rvpNodes);
        }
    }
    static std::string Text(xmlNodePtr a_pNode)
    {
        xmlChar* pText = xmlNodeGetContent(a_pNode);
        std::string sText(reinterpret_cast<const char*>(pText));
        xmlFree(pText);
        return sText;
    }
    static std::string Attribute(xmlNodePtr a_pNode, const char* a_szName)
    {
        xmlChar* pText = xmlGetProp(a_pNode, BAD_CAST a_szName);
        std::string sText = pText != nullptr ? reinterpret_cast<const char*>(pText) : "<none>";
        xmlFree(pText);
        return sText;
    }

    xmlDocPtr m_pDocument = nullptr;
    std::vector<std::string> m_vsErrors;
};
} // namespace

// Hostile text reaches a real parser as text, never as mark-up.
TEST(HtmlDocWriter, HostileTextStaysText)
{
    zCTString<char> sPage;
    zCHtmlDocWriter oWriter(sPage);
    oWriter.SetAbsoluteImageDir(zCTStr<char>("file://Res\\"));
    const zCColor oRed(1, 0, 0, 1);
    oWriter.BeginDocument(c_sHostile);
    oWriter.Title1(c_sHostile);
    oWriter.BeginBlock(true);
    oWriter.Text(c_sHostile, &oRed);
    oWriter.Link(c_sHostile, c_sHostile);
    oWriter.BeginList();
    oWriter.ListItem(c_sHostile);
    oWriter.ListItem(oWriter.Bold(c_sHostile));
    oWriter.EndList();
    oWriter.BeginTable(c_sHostile, zCTStr<char>("B"));
    oWriter.Row(c_sHostile, zCTStr<char>("&amp;"));
    oWriter.BeginRow();
    oWriter.ColorCell(c_sHostile, oRed, true);
    oWriter.ImageCell(zCTStr<char>("a\"b.png"), 12);
    oWriter.EndRow();
    oWriter.EndTable();
    const zCTString<char> asLabels[2] = {zCTString<char>(c_sHostile), zCTString<char>("plain")};
    const float afValues[2] = {1.0f, 3.0f};
    const zCColor aoColors[2] = {oRed, zCColor(0, 0, 1, 1)};
    oWriter.DonutChart(c_sHostile, zCTBuffer<const zCTString<char>>(asLabels, 2), zCTBuffer<const float>(afValues, 2),
                       zCTBuffer<const zCColor>(aoColors, 2));
    oWriter.EndBlock();
    oWriter.EndDocument();

    const zSParsedPage oPage(_Str(sPage));
    ASSERT_NE(oPage.m_pDocument, nullptr);
    EXPECT_TRUE(oPage.m_vsErrors.empty()) << oPage.m_vsErrors.front();
    const std::string sHostile = _Str(c_sHostile);

    EXPECT_TRUE(oPage.Find("script").size() == 1); // the page's own
    EXPECT_EQ(zSParsedPage::Text(oPage.Find("title").at(0)), sHostile);
    EXPECT_EQ(zSParsedPage::Text(oPage.Find("h1").at(0)), sHostile);
    const std::vector<xmlNodePtr> vpAnchors = oPage.Find("a");
    ASSERT_EQ(vpAnchors.size(), 2u);
    EXPECT_EQ(zSParsedPage::Attribute(vpAnchors[0], "name"), sHostile);
    EXPECT_EQ(zSParsedPage::Attribute(vpAnchors[1], "href"), "#" + sHostile); // the link finds its title
    EXPECT_EQ(zSParsedPage::Text(vpAnchors[1]), sHostile);
    EXPECT_EQ(zSParsedPage::Text(oPage.Find("font").at(0)), sHostile);

    const std::vector<xmlNodePtr> vpItems = oPage.Find("li");
    ASSERT_EQ(vpItems.size(), 2u);
    EXPECT_EQ(zSParsedPage::Text(vpItems[0]), sHostile);
    // A bold text handed to another operation is escaped again: it shows its tags.
    EXPECT_EQ(zSParsedPage::Text(vpItems[1]), _Str(oWriter.Bold(c_sHostile)));

    const std::vector<xmlNodePtr> vpCells = oPage.Find("td");
    ASSERT_EQ(vpCells.size(), 6u);
    EXPECT_EQ(zSParsedPage::Text(vpCells[0]), sHostile);
    EXPECT_EQ(zSParsedPage::Text(vpCells[2]), sHostile);
    EXPECT_EQ(zSParsedPage::Text(vpCells[3]), "&amp;");
    EXPECT_EQ(zSParsedPage::Text(vpCells[4]), sHostile);
    EXPECT_EQ(oPage.Find("b").size(), 1u); // the colour cell's bold
    EXPECT_EQ(zSParsedPage::Attribute(oPage.Find("img").at(0), "src"), "file://Res\\a\"b.png");

    const std::vector<xmlNodePtr> vpTexts = oPage.Find("text");
    ASSERT_EQ(vpTexts.size(), 4u);
    EXPECT_EQ(zSParsedPage::Text(vpTexts[0]), "1 " + sHostile);
    EXPECT_EQ(zSParsedPage::Text(vpTexts[3]), sHostile);
}

TEST(HtmlDocWriter, MarkUpOfEachOperation)
{
    struct zSCase
    {
        void (*m_pfWrite)(zCHtmlDocWriter&);
        const char* m_szExpected;
    };
    const zSCase aCases[] = {
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.Text(zCTStr<char>("a\nb"), nullptr); }, "a<br/>b<br/>\n"},
        {[](zCHtmlDocWriter& a_rWriter)
         {
             const zCColor oColor(1, 0.5f, 0, 1);
             a_rWriter.Text(zCTStr<char>("x"), &oColor);
         },
         "<font color=\"#ff7f00\">x</font><br/>\n"},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.ListItem(zCTStr<char>("one\ntwo\n\n")); },
         "<li>one<br/>two</li>\n"},
        {[](zCHtmlDocWriter& a_rWriter)
         { a_rWriter.BeginTable(zCTStr<char>("A"), zCTStr<char>("B"), zCTStr<char>(""), zCTStr<char>("D")); },
         "<table><tr bgcolor=\"#DDD\"><td>A</td><td>B</td><td>D</td></tr>\n"},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.Image(zCTStr<char>("i.png"), -1); }, "<img src=\"i.png\" />"},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.Image(zCTStr<char>("i.png"), 0); },
         "<img src=\"i.png\" height = \"0\" />"},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.Image(zCTStr<char>(""), 5); }, ""},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.Title2(zCTStr<char>("T")); },
         "<a name=\"T\"></a><h2 style=\"cursor:pointer;\" onClick=\"oc(event)\" >T</h2>"},
        {[](zCHtmlDocWriter& a_rWriter)
         {
             a_rWriter.BeginBlock(false);
             a_rWriter.BeginBlock(true);
             a_rWriter.EndBlock();
         },
         "<div  class=\"subblock\">\n<div class=\"subblock indent\">\n</div>\n"},
        {[](zCHtmlDocWriter& a_rWriter)
         { a_rWriter.Row(zCTStr<char>(""), zCTStr<char>("b"), zCTStr<char>(""), zCTStr<char>("d")); },
         "<tr><td></td><td>b</td><td>d</td></tr>\n"},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.ColorCell(zCTStr<char>("c"), zCColor(2, 0.5f, 0, 0), false); },
         "<td><font color = \"#ff7f00\">c</font></td>"},
        {[](zCHtmlDocWriter& a_rWriter)
         {
             const zCTString<char> sBold = a_rWriter.Bold(zCTStr<char>("b&"));
             const zCTString<char> sEmpty = a_rWriter.Italic(zCTStr<char>(""));
             a_rWriter.Cell(zCTStr<char>(sEmpty));
             a_rWriter.GetOutput() += sBold;
         },
         "<td></td><b>b&amp;</b>"},
        {[](zCHtmlDocWriter& a_rWriter) { a_rWriter.EndDocument(); }, "  </body>\n</html>\n"},
    };
    for (zUInt uIndex = 0; uIndex < zArrayLength(aCases); ++uIndex)
    {
        zCTString<char> sOut;
        zCHtmlDocWriter oWriter(sOut);
        aCases[uIndex].m_pfWrite(oWriter);
        EXPECT_EQ(_Str(sOut), aCases[uIndex].m_szExpected) << uIndex;
    }

    zCTString<char> sOut;
    zCHtmlDocWriter oWriter(sOut);
    oWriter.BeginDocument(zCTStr<char>(""));
    EXPECT_EQ(sOut.GetLength(), 16u + 1610u); // no title element
    EXPECT_EQ(_Str(sOut).substr(0, 44), "<html>\n  <head>\n    <meta charset=\"UTF-8\">  ");
}

TEST(HtmlDocWriter, DonutChart)
{
    zCTString<char> sOut;
    zCHtmlDocWriter oWriter(sOut);
    const zCTString<char> asLabels[3] = {zCTString<char>("one"), zCTString<char>("none"), zCTString<char>("three")};
    const zUInt32 auValues[3] = {1, 0, 3};
    const zCColor aoColors[3] = {zCColor(1, 0, 0, 1), zCColor(0, 1, 0, 1), zCColor(0, 0, 1, 0.5f)};
    oWriter.DonutChart(zCTStr<char>("Title"), zCTBuffer<const zCTString<char>>(asLabels, 3),
                       zCTBuffer<const zUInt32>(auValues, 3), zCTBuffer<const zCColor>(aoColors, 3));
    const std::string sExpected =
        "<svg width=\"450\" height=\"240\" viewBox=\"0 0 82.5 44\">\n"
        "<circle cx = \"22\" cy = \"22\" r = \"15.9155\" fill = \"transparent\" stroke = \"#d2d3d4\" "
        "stroke-width = \"2\"></circle>\n"
        "<circle cx = \"22\" cy = \"22\" r = \"15.9155\" fill = \"transparent\" stroke = \"#ff0000\" stroke-width = "
        "\"3\" stroke-dasharray = \"25 75\" stroke-dashoffset = \"25\" ></circle>\n"
        "<circle cx = \"46\" cy = \"3\" r = \"1\" fill = \"#ff0000\" stroke = \"#ff0000\"></circle>"
        "<text x = \"48\" y = \"3.5\" class = \"chart-legend\">1 one</text>"
        "<circle cx = \"46\" cy = \"7\" r = \"1\" fill = \"#00ff00\" stroke = \"#00ff00\"></circle>"
        "<text x = \"48\" y = \"7.5\" class = \"chart-legend\">0 none</text>"
        "<circle cx = \"22\" cy = \"22\" r = \"15.9155\" fill = \"transparent\" stroke = \"#0000ff\" stroke-width = "
        "\"3\" stroke-dasharray = \"75 25\" stroke-dashoffset = \"0\" ></circle>\n"
        "<circle cx = \"46\" cy = \"11\" r = \"1\" fill = \"#0000ff\" stroke = \"#0000ff\"></circle>"
        "<text x = \"48\" y = \"11.5\" class = \"chart-legend\">3 three</text>"
        "<g class = \"chart-text\"><text x = \"22\" y = \"22\" class = \"chart-number\">4</text>"
        "<text x = \"22\" y = \"22\" class = \"chart-label\">Title</text></g></svg>\n";
    EXPECT_EQ(_Str(sOut), sExpected);

    zCExpectAssertions oExpect;
    oWriter.DonutChart(zCTStr<char>("Bad"), zCTBuffer<const zCTString<char>>(asLabels, 3),
                       zCTBuffer<const zUInt32>(auValues, 2), zCTBuffer<const zCColor>(aoColors, 3));
    oWriter.DonutChart(zCTStr<char>("Bad"), zCTBuffer<const zCTString<char>>(asLabels, 3),
                       zCTBuffer<const zUInt32>(auValues, 3), zCTBuffer<const zCColor>(aoColors, 1));
    oWriter.SetAbsoluteImageDir(zCTStr<char>("NoSlash"));
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rLabels.GetLength() == a_rValues.GetLength()");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_rLabels.GetLength() == a_rColors.GetLength()");
    EXPECT_EQ(_Str(sOut), sExpected); // nothing written
}

TEST(WikiDocWriter, MarkUpOfEachOperation)
{
    zCTString<char> sOut;
    zCWikiDocWriter oWriter(sOut);
    const zCColor oRed(1, 0, 0, 1);
    oWriter.BeginDocument(zCTStr<char>("Doc"));
    oWriter.Title1(zCTStr<char>("One"));
    oWriter.Title2(zCTStr<char>("Two"));
    oWriter.Title3(zCTStr<char>("Three"));
    oWriter.Title4(zCTStr<char>("Four"));
    oWriter.BeginBlock(true);
    oWriter.BeginList();
    oWriter.ListItem(zCTStr<char>("item"));
    oWriter.EndList();
    oWriter.Text(zCTStr<char>("<raw> & text"), &oRed);
    oWriter.Link(zCTStr<char>("One"), zCTStr<char>("to one"));
    oWriter.BeginTable(zCTStr<char>("A"), zCTStr<char>("B"), zCTStr<char>(""), zCTStr<char>("D"));
    oWriter.Row(zCTStr<char>("a"), zCTStr<char>("b"), zCTStr<char>(""), zCTStr<char>("d"));
    oWriter.EndTable();
    oWriter.Image(zCTStr<char>("pic.png"), 10);
    oWriter.EndBlock();
    oWriter.EndDocument();
    EXPECT_EQ(_Str(sOut), "===== One =====\n"
                          "==== Two ====\n"
                          "=== Three ===\n"
                          "=== Four ===\n"
                          "  * item\n"
                          "<raw> & text\n"
                          "[[#One|to one]]\n"
                          "^ A ^ B ^ D ^\n"
                          "| a | b | d |\n"
                          "{{pic.png}}");
    EXPECT_EQ(_Str(oWriter.Bold(zCTStr<char>("b"))), "**b**");
    EXPECT_EQ(_Str(oWriter.Italic(zCTStr<char>("i"))), "//i//");
    EXPECT_EQ(oWriter.Bold(zCTStr<char>("")).GetLength(), 0u);
}

TEST(HtmlDocWriterLogOutputter, WritesWarningsAndWorseWhileItLives)
{
    zCTString<char> sPage;
    zCHtmlDocWriter oWriter(sPage);
    {
        zCHtmlDocWriterLogOutputter oOutputter(oWriter);
        zLOG_INFO("not written");
        zLOG_WARN("careful <now>");
        zLOG_ERROR("broken & gone");
    }
    zLOG_ERROR("after the outputter");
    const std::string sHtml = _Str(sPage);
    EXPECT_EQ(sHtml.find("not written"), std::string::npos);
    EXPECT_EQ(sHtml.find("after the outputter"), std::string::npos);
    EXPECT_NE(sHtml.find("WARN *   | careful &lt;now&gt;<br/>"), std::string::npos) << sHtml;
    EXPECT_NE(sHtml.find("<font color=\"#7f0000\">ERROR ** | broken &amp; gone</font>"), std::string::npos) << sHtml;
}
