#include "Kernel/zCWikiDocWriter.h"

#include <initializer_list>

void zCWikiDocWriter::_Surround(const char* a_szMark, const zCTStr<char>& a_sText, const char* a_szEnd)
{
    *m_psOut += a_szMark;
    *m_psOut += a_sText;
    *m_psOut += a_szEnd;
}

zCTString<char> zCWikiDocWriter::_Marked(const char* a_szMark, const zCTStr<char>& a_sText)
{
    if (a_sText.GetLength() == 0)
        return zCTString<char>();
    const zCTStr<char> sMark(a_szMark);
    return zCTString<char>(sMark, a_sText, sMark);
}

void zCWikiDocWriter::Title1(const zCTStr<char>& a_sText)
{
    _Surround("===== ", a_sText, " =====\n");
}

void zCWikiDocWriter::Title2(const zCTStr<char>& a_sText)
{
    _Surround("==== ", a_sText, " ====\n");
}

void zCWikiDocWriter::Title3(const zCTStr<char>& a_sText)
{
    _Surround("=== ", a_sText, " ===\n");
}

void zCWikiDocWriter::Title4(const zCTStr<char>& a_sText)
{
    Title3(a_sText);
}

zCTString<char> zCWikiDocWriter::Bold(const zCTStr<char>& a_sText)
{
    return _Marked("**", a_sText);
}

zCTString<char> zCWikiDocWriter::Italic(const zCTStr<char>& a_sText)
{
    return _Marked("//", a_sText);
}

void zCWikiDocWriter::ListItem(const zCTStr<char>& a_sText)
{
    _Surround("  * ", a_sText, "\n");
}

void zCWikiDocWriter::Text(const zCTStr<char>& a_sText, const zCColor*)
{
    _Surround("", a_sText, "\n");
}

void zCWikiDocWriter::Link(const zCTStr<char>& a_sAnchor, const zCTStr<char>& a_sText)
{
    _Surround("[[#", a_sAnchor, "|");
    _Surround("", a_sText, "]]\n");
}

void zCWikiDocWriter::BeginTable(const zCTStr<char>& a_sTitle1, const zCTStr<char>& a_sTitle2,
                                 const zCTStr<char>& a_sTitle3, const zCTStr<char>& a_sTitle4,
                                 const zCTStr<char>& a_sTitle5, const zCTStr<char>& a_sTitle6,
                                 const zCTStr<char>& a_sTitle7, const zCTStr<char>& a_sTitle8)
{
    _Surround("^ ", a_sTitle1, " ^ ");
    *m_psOut += a_sTitle2;
    for (const zCTStr<char>* psTitle : {&a_sTitle3, &a_sTitle4, &a_sTitle5, &a_sTitle6, &a_sTitle7, &a_sTitle8})
        if (psTitle->GetLength() != 0)
            _Surround(" ^ ", *psTitle, "");
    *m_psOut += " ^\n";
}

void zCWikiDocWriter::BeginRow()
{
    *m_psOut += "|";
}

void zCWikiDocWriter::Cell(const zCTStr<char>& a_sText)
{
    _Surround(" ", a_sText, " |");
}

void zCWikiDocWriter::EndRow()
{
    *m_psOut += "\n";
}

void zCWikiDocWriter::Image(const zCTStr<char>& a_sName, zInt32)
{
    _Surround("{{", a_sName, "}}");
}
