#include "Basis/zIGameSceneContext.h"

void zIGameSceneContext::StaticConstructor(zCMetaClass&)
{
}

zIGameSceneContext::~zIGameSceneContext() = default;

void zIGameSceneContext::AddToScene(zIGameScene& a_rScene)
{
    zASSERT(m_pScene == 0);
    if (m_pScene != nullptr) [[unlikely]]
        return;
    m_pScene = &a_rScene;
}

void zIGameSceneContext::RemoveFromScene(zIGameScene& a_rScene)
{
    zASSERT(m_pScene == &a_rScene);
    if (m_pScene != &a_rScene) [[unlikely]]
        return;
    m_pScene = nullptr;
}
