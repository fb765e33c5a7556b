#include "Reflection/zIMetaAspect.h"

#include "Reflection/zCBasicMetaAspect.h"

zIMetaAspect& zIMetaAspect::_GetNullAspect()
{
    zASSERT_MSG(false, "Null reference required");
    static zCBasicMetaAspect s_oNullAspect;
    return s_oNullAspect;
}
