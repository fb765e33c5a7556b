#include "Kernel/zIDocWriter.h"

#include <initializer_list>

void zIDocWriter::BeginBlock(bool)
{
}

void zIDocWriter::EndBlock()
{
}

void zIDocWriter::Row(const zCTStr<char>& a_sText1, const zCTStr<char>& a_sText2, const zCTStr<char>& a_sText3,
                      const zCTStr<char>& a_sText4, const zCTStr<char>& a_sText5, const zCTStr<char>& a_sText6,
                      const zCTStr<char>& a_sText7, const zCTStr<char>& a_sText8)
{
    BeginRow();
    Cell(a_sText1);
    Cell(a_sText2);
    for (const zCTStr<char>* psText : {&a_sText3, &a_sText4, &a_sText5, &a_sText6, &a_sText7, &a_sText8})
        if (psText->GetLength() != 0)
            Cell(*psText);
    EndRow();
}
