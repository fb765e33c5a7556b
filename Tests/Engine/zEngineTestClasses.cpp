#include "zEngineTestClasses.h"

#include "Input/zCInputModule.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

std::vector<std::string>& zEngineTestEvents()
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
void _Log(const zCTStr<char>& a_sName, const char* a_szStep)
{
    zEngineTestEvents().push_back(zToStd(a_sName) + "." + a_szStep);
}

const char* _ReasonName(zSGoPtrResolvingChangeReason::EType a_eReason)
{
    static const char* const s_aszNames[] = {"Assignment", "SceneChange", "Requested"};
    return s_aszNames[a_eReason];
}
} // namespace

void zCTestGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4931101, m_fValue);
}

zCTestGo::zCTestGo()
{
    m_pTarget.Initialize(*this, zSGoPtrContext::_Count);
    m_oTargets.Initialize(this, zGetMetaClass<zCGameObject>());
    AddExistingComponent(m_oTransformCpt, zCTStrLiteral<char>("Transform"));
}

zCTestGo::zCTestGo(const char* a_szName, bool a_bUpdatable) : zCTestGo()
{
    SetName(zCTStr<char>(a_szName));
    SetGameUpdatable(a_bUpdatable);
}

zCStatus zCTestGo::Serialize(zISerializer& a_rSerializer)
{
    if (zCGameObject::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCGameObject", zCODE_REF);
    if (a_rSerializer.Serialize(m_fValue, "").IsFailure() || m_pTarget.Serialize(a_rSerializer, "").IsFailure() ||
        a_rSerializer.Serialize(m_oTargets, "").IsFailure() || a_rSerializer.Serialize(m_oTransformCpt, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCTestGo::OnGameRegister()
{
    _Log(GetName(), "register");
    zCGameObject::OnGameRegister();
}

void zCTestGo::OnSceneChanged()
{
    _Log(GetName(), "postregister");
    zCGameObject::OnSceneChanged();
}

void zCTestGo::OnGameUnregister()
{
    _Log(GetName(), "unregister");
    zCGameObject::OnGameUnregister();
}

void zCTestGo::GameStart()
{
    _Log(GetName(), "start");
    zCGameObject::GameStart();
}

void zCTestGo::GameStop()
{
    _Log(GetName(), "stop");
    zCGameObject::GameStop();
}

void zCTestGo::GameUpdate(const zSTime& a_rTime)
{
    _Log(GetName(), "update");
    m_vfUpdateDeltas.push_back(a_rTime.m_fDeltaTime);
    zCGameObject::GameUpdate(a_rTime);
}

void zCTestGo::GoPtrResolved(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr)
{
    zEngineTestEvents().push_back(zToStd(GetName()) + ".resolved(" + _ReasonName(a_eReason) + "," +
                                  zToStd(a_rPtr.GetResolved()->GetName()) + ")");
}

void zCTestGo::GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr)
{
    zEngineTestEvents().push_back(zToStd(GetName()) + ".unresolving(" + _ReasonName(a_eReason) + "," +
                                  zToStd(a_rPtr.GetResolved()->GetName()) + ")");
}

void zCTestImmaterialGo::OnGameRegister()
{
    _Log(GetName(), "register");
    zIImmaterialGo::OnGameRegister();
}

void zCTestCpt::OnGameRegister()
{
    _Log(GetName(), "register");
    zCGoComponent::OnGameRegister();
}

void zCTestCpt::OnGameUnregister()
{
    _Log(GetName(), "unregister");
    zCGoComponent::OnGameUnregister();
}

void zCTestCpt::GameStart()
{
    _Log(GetName(), "start");
    zCGoComponent::GameStart();
}

void zCTestCpt::GameStop()
{
    _Log(GetName(), "stop");
    zCGoComponent::GameStop();
}

void zCTestCpt::GameUpdate(const zSTime& a_rTime)
{
    _Log(GetName(), "update");
    zCGoComponent::GameUpdate(a_rTime);
}

void zCTestTransformCpt::OnGoTransformChanged(zUInt32 a_uBits, bool a_bInit)
{
    m_vChanges.emplace_back(a_uBits, a_bInit);
}

void zCTestTransformCpt::OnGoTranslated(const zCVec3&)
{
    _Log(GetName(), "translated");
}

zCEngineLogCapture::zCEngineLogCapture() : zILogOutputter(zSLogLevel::Trace, false)
{
    zLog::RegisterOutputter(*this);
}

zCEngineLogCapture::~zCEngineLogCapture()
{
    zLog::UnregisterOutputter(*this);
}

void zCEngineLogCapture::Log(const zCLogData& a_rData, zUInt a_uMargin)
{
    zCTString<char> sLine;
    _BuildLine(a_rData, a_uMargin, false, false, sLine);
    m_vLines.push_back({a_rData.GetLevel(), zToStd(a_rData.GetText()), zToStd(sLine), a_rData.GetChannel()});
}

bool zCEngineLogCapture::Has(zSLogLevel::EType a_eLevel, const std::string& a_sText) const
{
    for (const zSLine& rLine : m_vLines)
        if (rLine.m_eLevel == a_eLevel && rLine.m_sText.find(a_sText) != std::string::npos)
            return true;
    return false;
}

zUInt zCEngineLogCapture::Count(zSLogLevel::EType a_eLevel) const
{
    zUInt uCount = 0;
    for (const zSLine& rLine : m_vLines)
        uCount += rLine.m_eLevel == a_eLevel ? 1 : 0;
    return uCount;
}

zCTestSceneFixture::zCTestSceneFixture()
{
    m_oScene._SetGame(m_oGame);
    zEngineTestEvents().clear();
}

zCTestSceneFixture::~zCTestSceneFixture()
{
    if (m_oScene.IsStarted())
        m_oScene.GameStop();
    if (m_oLevel.GetRegisteredScene() != nullptr)
        m_oScene.RemoveLevel(m_oLevel);
    m_oScene._ClearGame();
    for (const auto& rKey : m_vKeys)
        if (zCInputModule::GetKeyState(rKey.first).IsPressed())
            zCInputModule::GetKeyState(rKey.first).Update(m_oFrameTime, false);
}

void zCTestSceneFixture::SetKey(zSInputKey::EType a_eKey, bool a_bPressed)
{
    for (auto& rKey : m_vKeys)
        if (rKey.first == a_eKey)
        {
            rKey.second = a_bPressed;
            return;
        }
    m_vKeys.emplace_back(a_eKey, a_bPressed);
}

void zCTestSceneFixture::Step(float a_fDelta, const zSGameSceneStepRequest& a_rRequest)
{
    m_oFrameTime.Increment(a_fDelta);
    for (const auto& rKey : m_vKeys)
        zCInputModule::GetKeyState(rKey.first).Update(m_oFrameTime, rKey.second);
    zCInputModule::GrabSingle()._UpdateModule(m_oFrameTime);
    m_oScene.Step(m_oFrameTime, a_rRequest);
}

void zCTestRootGs::PostUpdate(const zSTime&)
{
    ++m_uUpdates;
    if (m_bPopAfterUpdate)
        AskPop();
}
