#include "Kernel/zCGfxId.h"

zUInt32 zCGfxId::BuildId(const zCTStr<char>& a_sName)
{
    if (a_sName.GetBuffer()[0] == 0)
        return 0;
    const zUInt32 uId = zCHashId::_ComputeId(a_sName, 0);
    zASSERT_OP_AS(uId, !=, zUInt(0), "uId", "zUInt(0)");
    return uId;
}
