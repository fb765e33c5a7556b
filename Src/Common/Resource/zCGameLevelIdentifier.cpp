#include "Resource/zCGameLevelIdentifier.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

void zCGameLevelIdentifier::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Level identifier"));
    a_rMetaClass.SetVersion(1, 3);
    zMETA_ATTRIBUTE(105465709, m_oIdentifier);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 132065340, "UiGetShortId", "UiSetShortId",
                        &zCGameLevelIdentifier::UiGetShortId, &zCGameLevelIdentifier::UiSetShortId)
        .SetLabel(zCTStrLiteral<char>("Pointer short Id"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 105465710, "UiGetEditorFolder", "UiSetEditorFolder",
                        &zCGameLevelIdentifier::UiGetEditorFolder, &zCGameLevelIdentifier::UiSetEditorFolder)
        .SetLabel(zCTStrLiteral<char>("Editor folder"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 132065341, "UiGetEditorColor", "UiSetEditorColor",
                        &zCGameLevelIdentifier::UiGetEditorColor, &zCGameLevelIdentifier::UiSetEditorColor)
        .SetLabel(zCTStrLiteral<char>("Editor color"));
}

zCStatus zCGameLevelIdentifier::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Error {0} parent class {1}",
                                                         zCTStr<char>(a_rSerializer.GetDirectionText()),
                                                         zGetMetaClass<zISerializable>().GetName()));
    const zCTString<char> sErrorLine(zCTStrLiteral<char>("Error "), zCTStrLiteral<char>("0 attribute "),
                                     zCTStr<char>(a_rSerializer.GetDirectionText()));
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uMinor = bSaving ? 0 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (m_oIdentifier.Serialize(a_rSerializer, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    if ((bSaving || uMinor >= 1) && a_rSerializer.Serialize(m_sEditorFolder, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    if ((bSaving || uMinor >= 2) && a_rSerializer.Serialize(m_sShortId, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    if ((bSaving || uMinor >= 3) && a_rSerializer.SerializeValue(m_oEditorColor, "").IsFailure())
        return _zAddErrorLine(zCODE_REF, sErrorLine);
    return zSuccess;
}

void zCGameLevelIdentifier::UiSetEditorColor(zCColor a_oVal)
{
    a_oVal.m_fA = 1.0f;
    m_oEditorColor = a_oVal;
}
