#include "Engine/zC2dWindowDescWindow.h"

#include "Engine/zC2dWindowDescGo.h"
#include "Engine/zCGameStream.h"
#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLocal.h"

namespace
{
const zCTStrLiteral<char> c_sMenuKind("MNU");
} // namespace

zC2dWindowDescWindow::zC2dWindowDescWindow()
{
    // Mouse input goes to the screen's windows, not to this container.
    SetFlag(eFlag_ReceiveMouseEvents, false);
    SetFlag(eFlag_ClipChildren, false);
    SetFlag(eFlag_FocusOnClick, false);
}

zC2dWindowDescWindow::~zC2dWindowDescWindow()
{
    _TearDown();
}

zCStatus zC2dWindowDescWindow::Load(zCGameStream& a_rStream, const zCTStr<char>& a_sName)
{
    zASSERT(m_pGo == nullptr);
    if (m_pGo != nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "UIDesc Not Found");
    // What an earlier load without a screen left goes first.
    m_oLevel.Clear();
    if (m_oLevel.LoadFromGameStream(a_rStream, nullptr, nullptr).IsFailure())
        return _zAddErrorLine(zCODE_REF, "UIDesc Not Found");
    m_pGo = zC2dWindowDescGo::FindInLevel(m_oLevel, a_sName);
    if (m_pGo == nullptr)
        return _zStartError(zCODE_REF, "Could not find zC2dWindowDescGo in level");
    return zSuccess;
}

zCStatus zC2dWindowDescWindow::Load(const zCTResourcePtr<zCGameStream>& a_rpStream, const zCTStr<char>& a_sName)
{
    if (a_rpStream.Get() == nullptr)
        return _zStartError(zCODE_REF, "UIDesc Not Found");
    return Load(*a_rpStream.Get(), a_sName);
}

bool zC2dWindowDescWindow::_BuildAfterLoad(zCStatus a_oStatus)
{
    if (a_oStatus.IsFailure())
    {
        _zAddErrorLine(zCODE_REF, "Error loading UI desc");
        _zStopError();
        return false;
    }
    Build();
    return true;
}

bool zC2dWindowDescWindow::LoadAndBuildFromLevel(zCGameStream& a_rStream, const zCTStr<char>& a_sName)
{
    zASSERT(m_pGo == nullptr);
    return _BuildAfterLoad(Load(a_rStream, a_sName));
}

bool zC2dWindowDescWindow::LoadAndBuildFromLevel(const zCTResourcePtr<zCGameStream>& a_rpStream,
                                                 const zCTStr<char>& a_sName)
{
    zASSERT(m_pGo == nullptr);
    return _BuildAfterLoad(Load(a_rpStream, a_sName));
}

void zC2dWindowDescWindow::Build()
{
    zASSERT(m_pGo != nullptr);
    zASSERT(m_bBuilt == false);
    if (m_pGo == nullptr || m_bBuilt) [[unlikely]]
        return;
    // The object itself never enters a scene: only its tree is registered.
    m_pGo->GetRootElement().OnGameRegister();
    m_pGo->BuildWindow(*this);
    if (zLocal::HasKind(c_sMenuKind))
        zLocal::AddKindListener(c_sMenuKind,
                                zLocal::zCListener::FromMethod<&zC2dWindowDescWindow::_OnLanguageChanged>(*this));
    m_bBuilt = true;
}

zC2dElementDesc& zC2dWindowDescWindow::GetRootElement()
{
    return m_pGo->GetRootElement();
}

const zC2dElementDesc& zC2dWindowDescWindow::GetRootElement() const
{
    return m_pGo->GetRootElement();
}

void zC2dWindowDescWindow::SetCall(const zC2dElementDesc::zTCall& a_rCall, const zCTStr<char>& a_sElementName,
                                   bool a_bRecursive)
{
    if (m_pGo != nullptr)
        m_pGo->GetRootElement().SetCall(a_rCall, a_sElementName, a_bRecursive);
}

void zC2dWindowDescWindow::OnDestroying()
{
    zCUILayoutWindow::OnDestroying();
    _TearDown();
}

void zC2dWindowDescWindow::OnResize(const zSUIRect& a_rPrevRect)
{
    zCUILayoutWindow::OnResize(a_rPrevRect);
    if (m_pGo != nullptr && m_pGo->GetRootElement().IsBuilt())
        m_pGo->ReplaceWindows();
}

void zC2dWindowDescWindow::_TearDown()
{
    if (m_bBuilt && zLocal::HasKind(c_sMenuKind))
        zLocal::RemoveKindListener(c_sMenuKind,
                                   zLocal::zCListener::FromMethod<&zC2dWindowDescWindow::_OnLanguageChanged>(*this));
    m_bBuilt = false;
    if (m_pGo == nullptr)
        return;
    zC2dElementDesc& rRoot = m_pGo->GetRootElement();
    m_pGo->DestroyWindows();
    if (rRoot.IsGameRegistered())
        rRoot.OnGameUnregister();
    m_pGo = nullptr;
}

void zC2dWindowDescWindow::_OnLanguageChanged(const zCTStr<char>& /*a_sKind*/, zSLanguage::EType /*a_eOld*/,
                                              zSLanguage::EType /*a_eNew*/)
{
    if (m_pGo != nullptr && m_pGo->GetRootElement().IsBuilt())
        m_pGo->ReplaceWindows();
}
