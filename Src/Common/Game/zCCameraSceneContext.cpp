#include "Game/zCCameraSceneContext.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializable.h"

namespace
{
// What the tools read of the context: the names of its current camera and
// staging, never written.
class zCCameraSceneContextDebugObject : public zISerializable
{
    zMETA_CLASS(zCCameraSceneContextDebugObject, zISerializable, 134829093) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCCameraSceneContextDebugObject() = default;
    explicit zCCameraSceneContextDebugObject(zCCameraSceneContext* a_pContext) : m_pContext(a_pContext) {}

    zCTString<char> Ui_GetCamera() const
    {
        zICameraInterfaceGo* pCamera = m_pContext != nullptr ? m_pContext->GetCurrentCamera() : nullptr;
        return pCamera != nullptr ? zCTString<char>(pCamera->GetName()) : zCTString<char>("<no camera>");
    }
    zCTString<char> Ui_GetStaging() const
    {
        zCCameraStagingGO* pStaging = m_pContext != nullptr ? m_pContext->GetCurrentStaging() : nullptr;
        return pStaging != nullptr ? zCTString<char>(pStaging->GetName()) : zCTString<char>("<no staging>");
    }

    zCCameraSceneContext* m_pContext = nullptr;
};

void zCCameraSceneContextDebugObject::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 239197781, "Ui_GetCamera", nullptr,
                        &zCCameraSceneContextDebugObject::Ui_GetCamera, nullptr)
        .SetLabel(zCTStrLiteral<char>("Current camera"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 134830118, "Ui_GetStaging", nullptr,
                        &zCCameraSceneContextDebugObject::Ui_GetStaging, nullptr)
        .SetLabel(zCTStrLiteral<char>("Current staging"));
}
} // namespace

void zCCameraSceneContext::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Camera scene context"));
}

zCCameraSceneContext::~zCCameraSceneContext()
{
    delete m_pDebugObject;
}

void zCCameraSceneContext::AddToScene(zIGameScene& a_rScene)
{
    zIGameSceneContext::AddToScene(a_rScene);
    zASSERT(m_pDebugObject == 0);
    delete m_pDebugObject;
    m_pDebugObject = new zCCameraSceneContextDebugObject(this);
}

void zCCameraSceneContext::RemoveFromScene(zIGameScene& a_rScene)
{
    if (m_pDebugObject != nullptr)
    {
        zASSERT(static_cast<zCCameraSceneContextDebugObject*>(m_pDebugObject)->m_pContext == this);
        delete m_pDebugObject;
        m_pDebugObject = nullptr;
    }
    zIGameSceneContext::RemoveFromScene(a_rScene);
}

void zCCameraSceneContext::NofyStagingAdded(zCCameraStagingGO& a_rStaging)
{
    if (m_pCurrentStaging == nullptr || m_pCurrentStaging->m_iPriority < a_rStaging.m_iPriority)
        m_pCurrentStaging = &a_rStaging;
    m_lActiveStagings.InsertFirst(a_rStaging);
}

void zCCameraSceneContext::NofyStagingRemoved(zCCameraStagingGO& a_rStaging)
{
    m_lActiveStagings.Remove(a_rStaging);
    if (m_pCurrentStaging != &a_rStaging)
        return;
    // From the head, the most recent first: a later staging takes over only with
    // a strictly higher priority.
    zCCameraStagingGO* pCandidate = m_lActiveStagings.IsEmpty() ? nullptr : m_lActiveStagings.Begin();
    if (pCandidate != nullptr)
        for (zCCameraStagingGO* pStaging = m_lActiveStagings.Next(pCandidate); pStaging != m_lActiveStagings.End();
             pStaging = m_lActiveStagings.Next(pStaging))
            if (pCandidate->m_iPriority < pStaging->m_iPriority)
                pCandidate = pStaging;
    m_pCurrentStaging = pCandidate;
}

void zCCameraSceneContext::NotifyCameraRemoved(zICameraInterfaceGo& a_rCamera)
{
    if (m_pCurrentCamera == &a_rCamera)
        m_pCurrentCamera = nullptr;
}
