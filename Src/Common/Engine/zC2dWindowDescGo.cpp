#include "Engine/zC2dWindowDescGo.h"

#include "Engine/zCGameLevel.h"
#include "Engine/zCGameScene.h"
#include "Kernel/zAssert.h"
#include "Kernel/zUnits.h"
#include "Reflection/zMetaConstraints.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"
#include "Ui/zCUIWindow.h"
#include "Ui/zCUIWindowMgr.h"

void zC2dWindowDescGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Window desc"));
    a_rMetaClass.SetVersion(1, 5);
    zMETA_ATTRIBUTE(126439965, m_bAutoBuild).SetLabel(zCTStrLiteral<char>("Auto build"));
    zMETA_ATTRIBUTE(126439964, m_oRootElement);
    zIMetaAttribute& rShowHideTime = zMETA_ATTRIBUTE(126453847, m_fShowHideTime);
    rShowHideTime.SetUnit(g_oUnitSecond);
    rShowHideTime.AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f));
    rShowHideTime.SetLabel(zCTStrLiteral<char>("Show/hide duration"));
    a_rMetaClass.SetFlag(4, true);
    zMETA_METHOD(15157830, Sc_Show);
    zMETA_METHOD(15157831, Sc_HideRightNow);
    zMETA_METHOD(15157832, Sc_ShowElement, "ElementName");
    zMETA_METHOD(15157833, Sc_HideElement, "ElementName");
    zMETA_METHOD(15157834, Sc_SetElementText, "ElementName", "Title");
    zMETA_METHOD(206831028, Sc_Hide);
}

zC2dWindowDescGo::zC2dWindowDescGo() = default;

zC2dWindowDescGo::~zC2dWindowDescGo()
{
    // An object deleted with its screen still up takes the screen along.
    DestroyWindows();
    if (m_oRootElement.IsGameRegistered())
        m_oRootElement.OnGameUnregister();
}

zCStatus zC2dWindowDescGo::Serialize(zISerializer& a_rSerializer)
{
    if (zIImmaterialGo::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIImmaterialGo", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uVersion = bSaving ? 5 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if ((bSaving || uVersion >= 5) && a_rSerializer.Serialize(m_bAutoBuild, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if ((bSaving || uVersion >= 3) && a_rSerializer.Serialize(m_oEditionParam, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.Serialize(m_oRootElement, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if ((bSaving || uVersion >= 2) && a_rSerializer.Serialize(m_fShowHideTime, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zC2dWindowDescGo::OnGameRegister()
{
    zIImmaterialGo::OnGameRegister();
    // Pointers inside the descriptions resolve in this object's context.
    m_oRootElement.SetOwner(this);
    m_oRootElement.OnGameRegister();
    zASSERT(m_oRootElement.IsGameRegistered());
}

void zC2dWindowDescGo::OnGameUnregister()
{
    m_oRootElement.OnGameUnregister();
    zASSERT(m_oRootElement.IsGameRegistered() == false);
    zIImmaterialGo::OnGameUnregister();
    DestroyWindows();
}

void zC2dWindowDescGo::GameStart()
{
    zIImmaterialGo::GameStart();
    if (IsVisible() && m_bAutoBuild)
        BuildAndShow();
}

void zC2dWindowDescGo::GameStop()
{
    DestroyWindows();
    zIImmaterialGo::GameStop();
}

void zC2dWindowDescGo::SetVisible(bool a_bVal)
{
    zIImmaterialGo::SetVisible(a_bVal);
    m_oEditionParam.m_bActive = a_bVal;
    zCGameScene* pScene = GetScene();
    if (pScene == nullptr || !pScene->IsStarted())
        return;
    if (a_bVal && m_bAutoBuild)
        BuildAndShow();
    else
        DestroyWindows();
}

zCUIWindow& zC2dWindowDescGo::BuildWindow(zCUIWindow& a_rParent)
{
    zASSERT(m_oRootElement.IsBuilt() == false);
    if (!m_oRootElement.IsBuilt())
    {
        m_oRootElement.Build(a_rParent);
        m_oRootElement.UpdateWindowsRectRec(zC2dElementDesc::GetDesktopRect());
    }
    return *m_oRootElement.GetWindow();
}

void zC2dWindowDescGo::ReplaceWindows()
{
    zASSERT(m_oRootElement.IsBuilt());
    m_oRootElement._ReplaceAfterChange();
}

void zC2dWindowDescGo::SetCall(const zC2dElementDesc::zTCall& a_rCall, const zCTStr<char>& a_sElementName,
                               bool a_bRecursive)
{
    m_oRootElement.SetCall(a_rCall, a_sElementName, a_bRecursive);
}

void zC2dWindowDescGo::DestroyWindows()
{
    if (m_oRootElement.IsBuilt())
        m_oRootElement.DestroyWindowsRec(false);
}

void zC2dWindowDescGo::BuildAndShow()
{
    if (m_oRootElement.IsBuilt())
        return;
    zCUIWindow* pDesktop = zCUIWindowMgr::FindFirstRootWindow();
    if (pDesktop == nullptr)
        return;
    zCUIWindow& rRoot = BuildWindow(*pDesktop);
    rRoot.SetFadeDuration(m_fShowHideTime);
    if (m_fShowHideTime != 0.0f)
    {
        rRoot.SetVisible(false, false);
        rRoot.SetVisible(true, true);
    }
}

zC2dWindowDescGo* zC2dWindowDescGo::FindInLevel(const zCGameLevel& a_rLevel, const zCTStr<char>& a_sName)
{
    return a_rLevel.FindGameObject<zC2dWindowDescGo>(a_sName);
}

zC2dWindowDescGo* zC2dWindowDescGo::BuildFromLevel(const zCGameLevel& a_rLevel, zCUIWindow& a_rParent,
                                                   const zCTStr<char>& a_sName)
{
    zC2dWindowDescGo* pGo = FindInLevel(a_rLevel, a_sName);
    if (pGo == nullptr)
        return nullptr;
    pGo->m_oRootElement.OnGameRegister();
    pGo->BuildWindow(a_rParent);
    return pGo;
}

zCUIWindow* zC2dWindowDescGo::_FindElementWindow(const char* a_szElementName) const
{
    const zC2dElementDesc* pElement =
        m_oRootElement.FindChildRec(zCTStr<char>(a_szElementName != nullptr ? a_szElementName : ""));
    return pElement != nullptr ? pElement->GetWindow() : nullptr;
}

void zC2dWindowDescGo::Sc_Show()
{
    if (zCUIWindow* pRoot = m_oRootElement.GetWindow())
        pRoot->SetVisible(true, true);
    else
        BuildAndShow();
}

void zC2dWindowDescGo::Sc_HideRightNow()
{
    DestroyWindows();
}

void zC2dWindowDescGo::Sc_Hide()
{
    if (zCUIWindow* pRoot = m_oRootElement.GetWindow())
        pRoot->SetVisible(false, true);
}

void zC2dWindowDescGo::Sc_ShowElement(const char* a_szElementName)
{
    if (zCUIWindow* pWindow = _FindElementWindow(a_szElementName))
        pWindow->SetVisible(true, true);
}

void zC2dWindowDescGo::Sc_HideElement(const char* a_szElementName)
{
    if (zCUIWindow* pWindow = _FindElementWindow(a_szElementName))
        pWindow->SetVisible(false, true);
}

void zC2dWindowDescGo::Sc_SetElementText(const char* a_szElementName, const char* a_szTitle)
{
    if (zCUIWindow* pWindow = _FindElementWindow(a_szElementName))
        pWindow->SetTitle(zCTStr<char>(a_szTitle != nullptr ? a_szTitle : ""));
}
