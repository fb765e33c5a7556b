#include "Basis/zBasisCommon.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCTString.h"

const zCTStr<char>& zSGameCheck::GetLabel(EType a_eVal)
{
    static const zCTStr<char> c_asLabels[_Count] = {
        zCTStrLiteral<char>("Pre-start"),
        zCTStrLiteral<char>("Post-start"),
        zCTStrLiteral<char>("Save game"),
    };
    zASSERT(zInt(a_eVal) >= 0);
    zASSERT(a_eVal < zSGameCheck::_Count);
    return c_asLabels[(zInt(a_eVal) >= 0 && a_eVal < _Count) ? a_eVal : 0];
}

template <class t_Char>
void _zStringFormatGameCheck(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    a_rsOut += zSGameCheck::GetLabel(*static_cast<const zSGameCheck::EType*>(a_pValue));
}

template void _zStringFormatGameCheck<char>(const void*, zCTString<char>&, zITypeFormatParam&);
template void _zStringFormatGameCheck<wchar_t>(const void*, zCTString<wchar_t>&, zITypeFormatParam&);
