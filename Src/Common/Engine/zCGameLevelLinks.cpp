#include "Engine/zCGameLevelLinks.h"

#include "Engine/zCGameLevelDatabase.h"
#include "Resource/zCArchiveEntry.h"
#include "Ui/zCUIDesktop.h"
#include "Ui/zCUIEvent.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Resource/zCResourceUniqueId.h"
#include "Serialization/zSTSerialize.h"

#include <algorithm>

void zCGameLevelLinks::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game level links"));
    a_rMetaClass.SetVersion(1, 3);
}

namespace
{
zCStatus _ReadOldLinks(zISerializer& a_rSerializer, zCGameLevelLinkVector& a_rvOut)
{
    zCTVector<zCResourceUniqueId> vIds;
    if (a_rSerializer.SerializeValue(vIds, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    for (zUInt uIndex = 0; uIndex < vIds.GetLength(); ++uIndex)
    {
        zCGameLevelLink& rLink = a_rvOut.AddLast(zCGameLevelLink());
        rLink.m_oRef = vIds[uIndex].m_oRef;
    }
    return zSuccess;
}
} // namespace

zCStatus zCGameLevelLinks::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uVersion = bSaving ? 3 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (!bSaving && uVersion <= 2)
    {
        m_vSiblings.Clear();
        m_vDependencies.Clear();
        if (_ReadOldLinks(a_rSerializer, m_vSiblings).IsFailure() ||
            _ReadOldLinks(a_rSerializer, m_vDependencies).IsFailure())
            return zFailure;
        if (uVersion <= 1)
        {
            zCTVector<zCResourceUniqueId> vDropped;
            if (a_rSerializer.SerializeValue(vDropped, "").IsFailure())
                return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        }
    }
    else
    {
        if (a_rSerializer.SerializeValue(m_vSiblings, "").IsFailure() ||
            a_rSerializer.SerializeValue(m_vDependencies, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    SortLinks(m_vSiblings);
    SortLinks(m_vDependencies);
    return zSuccess;
}

void zCGameLevelLinks::Clear()
{
    m_vSiblings.Clear();
    m_vDependencies.Clear();
}

void zCGameLevelLinks::SortLinks(zCGameLevelLinkVector& a_rvLinks)
{
    if (a_rvLinks.GetLength() > 1)
        std::stable_sort(a_rvLinks.GetBuffer(), a_rvLinks.GetBuffer() + a_rvLinks.GetLength(), &zIsLevelLinkLess);
}

void zCGameLevelLinks::Ui_OnAddMenuOpen(zCGameLevelLinkVector& a_rvEdited)
{
    zCUIMenu* pMenu = new zCUIMenu();
    if (m_pLevelDb != nullptr)
    {
        const zCTVector<zCGameLevelDatabase::zSEntry>& rvEntries = m_pLevelDb->GetEntries();
        for (zUInt uIndex = 0; uIndex < rvEntries.GetLength(); ++uIndex)
        {
            const zCGameLevelDatabase::zSEntry& rEntry = rvEntries[uIndex];
            if (zContainsLevelLink(a_rvEdited, rEntry.m_oLink.m_oRef))
                continue;
            pMenu->AddItem(zCTString<char>(rEntry.m_oLink.m_oRef.GetArchiveId(), zCTStrLiteral<char>("/"),
                                           rEntry.m_pArchiveEntry->GetStreamId()),
                           rEntry.m_pArchiveEntry);
        }
    }
    SortLinks(a_rvEdited);
    pMenu->GetClosedSignal().Add(zCTCall1<zCUIEvent&, void>::FromMethod<&zCGameLevelLinks::Ui_OnAddMenuClosed>(*this));
    pMenu->SetTargetList(&a_rvEdited);
    zCUIDesktop::GetSingle().OpenMenu(*pMenu);
}

void zCGameLevelLinks::Ui_OnAddMenuClosed(zCUIEvent& a_rEvent)
{
    zASSERT_OP_AS(m_pLevelDb, !=, nullptr, "m_pLevelDb", "0");
    const zCUIMenuItem* pItem = a_rEvent.GetMenu().GetChosenItem();
    if (m_pLevelDb == nullptr || pItem == nullptr)
        return;
    const zCGameLevelDatabase::zSEntry* pEntry = m_pLevelDb->FindEntryByArchiveEntry(pItem->m_pUserData);
    zCGameLevelLinkVector* pvTarget = static_cast<zCGameLevelLinkVector*>(a_rEvent.GetMenu().GetTargetList());
    if (pEntry == nullptr || pvTarget == nullptr)
        return;
    pvTarget->AddLast(pEntry->m_oLink);
    zCUIDesktop::GetSingle().RefreshPropertyView();
}
