#include "Reflection/zSSyncMode.h"

#include "Reflection/zIMetaItem.h"

void zSetSyncMode(const zIMetaItem& a_rItem, zUInt a_uMode)
{
    zASSERT_OP_AS(a_uMode, <, zUInt(zSSyncMode::_Count), "a_uMode", "zUInt(zSSyncMode::_Count)");
    if (a_uMode >= zUInt(zSSyncMode::_Count)) [[unlikely]]
        a_uMode = 0;
    a_rItem.AddUserDataValue<zUInt>(c_uSyncModeMetaItemUserDataId, a_uMode);
}
