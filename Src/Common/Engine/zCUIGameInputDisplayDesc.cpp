#include "Engine/zCUIGameInputDisplayDesc.h"

#include "Engine/zCUIGameInputDisplay.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Resource/zCArchiveManager.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

namespace
{
// The resource roots whose version-6 descriptions hold the index where the
// others hold the pad flag and the three- and four-key ratios.
bool _IsIndexOnlyRoot()
{
    if (!zCArchiveManager::IsRootDirectorySet())
        return false;
    const zCTString<char>& sRoot = zCArchiveManager::GetRootDirectory();
    return sRoot.FindFirstIndex(zCTStrLiteral<char>("Tilvo3Resources")) != zCt::uMax ||
           sRoot.FindFirstIndex(zCTStrLiteral<char>("Tilvo1Resources")) != zCt::uMax;
}
} // namespace

void zCUIGameInputDisplayDesc::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("InputDisplay"));
    a_rMetaClass.SetVersion(1, 7);
}

zCStatus zCUIGameInputDisplayDesc::Serialize(zISerializer& a_rSerializer)
{
    if (zC2dElementDesc::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zC2dElementDesc", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uVersion = bSaving ? 7 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    auto Gated = [bSaving, uVersion](zUInt32 a_uSince) { return bSaving || uVersion >= a_uSince; };
    auto Fail = [&a_rSerializer]() { return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF); };

    if (a_rSerializer.Serialize(m_sInputId, "").IsFailure())
        return Fail();
    if (Gated(2) && a_rSerializer.Serialize(m_fOneKeyRatio, "").IsFailure())
        return Fail();
    if (Gated(4) && a_rSerializer.Serialize(m_fTwoKeysRatio, "").IsFailure())
        return Fail();
    if (Gated(5) && a_rSerializer.Serialize(m_bForceDisplayKeyboard, "").IsFailure())
        return Fail();
    if (Gated(3) && a_rSerializer.SerializeValue(m_oColor, "").IsFailure())
        return Fail();
    if (Gated(1) && a_rSerializer.Serialize(m_sTextStyleName, "").IsFailure())
        return Fail();
    if (!bSaving && uVersion == 6)
    {
        // Two forms of version 6 exist, told apart by the resource root.
        if (_IsIndexOnlyRoot())
            return a_rSerializer.Serialize(m_iIndex, "").IsFailure() ? Fail() : zSuccess;
        if (a_rSerializer.Serialize(m_bForceDisplayGamepad, "").IsFailure() ||
            a_rSerializer.Serialize(m_fThreeKeysRatio, "").IsFailure() ||
            a_rSerializer.Serialize(m_fFourKeysRatio, "").IsFailure())
            return Fail();
        return zSuccess;
    }
    if (Gated(7) && (a_rSerializer.Serialize(m_iIndex, "").IsFailure() ||
                     a_rSerializer.Serialize(m_bForceDisplayGamepad, "").IsFailure() ||
                     a_rSerializer.Serialize(m_fThreeKeysRatio, "").IsFailure() ||
                     a_rSerializer.Serialize(m_fFourKeysRatio, "").IsFailure()))
        return Fail();
    return zSuccess;
}

void zCUIGameInputDisplayDesc::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (GetIdentifier().IsEmpty() && m_sInputId.IsNotEmpty())
        a_rsOut = m_sInputId;
    else
        zC2dElementDesc::GetDebugName(a_rsOut);
}

zCUIWindow& zCUIGameInputDisplayDesc::Create2dElement(zCUIWindow& a_rParent)
{
    zCUIGameInputDisplay* pDisplay = new zCUIGameInputDisplay;
    a_rParent.AddChild(*pDisplay);
    pDisplay->SetInputId(m_sInputId);
    pDisplay->SetIndex(m_iIndex);
    pDisplay->m_afKeyRatios[0] = m_fOneKeyRatio;
    pDisplay->m_afKeyRatios[1] = m_fTwoKeysRatio;
    pDisplay->m_afKeyRatios[2] = m_fThreeKeysRatio;
    pDisplay->m_afKeyRatios[3] = m_fFourKeysRatio;
    pDisplay->m_bForceDisplayKeyboard = m_bForceDisplayKeyboard;
    pDisplay->m_bForceDisplayGamepad = m_bForceDisplayGamepad;
    // Data can hold both flags; the pad wins, as when the flags are set one
    // after the other.
    if (m_bForceDisplayKeyboard && m_bForceDisplayGamepad)
    {
        zLOG_WARN("Input display {0} forces both the keyboard and the gamepad: the gamepad is shown",
                  GetIdentifier().IsNotEmpty() ? GetIdentifier() : m_sInputId);
        pDisplay->m_bForceDisplayKeyboard = false;
    }
    pDisplay->m_oIconColor = m_oColor;
    return *pDisplay;
}

void zCUIGameInputDisplayDesc::UpdateWindowsRect(const zCIntRect& a_rScreenRect)
{
    zC2dElementDesc::UpdateWindowsRect(a_rScreenRect);
    zASSERT(IsBuilt());
}

void zCUIGameInputDisplayDesc::SetForceDisplayKeyboard(bool a_bVal)
{
    m_bForceDisplayKeyboard = a_bVal;
    if (a_bVal)
        m_bForceDisplayGamepad = false;
}

void zCUIGameInputDisplayDesc::SetForceDisplayGamepad(bool a_bVal)
{
    m_bForceDisplayGamepad = a_bVal;
    if (a_bVal)
        m_bForceDisplayKeyboard = false;
}
