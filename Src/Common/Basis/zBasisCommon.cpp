#include "Basis/zBasisCommon.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCTStrLiteral.h"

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
