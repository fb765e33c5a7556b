#include "Basis/zCEditorMemoTreeViewStatus.h"

void zCEditorMemoTreeViewStatus::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
}

zCStatus zCEditorMemoTreeViewStatus::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor == 0)
    {
        // Minor 0 keyed the items by number: read past that map, keep both maps.
        zCTMapStorage<zUInt32, bool> mLegacy;
        if (a_rSerializer.SerializeValue(mLegacy, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    if (a_rSerializer.SerializeValue(m_mFirst, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_mSecond, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
