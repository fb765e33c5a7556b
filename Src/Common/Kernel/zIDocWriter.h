#pragma once

// Document writers: structural calls (titles, blocks, lists, text, links,
// tables, images) appended as the text of one document format to a string the
// caller owns, so that one generator can write HTML or wiki text alike. Nothing
// checks the nesting of blocks, lists or tables.

#include "Kernel/zCTString.h"

class zCColor;

class zIDocWriter
{
public:
    explicit zIDocWriter(zCTString<char>& a_rsOut) : m_psOut(&a_rsOut) {}
    virtual ~zIDocWriter() = default;
    zIDocWriter(const zIDocWriter&) = delete;
    zIDocWriter& operator=(const zIDocWriter&) = delete;

    virtual void BeginDocument(const zCTStr<char>& a_sTitle) = 0;
    virtual void Title1(const zCTStr<char>& a_sText) = 0;
    virtual void Title2(const zCTStr<char>& a_sText) = 0;
    virtual void Title3(const zCTStr<char>& a_sText) = 0;
    virtual void Title4(const zCTStr<char>& a_sText) = 0;
    virtual void BeginBlock(bool a_bIndent);
    virtual void EndBlock();
    // Return the marked-up text instead of appending it; empty for an empty text.
    virtual zCTString<char> Bold(const zCTStr<char>& a_sText) = 0;
    virtual zCTString<char> Italic(const zCTStr<char>& a_sText) = 0;
    virtual void BeginList() = 0;
    virtual void ListItem(const zCTStr<char>& a_sText) = 0;
    virtual void EndList() = 0;
    // No colour when null.
    virtual void Text(const zCTStr<char>& a_sText, const zCColor* a_pColor) = 0;
    // A title's text is its anchor.
    virtual void Link(const zCTStr<char>& a_sAnchor, const zCTStr<char>& a_sText) = 0;
    // The first two titles always make columns, the others only when not empty.
    virtual void BeginTable(const zCTStr<char>& a_sTitle1, const zCTStr<char>& a_sTitle2,
                            const zCTStr<char>& a_sTitle3 = g_sEmptyStr<char>,
                            const zCTStr<char>& a_sTitle4 = g_sEmptyStr<char>,
                            const zCTStr<char>& a_sTitle5 = g_sEmptyStr<char>,
                            const zCTStr<char>& a_sTitle6 = g_sEmptyStr<char>,
                            const zCTStr<char>& a_sTitle7 = g_sEmptyStr<char>,
                            const zCTStr<char>& a_sTitle8 = g_sEmptyStr<char>) = 0;
    virtual void BeginRow() = 0;
    virtual void Cell(const zCTStr<char>& a_sText) = 0;
    virtual void EndRow() = 0;
    virtual void EndTable() = 0;
    // A negative height means none.
    virtual void Image(const zCTStr<char>& a_sName, zInt32 a_iHeight) = 0;
    virtual void EndDocument() = 0;

    // One table row: the first two cells always, the others only when not empty.
    void Row(const zCTStr<char>& a_sText1, const zCTStr<char>& a_sText2,
             const zCTStr<char>& a_sText3 = g_sEmptyStr<char>, const zCTStr<char>& a_sText4 = g_sEmptyStr<char>,
             const zCTStr<char>& a_sText5 = g_sEmptyStr<char>, const zCTStr<char>& a_sText6 = g_sEmptyStr<char>,
             const zCTStr<char>& a_sText7 = g_sEmptyStr<char>, const zCTStr<char>& a_sText8 = g_sEmptyStr<char>);

    zCTString<char>& GetOutput() const { return *m_psOut; }

protected:
    zCTString<char>* m_psOut;
};
