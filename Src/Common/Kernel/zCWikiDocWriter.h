#pragma once

// Wiki mark-up: titles between equal signs, lists, links, tables and images
// in the wiki's notation. Texts are written as given; colours are ignored.

#include "Kernel/zIDocWriter.h"

class zCWikiDocWriter : public zIDocWriter
{
public:
    explicit zCWikiDocWriter(zCTString<char>& a_rsOut) : zIDocWriter(a_rsOut) {}

    void BeginDocument(const zCTStr<char>&) override {}
    void Title1(const zCTStr<char>& a_sText) override;
    void Title2(const zCTStr<char>& a_sText) override;
    void Title3(const zCTStr<char>& a_sText) override;
    // The mark of Title3: the wiki has no fourth level here.
    void Title4(const zCTStr<char>& a_sText) override;
    zCTString<char> Bold(const zCTStr<char>& a_sText) override;
    zCTString<char> Italic(const zCTStr<char>& a_sText) override;
    void BeginList() override {}
    void ListItem(const zCTStr<char>& a_sText) override;
    void EndList() override {}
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
    void EndTable() override {}
    void Image(const zCTStr<char>& a_sName, zInt32 a_iHeight) override;
    void EndDocument() override {}

private:
    void _Surround(const char* a_szMark, const zCTStr<char>& a_sText, const char* a_szEnd);
    static zCTString<char> _Marked(const char* a_szMark, const zCTStr<char>& a_sText);
};
