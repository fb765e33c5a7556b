#include "Basis/zIGameScene.h"

void zIGameScene::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game scene"));
}

zIGameScene::zIGameScene()
{
    m_oMessagePool.Initialize(false);
}

zIGameScene::~zIGameScene()
{
    zASSERT_OP_AS(m_lContexts.GetLength(), ==, 0u, "m_lContexts.GetLength()", "0");
    // Left listed, the contexts would keep a dead scene and a dead list.
    while (m_lContexts.IsNotEmpty())
        zIGameScene::RemoveSceneContext(m_lContexts.GetFirstObject());
}

void zIGameScene::AddSceneContext(zIGameSceneContext& a_rContext)
{
    // A context listed elsewhere is reported by the list and left alone.
    const bool bFree = !a_rContext.IsInList();
    m_lContexts.InsertFirst(a_rContext);
    if (bFree)
        a_rContext.AddToScene(*this);
}

void zIGameScene::RemoveSceneContext(zIGameSceneContext& a_rContext)
{
    a_rContext.RemoveFromScene(*this);
    m_lContexts.Remove(a_rContext);
}

zIGameSceneContext* zIGameScene::FindSceneContext(const zITTester<zIGameSceneContext>& a_rTester) const
{
    for (zIGameSceneContext* pContext = m_lContexts.Begin(); pContext != m_lContexts.End();
         pContext = m_lContexts.Next(pContext))
        if (a_rTester.Test(*pContext))
            return pContext;
    return nullptr;
}
