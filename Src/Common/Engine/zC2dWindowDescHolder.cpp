#include "Engine/zC2dWindowDescHolder.h"

#include "Engine/zC2dWindowDescGo.h"
#include "Engine/zCGameScene.h"
#include "Engine/zCGameStreamer.h"
#include "Engine/zCStreamedGameLevel.h"
#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Resource/zCResourceRef.h"
#include "Ui/zC2dElementDesc.h"
#include "Ui/zCUIWindow.h"
#include "Ui/zCUIWindowMgr.h"

#include <algorithm>
#include <string>

namespace
{
// The record of a failed asserting search: the identifier, the class when one
// was asked for, and the level the screen came from.
void _FailSearch(const char* a_szMessage, const zCTStr<char>& a_sIdentifier, const zIMetaClass* a_pMetaClass,
                 const zCTStr<char>& a_sLevelName, const zCCodeRef& a_rCodeRef)
{
    const zCTString<char> sIdentifier(a_sIdentifier);
    const zCTString<char> sMetaClass(a_pMetaClass != nullptr ? a_pMetaClass->GetName() : zCTStr<char>());
    const zCTString<char> sLevel(a_sLevelName);
    zAssertion::zSOperand aOperands[4] = {_zASSERT_OPERAND("a_sIdentifier", sIdentifier)};
    zUInt uCount = 1;
    if (a_pMetaClass != nullptr)
        aOperands[uCount++] = _zASSERT_OPERAND("a_rMetaClass", sMetaClass);
    aOperands[uCount++] = _zASSERT_OPERAND("m_pStreamedLevel->m_rrRequired.GetStreamId()", sLevel);
    aOperands[uCount++] = _zASSERT_OPERAND("_GetLevelName()", sLevel);
    zAssertion::_FailWithOperands("pChild != 0", a_szMessage, a_rCodeRef, aOperands, uCount);
}

// What an asserting search hands back when the handler lets it continue: a window
// nobody shows, never a null reference.
zCUIWindow& _GetFallbackWindow()
{
    static zCUIWindow* const s_pWindow = new zCUIWindow;
    return *s_pWindow;
}
} // namespace

bool zC2dWindowDescHolder::CreateGameUiFromLevel(zCGameScene& a_rScene, const zCResourceRef& a_rrLevel,
                                                 zCUIWindow& a_rParent, const zCIntRect& a_rRect)
{
    zASSERT(a_rrLevel.IsRefEmpty() == false);
    zASSERT(m_pGameScene == nullptr);
    zASSERT(m_pStreamedLevel == nullptr);
    if (a_rrLevel.IsRefEmpty() || m_pGameScene != nullptr || m_pStreamedLevel != nullptr) [[unlikely]]
        return false;
    zCStreamedGameLevel* pLevel = nullptr;
    if (a_rScene.GetStreamer().AddManualLevelIfNotExist(a_rrLevel, pLevel).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error loading level {0}", a_rrLevel));
        _zStopError();
        return false;
    }
    if (pLevel == nullptr)
        return false;
    m_pStreamedLevel = pLevel;
    if (zC2dWindowDescGo* pGo = zC2dWindowDescGo::FindInLevel(pLevel->m_oLevel, zCTStr<char>()))
    {
        InitFromRootDesc(a_rScene, pGo->GetRootElement(), a_rParent, a_rRect);
        return true;
    }
    zLOG_WARN("No 2dWindowDescGo found in {} : unload it",
              zCTString<char>("{}\\{}", a_rrLevel.GetArchiveId(), a_rrLevel.GetStreamId()));
    _ReleaseLevel();
    return false;
}

void zC2dWindowDescHolder::InitFromRootDesc(zCGameScene& a_rScene, zC2dElementDesc& a_rRootDesc, zCUIWindow& a_rParent,
                                            const zCIntRect& a_rRect)
{
    zASSERT(IsCreated() == false);
    if (IsCreated()) [[unlikely]]
        return;
    m_pRootDesc = &a_rRootDesc;
    zCUIWindow* pRoot = a_rRootDesc.RebuildWindows(a_rParent, a_rRect);
    if (pRoot != nullptr)
        InitFromRootWindow(a_rScene, *pRoot);
}

void zC2dWindowDescHolder::InitFromRootWindow(zCGameScene& a_rScene, zCUIWindow& a_rRootWindow)
{
    zASSERT(m_pGameScene == nullptr);
    if (m_pGameScene != nullptr) [[unlikely]]
        return;
    m_pRootWindow = &a_rRootWindow;
    m_pGameScene = &a_rScene;
    GameUiCreated(a_rRootWindow);
}

void zC2dWindowDescHolder::DestroyGameUi()
{
    zASSERT(IsCreated());
    if (!IsCreated()) [[unlikely]]
        return;
    if (m_pRootWindow != nullptr)
    {
        GameUiDestroying();
        zCUIWindow::DestroyAndDelete(m_pRootWindow);
        m_pRootWindow = nullptr;
    }
    m_pRootDesc = nullptr;
    _ReleaseLevel();
    m_pGameScene = nullptr;
}

void zC2dWindowDescHolder::_ReleaseLevel()
{
    zCStreamedGameLevel* pLevel = m_pStreamedLevel;
    m_pStreamedLevel = nullptr;
    if (pLevel == nullptr)
        return;
    zCGameScene* pScene = m_pGameScene;
    if (pScene == nullptr)
        pScene = pLevel->m_oLevel.GetRegisteredScene();
    if (pScene != nullptr)
        pScene->GetStreamer().RemoveManualLevel(*pLevel);
}

zCUIWindow* zC2dWindowDescHolder::FindChildWindowByIdentifierRec(const zCTStr<char>& a_sIdentifier) const
{
    zASSERT(IsCreated());
    return m_pRootWindow != nullptr ? m_pRootWindow->_FindChildByIdentifierRec(a_sIdentifier) : nullptr;
}

zCUIWindow* zC2dWindowDescHolder::FindChildWindowByIdentifierAndTypeRec(const zCTStr<char>& a_sIdentifier,
                                                                        const zIMetaClass& a_rMetaClass) const
{
    zASSERT(IsCreated());
    return m_pRootWindow != nullptr ? m_pRootWindow->_FindChildByIdentifierAndTypeRec(a_sIdentifier, a_rMetaClass)
                                    : nullptr;
}

zCUIWindow* zC2dWindowDescHolder::FindChildWindowByTypeRec(const zIMetaClass& a_rMetaClass) const
{
    zASSERT(IsCreated());
    return m_pRootWindow != nullptr ? m_pRootWindow->_FindChildByTypeRec(a_rMetaClass) : nullptr;
}

zCUIWindow& zC2dWindowDescHolder::GetChildWindowByIdentifierRec(const zCTStr<char>& a_sIdentifier) const
{
    zCUIWindow* pChild = FindChildWindowByIdentifierRec(a_sIdentifier);
    if (pChild == nullptr) [[unlikely]]
    {
        _FailSearch("Could not find child window with given identifier", a_sIdentifier, nullptr, _GetLevelName(),
                    zCODE_REF);
        return _GetFallbackWindow();
    }
    return *pChild;
}

zCUIWindow& zC2dWindowDescHolder::GetChildWindowByIdentifierAndTypeRec(const zCTStr<char>& a_sIdentifier,
                                                                       const zIMetaClass& a_rMetaClass) const
{
    zCUIWindow* pChild = FindChildWindowByIdentifierAndTypeRec(a_sIdentifier, a_rMetaClass);
    if (pChild == nullptr) [[unlikely]]
    {
        _FailSearch("Could not find child window with given identifier and type", a_sIdentifier, &a_rMetaClass,
                    _GetLevelName(), zCODE_REF);
        return _GetFallbackWindow();
    }
    return *pChild;
}

zCTStr<char> zC2dWindowDescHolder::_GetLevelName() const
{
    if (m_pStreamedLevel == nullptr)
        return zCTStrLiteral<char>("<no level>");
    return m_pStreamedLevel->m_rrRequired.GetStreamId();
}

void zC2dWindowDescHolder::SetVisible(bool a_bVisible)
{
    if (m_pRootWindow != nullptr)
        m_pRootWindow->SetVisible(a_bVisible, true);
    GameUiVisibilityChanged();
}

void zC2dWindowDescHolder::SetVisibleImmediately(bool a_bVisible)
{
    if (m_pRootWindow != nullptr)
        m_pRootWindow->SetVisible(a_bVisible, false);
    GameUiVisibilityChanged();
}

void zC2dWindowDescHolder::UpdateWindowsRect(const zCIntRect& a_rRect)
{
    if (IsCreated() && m_pRootDesc != nullptr && m_pRootWindow != nullptr)
    {
        if (m_pRootDesc->AttachWindowsRec(*m_pRootWindow))
            m_pRootDesc->UpdateWindowsRectRec(a_rRect);
        m_pRootDesc->DetachWindowsRec();
    }
    GameUiRectUpdated();
}

void zC2dWindowDescHolder::MoveToFront()
{
    if (m_pRootWindow == nullptr)
        return;
    if (zCUIWindow* pParent = m_pRootWindow->GetParent())
    {
        pParent->RemoveChild(*m_pRootWindow);
        pParent->AddChild(*m_pRootWindow);
    }
}

bool zC2dWindowDescHolder::IsVisible() const
{
    return m_pRootWindow != nullptr && m_pRootWindow->IsVisible();
}

zCUIWindow* SetFocusToChild(zCUIWindow& a_rWindow, const zCTStr<char>& a_sIdentifier)
{
    zCUIWindow* pChild = a_rWindow._FindChildByIdentifierRec(a_sIdentifier);
    if (pChild != nullptr && zCUIWindowMgr::HasSingle())
        zCUIWindowMgr::GetSingle().SetFocusWindow(pChild);
    return pChild;
}

void SetLevelRefFromPath(const zCTStr<char>& a_sPath, zCResourceRef& a_rrLevel)
{
    a_rrLevel.Clear();
    if (a_sPath.IsEmpty())
        return;
    std::string sPath(a_sPath.GetBuffer(), a_sPath.GetLength());
    std::replace(sPath.begin(), sPath.end(), '/', '\\');
    const std::size_t stSeparator = sPath.find('\\');
    if (stSeparator == std::string::npos)
        return;
    a_rrLevel.Set(zCTString<char>(sPath.substr(0, stSeparator).c_str()),
                  zCTString<char>(sPath.substr(stSeparator + 1).c_str()));
}
