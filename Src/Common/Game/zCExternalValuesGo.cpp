#include "Game/zCExternalValuesGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCExternalValuesGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("External values"));
    a_rMetaClass.SetVersion(1, 1);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 140872334, "GetTargetPtr/_Ui_SetTargetPtr", "_Ui_SetTargetPtr",
                        &zCExternalValuesGo::GetTargetPtr, &zCExternalValuesGo::_Ui_SetTargetPtr);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 140872335, "GetTargetClassName", nullptr,
                        &zCExternalValuesGo::GetTargetClassName, nullptr);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 140872336, "GetTargetClassLabel", nullptr,
                        &zCExternalValuesGo::GetTargetClassLabel, nullptr);
    zMETA_ATTRIBUTE(140872337, m_oValueSet);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 140872339, "_Ui_GetParents/_Ui_SetParents", "_Ui_SetParents",
                        &zCExternalValuesGo::_Ui_GetParents, &zCExternalValuesGo::_Ui_SetParents);
}

zCExternalValuesGo::zCExternalValuesGo()
{
    m_pTarget.Initialize(*this, zSGoPtrContext::_Count);
}

zCExternalValuesGo::~zCExternalValuesGo()
{
    m_oValueSet.ClearParents();
    m_oValueSet.Clear();
}

void zCExternalValuesGo::_Ui_SetTargetPtr(const zCTGoPtr<zCGameObject>& a_rTarget)
{
    m_pTarget = a_rTarget;
    if (const zCGameObject* pTarget = m_pTarget.GetResolved())
        m_oValueSet.SetTargetMetaClassId(pTarget->GetMetaClass().GetId());
}

const zIMetaClass& zCExternalValuesGo::_GetTargetClass() const
{
    if (const zCGameObject* pTarget = m_pTarget.GetResolved())
        return pTarget->GetMetaClass();
    return zGetMetaClass<zCNullClass>();
}

zCTString<char> zCExternalValuesGo::GetTargetClassName() const
{
    return zCTString<char>(_GetTargetClass().GetName());
}

zCTString<char> zCExternalValuesGo::GetTargetClassLabel() const
{
    return zCTString<char>(_GetTargetClass().GetLabel());
}

void zCExternalValuesGo::_Ui_SetParents(zTParents a_vpParents)
{
    zASSERT(IsGameRegistered());
    m_vpParents = a_vpParents;
    for (zUInt uIndex = 0; uIndex < m_vpParents.GetLength();)
    {
        bool bRepeated = false;
        for (zUInt uEarlier = 0; uEarlier < uIndex && !bRepeated; ++uEarlier)
            bRepeated = m_vpParents[uEarlier].GetTargetName() == m_vpParents[uIndex].GetTargetName();
        if (bRepeated)
            m_vpParents.RemoveAt(uIndex);
        else
            ++uIndex;
    }
    for (zUInt uIndex = 0; uIndex < m_vpParents.GetLength(); ++uIndex)
    {
        m_vpParents[uIndex].Unresolve();
        m_vpParents[uIndex].SetOwner(this);
    }
    _RebuildParents();
}

void zCExternalValuesGo::_RebuildParents()
{
    m_oValueSet.ClearParents();
    if (m_oValueSet.GetTargetMetaClassId() == 0)
        return;
    const zIMetaClass* pTargetClass =
        zCMetaClassLister::GrabInstance().TryFindMetaClass(m_oValueSet.GetTargetMetaClassId());
    if (pTargetClass == nullptr)
        return;
    for (zUInt uIndex = 0; uIndex < m_vpParents.GetLength(); ++uIndex)
    {
        zCExternalValuesGo* pParent = m_vpParents[uIndex].Resolve();
        if (pParent == nullptr)
            continue;
        zCExternalValueSet& rParentSet = pParent->m_oValueSet;
        if (rParentSet.CanApplyToMetaClass(*pTargetClass) && &rParentSet != &m_oValueSet &&
            !m_oValueSet.HasAncestor(rParentSet) && !rParentSet.HasAncestor(m_oValueSet))
            m_oValueSet.AddParent(rParentSet);
    }
}
