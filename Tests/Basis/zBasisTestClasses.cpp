#include "zBasisTestClasses.h"

#include "Serialization/zCSerializationChangeInfo.h"

std::vector<std::string>& zBasisTestEvents()
{
    static std::vector<std::string> s_vEvents;
    return s_vEvents;
}

std::string zToStd(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

namespace
{
void _Log(const std::string& a_sName, const char* a_szStep)
{
    zBasisTestEvents().push_back(a_sName + "." + a_szStep);
}
} // namespace

void zCTestAtom::GameStart()
{
    _Log(m_sName, "start");
    zIGameAtom::GameStart();
}

void zCTestAtom::GameStop()
{
    _Log(m_sName, "stop");
    zIGameAtom::GameStop();
}

void zCTestAtom::OnGameBoundary()
{
    _Log(m_sName, "boundary");
}

void zCTestGameObject::GameStart()
{
    _Log(m_sName, "start");
    zIGameObject::GameStart();
}

// Logged after the sub-atoms, which stop first.
void zCTestGameObject::GameStop()
{
    zIGameObject::GameStop();
    _Log(m_sName, "stop");
}

void zCTestGameObject::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const
{
    zIGameObject::GameCheck(a_eCheck, a_rReport);
    for (zSGameReportLevel::EType eLevel : m_vFindings)
        a_rReport.AddEntry(eLevel, zCTString<char>(zCTStr<char>(m_sName.c_str())), zCODE_REF, this);
}

zCTBuffer<zCGameObject*> zCTestGameObject::GetContextGos(const zCTStr<char>&) const
{
    return zCTBuffer<zCGameObject*>(const_cast<zCGameObject**>(m_apContextGos), 2);
}

zCGameObject* zCTestGameObject::FindGoInContext(const zCTStr<char>&, const zCTStr<char>&) const
{
    return m_apContextGos[1];
}

void zCTestGameObject::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    for (const std::string& sContext : m_vContexts)
        a_rLister.AddContext(zCTStr<char>(sContext.c_str()));
}

void zCTestContextA::OnSceneGameStarting()
{
    _Log(GetName(), "starting");
}

void zCTestContextA::OnSceneGameStarted()
{
    _Log(GetName(), "started");
}

void zCTestContextA::OnSceneGameStopping()
{
    _Log(GetName(), "stopping");
}

void zCTestContextA::OnSceneGameStopped()
{
    _Log(GetName(), "stopped");
}

void zCTestContextA::GameCheck(zSGameCheck::EType, zCGameReport& a_rReport) const
{
    a_rReport.AddInfo(zCTStr<char>(GetName()), zCODE_REF);
}

void zCTestScene::AddGo(zIGameObject& a_rGo)
{
    m_vpGos.push_back(&a_rGo);
    a_rGo.OnGameRegister();
}

void zCTestScene::RemoveGo(zIGameObject& a_rGo)
{
    a_rGo.OnGameUnregister();
    std::erase(m_vpGos, &a_rGo);
}

void zCTestScene::_ForEachContext(void (zIGameSceneContext::*a_pfHook)())
{
    const zCTNodeList<zIGameSceneContext, 0>& rContexts = GetSceneContexts();
    for (zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        (pContext->*a_pfHook)();
}

void zCTestScene::_ForEachGo(void (zIGameAtom::*a_pfStep)())
{
    for (zIGameObject* pGo : m_vpGos)
        (pGo->*a_pfStep)();
}

void zCTestScene::GameStart()
{
    _ForEachContext(&zIGameSceneContext::OnSceneGameStarting);
    _ForEachGo(&zIGameAtom::OnGameBoundary);
    _ForEachGo(&zIGameAtom::GameStart);
    _ForEachContext(&zIGameSceneContext::OnSceneGameStarted);
}

void zCTestScene::GameStop()
{
    _ForEachContext(&zIGameSceneContext::OnSceneGameStopping);
    _ForEachGo(&zIGameAtom::GameStop);
    _ForEachGo(&zIGameAtom::OnGameBoundary);
    _ForEachContext(&zIGameSceneContext::OnSceneGameStopped);
}

void zCTestScene::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const
{
    for (zIGameObject* pGo : m_vpGos)
        pGo->GameCheck(a_eCheck, a_rReport);
    const zCTNodeList<zIGameSceneContext, 0>& rContexts = GetSceneContexts();
    for (zIGameSceneContext* pContext = rContexts.Begin(); pContext != rContexts.End();
         pContext = rContexts.Next(pContext))
        pContext->GameCheck(a_eCheck, a_rReport);
}

zSTestClassChange zTestClassChange(zISerializable& a_rObject, const char* a_szRecorded, const zCTStr<char>& a_sExpected)
{
    zSTestClassChange oChange;
    zCTString<char> sRecorded(a_szRecorded);
    zCSerializationChangeInfo oInfo(nullptr, &sRecorded, &a_sExpected, &oChange.m_oVersion, &oChange.m_iSkipCount);
    oChange.m_bHandled = a_rObject.HandleSerializationChange(oInfo);
    oChange.m_sRecorded = zToStd(sRecorded);
    oChange.m_uRecordedId = oInfo.m_uRecordedClassId;
    return oChange;
}
