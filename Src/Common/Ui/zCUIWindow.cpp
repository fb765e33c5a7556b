#include "Ui/zCUIWindow.h"

#include "Kernel/zAssert.h"
#include "Ui/zCUIPicture.h"
#include "Ui/zCUIWindowMgr.h"

zCUIWindow::~zCUIWindow()
{
    zASSERT(m_bDestroying == false);
    zASSERT(m_bDestroyed == true);
}

void zCUIWindow::Destroy()
{
    m_bDestroying = true;
    if (m_ppDestroyWatch != nullptr && *m_ppDestroyWatch == this)
        *m_ppDestroyWatch = nullptr;
    m_ppDestroyWatch = nullptr;
    OnDestroying();
    if (zCUIWindowMgr::HasSingle())
        zCUIWindowMgr::GetSingle()._RemoveFadingWindow(*this);
    // A dead window keeps no focus.
    if (zCUIWindowMgr::HasSingle() && zCUIWindowMgr::GetSingle().GetFocusWindow() == this)
        zCUIWindowMgr::GetSingle().SetFocusWindow(nullptr);
    DestroyChildren();
    if (m_pParent != nullptr)
        m_pParent->RemoveChild(*this);
    m_bDestroying = false;
    m_bDestroyed = true;
}

void zCUIWindow::DestroyAndDelete(zCUIWindow* a_pWindow)
{
    if (a_pWindow == nullptr)
        return;
    a_pWindow->Destroy();
    delete a_pWindow;
}

void zCUIWindow::AddChild(zCUIWindow& a_rWindow)
{
    zASSERT(&a_rWindow != this);
    zASSERT((a_rWindow.IsInList() == false) || (m_lChildren.Contains(a_rWindow) == false));
    zASSERT(a_rWindow.GetParent() == NULL);
    zASSERT(m_bDestroyed == false);
    if (&a_rWindow == this || a_rWindow.IsInList() || a_rWindow.m_pParent != nullptr || m_bDestroyed) [[unlikely]]
        return;
    // Attachment is set after adding.
    a_rWindow.m_eAttach = 0;
    m_lChildren.InsertLast(a_rWindow);
    a_rWindow.m_pParent = this;
    a_rWindow.OnParentChanged();
}

void zCUIWindow::RemoveChild(zCUIWindow& a_rWindow)
{
    zASSERT(m_bDestroyed == false);
    if (m_bDestroyed || a_rWindow.m_pParent != this) [[unlikely]]
        return;
    m_lChildren.Remove(a_rWindow);
    a_rWindow.m_pParent = nullptr;
    a_rWindow.OnParentChanged();
}

void zCUIWindow::DestroyChildren()
{
    while (m_lChildren.IsNotEmpty())
    {
        // Unlinked first, so that its teardown does not come back here.
        zCUIWindow& rChild = m_lChildren.RemoveFirst();
        rChild.m_pParent = nullptr;
        DestroyAndDelete(&rChild);
    }
}

void zCUIWindow::SetSize(const zCInt2& a_ri2Size)
{
    if (a_ri2Size.m_iX == m_i2Size.m_iX && a_ri2Size.m_iY == m_i2Size.m_iY)
        return;
    const zSUIRect oPrevRect = GetRect();
    m_i2Size = a_ri2Size;
    OnResize(oPrevRect);
}

void zCUIWindow::SetPrevPosition(const zCInt2& a_ri2Position)
{
    m_oPrevRect.m_iX = a_ri2Position.m_iX;
    m_oPrevRect.m_iY = a_ri2Position.m_iY;
}

void zCUIWindow::SetMargins(zInt32 a_iLeft, zInt32 a_iTop, zInt32 a_iRight, zInt32 a_iBottom)
{
    m_ai4Margin[0] = a_iLeft;
    m_ai4Margin[1] = a_iTop;
    m_ai4Margin[2] = a_iRight;
    m_ai4Margin[3] = a_iBottom;
}

zCInt2 zCUIWindow::GetClientSize() const
{
    return zCInt2(m_i2Size.m_iX - m_ai4Margin[0] - m_ai4Margin[2], m_i2Size.m_iY - m_ai4Margin[1] - m_ai4Margin[3]);
}

void zCUIWindow::SetVisible(bool a_bVisible, bool a_bFade)
{
    m_fFadeTarget = a_bVisible ? 1.0f : 0.0f;
    if (!a_bFade || m_fFadeDuration <= 0.0f)
    {
        m_fFadeLevel = m_fFadeTarget;
        SetFlag(eFlag_Visible, a_bVisible);
        return;
    }
    // A hidden window stays visible while it fades out.
    if (a_bVisible)
        SetFlag(eFlag_Visible, true);
    else if (!IsVisible())
        m_fFadeLevel = 0.0f;
    if (IsFading() && zCUIWindowMgr::HasSingle())
        zCUIWindowMgr::GetSingle()._AddFadingWindow(*this);
}

void zCUIWindow::UpdateFade(float a_fDeltaTime)
{
    if (m_fFadeLevel != m_fFadeTarget)
    {
        const float fStep = m_fFadeDuration > 0.0f ? a_fDeltaTime / m_fFadeDuration : 1.0f;
        if (m_fFadeTarget > m_fFadeLevel)
            m_fFadeLevel = m_fFadeLevel + fStep >= m_fFadeTarget ? m_fFadeTarget : m_fFadeLevel + fStep;
        else
            m_fFadeLevel = m_fFadeLevel - fStep <= m_fFadeTarget ? m_fFadeTarget : m_fFadeLevel - fStep;
        if (m_fFadeLevel == 0.0f && m_fFadeTarget == 0.0f)
            SetFlag(eFlag_Visible, false);
    }
}

namespace
{
bool _IdentifierMatches(const zCUIWindow& a_rWindow, const zCTStr<char>& a_sIdentifier)
{
    return a_rWindow.GetIdentifier() == a_sIdentifier;
}
} // namespace

zCUIWindow* zCUIWindow::_FindChildByIdentifier(const zCTStr<char>& a_sIdentifier) const
{
    for (zCUIWindow* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
        if (_IdentifierMatches(*pChild, a_sIdentifier))
            return pChild;
    return nullptr;
}

zCUIWindow* zCUIWindow::_FindChildByIdentifierRec(const zCTStr<char>& a_sIdentifier) const
{
    if (zCUIWindow* pFound = _FindChildByIdentifier(a_sIdentifier))
        return pFound;
    for (zCUIWindow* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
        if (zCUIWindow* pFound = pChild->_FindChildByIdentifierRec(a_sIdentifier))
            return pFound;
    return nullptr;
}

zCUIWindow* zCUIWindow::_FindChildByIdentifierAndType(const zCTStr<char>& a_sIdentifier,
                                                      const zIMetaClass& a_rMetaClass) const
{
    for (zCUIWindow* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
        if (_IdentifierMatches(*pChild, a_sIdentifier) && pChild->GetMetaClass().IsKindOf(a_rMetaClass))
            return pChild;
    return nullptr;
}

namespace
{
// Depth-first pre-order: each child, then its subtree, before the next child.
template <class t_Match>
zCUIWindow* _FindChildPreOrder(const zCTNodeList<zCUIWindow, 0>& a_rlChildren, const t_Match& a_rMatch)
{
    for (zCUIWindow* pChild = a_rlChildren.Begin(); pChild != a_rlChildren.End(); pChild = a_rlChildren.Next(pChild))
    {
        if (a_rMatch(*pChild))
            return pChild;
        if (zCUIWindow* pFound = _FindChildPreOrder(pChild->GetChildren(), a_rMatch))
            return pFound;
    }
    return nullptr;
}
} // namespace

zCUIWindow* zCUIWindow::_FindChildByIdentifierAndTypeRec(const zCTStr<char>& a_sIdentifier,
                                                         const zIMetaClass& a_rMetaClass) const
{
    return _FindChildPreOrder(
        m_lChildren, [&](const zCUIWindow& a_rChild)
        { return _IdentifierMatches(a_rChild, a_sIdentifier) && a_rChild.GetMetaClass().IsKindOf(a_rMetaClass); });
}

zCUIWindow* zCUIWindow::_FindChildByTypeRec(const zIMetaClass& a_rMetaClass) const
{
    return _FindChildPreOrder(m_lChildren, [&](const zCUIWindow& a_rChild)
                              { return a_rChild.GetMetaClass().IsKindOf(a_rMetaClass); });
}

zCUIPicture& zCUIWindow::AddPictureChild(const zCTResourcePtr<zCTexture>& a_pTexture)
{
    zCUIPicture* pPicture = new zCUIPicture;
    AddChild(*pPicture);
    pPicture->SetTexture(a_pTexture);
    const zCTexture* pTexture = a_pTexture.Get();
    if (pTexture != nullptr && pTexture->IsInstalled())
        pPicture->SetSize(zCInt2(zInt32(pTexture->m_uWidth), zInt32(pTexture->m_uHeight)));
    return *pPicture;
}

void zCUIWindow::CenterInParent()
{
    zASSERT(m_pParent != nullptr);
    if (m_pParent == nullptr) [[unlikely]]
        return;
    const zCInt2 i2Client = m_pParent->GetClientSize();
    m_i2Position = zCInt2((i2Client.m_iX - m_i2Size.m_iX) / 2, (i2Client.m_iY - m_i2Size.m_iY) / 2);
}

void zCUIWindow::FitToParentWithRatio(float a_fRatio)
{
    zASSERT_OP_AS(a_fRatio, >, 1e-7f, "a_fRatio", "zCt::fInvEpsilon");
    zASSERT(m_pParent != nullptr);
    if (!(a_fRatio > 1e-7f) || m_pParent == nullptr) [[unlikely]]
        return;
    const zCInt2 i2Client = m_pParent->GetClientSize();
    const float fClientWidth = float(i2Client.m_iX);
    const float fClientHeight = float(i2Client.m_iY);
    if (a_fRatio > fClientWidth / fClientHeight)
        SetSize(zCInt2(i2Client.m_iX, zInt32(fClientWidth / a_fRatio)));
    else
        SetSize(zCInt2(zInt32(fClientHeight * a_fRatio), i2Client.m_iY));
    CenterInParent();
}
