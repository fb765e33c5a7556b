#include "Basis/zCObjectFlags.h"

#include "Kernel/zCTStrLiteral.h"

void zCObjectFlagsMgr::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Object Flags Manager"));
}

zCStatus zCObjectFlagsMgr::Serialize(zISerializer& a_rSerializer)
{
    if (zIFlagsMgr::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIFlagsMgr", zCODE_REF);
    return zSuccess;
}
