// Serializable calls held by a signal: the notifications as calls come and go,
// cloning, the order of Clear, and signals saved and loaded with their calls,
// files older than the signal's version included.

#include "zSerializationTestRoundTrip.h"
#include "zSerializationTestScript.h"

#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zCGameObjectVectorSerializable.h"
#include "Serialization/zCSerializableCallSignal0.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vsEvents;
} // namespace

// Tells every notification and invocation in g_vsEvents, by its value.
class zCTestCall : public zISerializableCall0
{
    zMETA_CLASS(zCTestCall, zISerializableCall0, 4200170) public : ~zCTestCall() override
    {
        g_vsEvents.push_back("delete " + std::to_string(m_iValue));
    }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.IsLoading() && ms_bFailLoads)
            return _zStartError(zCODE_REF, "Refused");
        if (zISerializableCall0::Serialize(a_rSerializer).IsFailure() ||
            a_rSerializer.SerializeValue(m_iValue, "value").IsFailure())
            return zFailure;
        return zSuccess;
    }
    void Call() override { g_vsEvents.push_back("call " + std::to_string(m_iValue)); }
    void AddedToSignal(zCSerializableCallSignal0&) override
    {
        zCTString<char> sContext;
        zLog::AppendContextStack(sContext, zCTStrLiteral<char>("|"), zCContextStackLogContext());
        g_vsEvents.push_back("added " + std::to_string(m_iValue) + " " + sContext.GetBuffer());
    }
    void RemovingFromSignal(const zCSerializableCallSignal0&) override
    {
        g_vsEvents.push_back("removing " + std::to_string(m_iValue));
    }

    static inline bool ms_bFailLoads = false;
    zInt32 m_iValue = 0;
};

class zCTestCallSignal : public zCSerializableCallSignal0
{
public:
    void OnCallAdded(zISerializableCall0& a_rCall, bool a_bNew) override
    {
        g_vsEvents.push_back("on added " + std::to_string(static_cast<zCTestCall&>(a_rCall).m_iValue) +
                             (a_bNew ? " new" : ""));
    }
    void OnCallRemoving(zISerializableCall0& a_rCall) override
    {
        g_vsEvents.push_back("on removing " + std::to_string(static_cast<zCTestCall&>(a_rCall).m_iValue));
    }
};

// Holds a signal as a member, relinked after a load; the name it gives the
// signal is set by the test.
class zCTestSignalHolder : public zISerializable
{
    zMETA_CLASS(zCTestSignalHolder, zISerializable, 4200171) public : ~zCTestSignalHolder() override
    {
        m_oSignal.Clear();
    }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_iMarker, "marker").IsFailure() ||
            a_rSerializer.SerializeValue(m_oSignal, ms_szSignalName).IsFailure())
            return zFailure;
        if (a_rSerializer.IsLoading())
            m_oSignal.RelinkCalls();
        return zSuccess;
    }

    static inline const char* ms_szSignalName = "signal";
    zInt32 m_iMarker = 0;
    zCTestCallSignal m_oSignal;
};

namespace
{
zCTestCall& _NewCall(zInt32 a_iValue)
{
    zCTestCall* pCall = new zCTestCall();
    pCall->m_iValue = a_iValue;
    return *pCall;
}

std::vector<std::string> _TakeEvents()
{
    std::vector<std::string> vsEvents;
    vsEvents.swap(g_vsEvents);
    return vsEvents;
}

std::vector<zInt32> _Values(const zCSerializableCallSignal0& a_rSignal)
{
    std::vector<zInt32> viValues;
    for (zUInt uIndex = 0; uIndex < a_rSignal.GetCalls().GetLength(); ++uIndex)
        viValues.push_back(static_cast<const zCTestCall*>(a_rSignal.GetCalls()[uIndex])->m_iValue);
    return viValues;
}

// Writes the data of a file older than the signal's version: the first number
// after the holder's marker, the signal's version, is left out.
class zCOldSignalSaver : public zCBinarySaver
{
public:
    using zCBinarySaver::Serialize;
    zCStatus Serialize(zInt32& a_riVal, const char* a_szName) override
    {
        m_bSkipNext = a_szName != nullptr && std::string(a_szName) == "marker";
        return zCBinarySaver::Serialize(a_riVal, a_szName);
    }
    zCStatus Serialize(zUInt32& a_ruVal, const char* a_szName) override
    {
        if (m_bSkipNext)
        {
            m_bSkipNext = false;
            return zSuccess;
        }
        return zCBinarySaver::Serialize(a_ruVal, a_szName);
    }

    bool m_bSkipNext = false;
};

// Tells the signal read after the holder's marker that the file has that minor
// version; the loader's own steps see the current one.
class zCVersionedLoader : public zCBinaryLoader
{
public:
    explicit zCVersionedLoader(zUInt16 a_u16Minor) : m_u16Minor(a_u16Minor) {}
    using zCBinaryLoader::Serialize;
    zCStatus Serialize(zInt32& a_riVal, const char* a_szName) override
    {
        const zCStatus oStatus = zCBinaryLoader::Serialize(a_riVal, a_szName);
        m_bAfterMarker = m_bAfterMarker || (a_szName != nullptr && std::string(a_szName) == "marker");
        return oStatus;
    }
    zCVersion GetFileVersion() const override
    {
        return m_bAfterMarker ? zCVersion{1, m_u16Minor} : zCBinaryLoader::GetFileVersion();
    }

    zUInt16 m_u16Minor;
    bool m_bAfterMarker = false;
};
} // namespace

TEST(SerializableCallTest, CallsAreToldWhenTheyComeAndGo)
{
    _TakeEvents();
    zCTestCallSignal oSignal;
    zCTestCall& rFirst = _NewCall(1);
    oSignal.AddCall(rFirst);
    zISerializableCall0* pNew = oSignal.AddNewCall(zGetMetaClass<zCTestCall>());
    ASSERT_NE(pNew, nullptr);
    EXPECT_TRUE(pNew->m_bEnable);
    static_cast<zCTestCall*>(pNew)->m_iValue = 2;
    EXPECT_EQ(_TakeEvents(), (std::vector<std::string>{"added 1 Call of type zCTestCall|", "on added 1",
                                                       "added 0 Call of type zCTestCall|", "on added 0 new"}));
    {
        zCExpectAssertions oExpect;
        oSignal.AddCall(rFirst);
        EXPECT_TRUE(oExpect.Has("!m_vpCalls.Contains(&a_rCall)"));
    }
    EXPECT_EQ(_Values(oSignal), (std::vector<zInt32>{1, 2}));

    oSignal.CallAll();
    EXPECT_EQ(_TakeEvents(), (std::vector<std::string>{"call 1", "call 2"}));

    zISerializableCall0* pTaken = oSignal.TakeCall(0);
    EXPECT_EQ(pTaken, &rFirst);
    EXPECT_EQ(_TakeEvents(), (std::vector<std::string>{"on removing 1", "removing 1"}));
    oSignal.RemoveCall(0);
    EXPECT_EQ(_TakeEvents(), (std::vector<std::string>{"on removing 2", "removing 2", "delete 2"}));
    EXPECT_TRUE(oSignal.GetCalls().IsEmpty());
    delete pTaken;
    _TakeEvents();
}

TEST(SerializableCallTest, ACloneFollowsItsSourceAndClearRemovesFromTheLast)
{
    _TakeEvents();
    zCTestCallSignal oSignal;
    oSignal.AddCall(_NewCall(1));
    oSignal.AddCall(_NewCall(2));
    oSignal.GetCalls()[0]->m_bEnable = false;
    _TakeEvents();

    oSignal.CloneCall(0);
    EXPECT_EQ(_Values(oSignal), (std::vector<zInt32>{1, 1, 2}));
    EXPECT_NE(oSignal.GetCalls()[0], oSignal.GetCalls()[1]);
    EXPECT_FALSE(oSignal.GetCalls()[1]->m_bEnable);
    EXPECT_EQ(_TakeEvents(), (std::vector<std::string>{"added 1 Call of type zCTestCall|", "on added 1"}));

    // A failed copy is logged and leaves the list as it was.
    zCTestCall::ms_bFailLoads = true;
    oSignal.CloneCall(1);
    zCTestCall::ms_bFailLoads = false;
    EXPECT_EQ(_Values(oSignal), (std::vector<zInt32>{1, 1, 2}));
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
    _TakeEvents();

    static_cast<zCTestCall*>(oSignal.GetCalls()[1])->m_iValue = 3;
    oSignal.Clear();
    EXPECT_EQ(_TakeEvents(),
              (std::vector<std::string>{"on removing 2", "removing 2", "delete 2", "on removing 3", "removing 3",
                                        "delete 3", "on removing 1", "removing 1", "delete 1"}));
    EXPECT_TRUE(oSignal.GetCalls().IsEmpty());
}

TEST(SerializableCallTest, SignalsComeBackWithTheirCallsWhateverTheirName)
{
    _TakeEvents();
    zCTestSignalHolder oSaved;
    oSaved.m_oSignal.AddCall(_NewCall(4));
    oSaved.m_oSignal.AddCall(_NewCall(5));
    oSaved.m_oSignal.GetCalls()[1]->m_bEnable = false;
    _TakeEvents();
    _zRoundTripBothFormats(oSaved,
                           [](const zCTestSignalHolder& a_rLoaded)
                           {
                               EXPECT_EQ(_Values(a_rLoaded.m_oSignal), (std::vector<zInt32>{4, 5}));
                               EXPECT_TRUE(a_rLoaded.m_oSignal.GetCalls()[0]->m_bEnable);
                               EXPECT_FALSE(a_rLoaded.m_oSignal.GetCalls()[1]->m_bEnable);
                               // Relinked after the load: told once each, as existing calls.
                               std::vector<std::string> vsEvents = _TakeEvents();
                               EXPECT_EQ(std::count(vsEvents.begin(), vsEvents.end(), "on added 4"), 1);
                               EXPECT_EQ(std::count(vsEvents.begin(), vsEvents.end(), "on added 5"), 1);
                           });

    // The name the owner gives changes nothing in the data.
    zCTString<char> asTexts[2];
    const char* aszNames[2] = {"first", "second"};
    for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
    {
        zCTestSignalHolder::ms_szSignalName = aszNames[uIndex];
        ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, asTexts[uIndex]).IsSuccess());
    }
    zCTestSignalHolder::ms_szSignalName = "signal";
    EXPECT_EQ(std::string(asTexts[0].GetBuffer()), std::string(asTexts[1].GetBuffer()));
    _TakeEvents();
}

TEST(SerializableCallTest, FilesBeforeMinorVersionEightHaveNoSignalVersion)
{
    zCTestSignalHolder oSaved;
    oSaved.m_iMarker = 1;
    oSaved.m_oSignal.AddCall(_NewCall(6));
    zCMemoryBinaryStream oStream;
    {
        zCOldSignalSaver oSaver;
        ASSERT_TRUE(oSaver.Open(oStream).IsSuccess());
        ASSERT_TRUE(oSaver.ProcessObjectAndPointers(oSaved, "Object").IsSuccess());
    }
    {
        zCTestSignalHolder oLoaded;
        zCVersionedLoader oLoader(7);
        ASSERT_TRUE(oLoader.Open(oStream).IsSuccess());
        ASSERT_TRUE(oLoader.ProcessObjectAndPointers(oLoaded, "Object").IsSuccess());
        EXPECT_EQ(_Values(oLoaded.m_oSignal), (std::vector<zInt32>{6}));
    }
    _TakeEvents();
}

TEST(SerializableCallTest, ObjectVectorsComeBackAsNewObjects)
{
    zCTestCall oA, oB;
    oA.m_iValue = 7;
    oB.m_iValue = 8;
    zCGameObjectVectorSerializable oSaved;
    oSaved.m_vpObjects.AddCopy(&oA);
    oSaved.m_vpObjects.AddCopy(&oB);
    _zRoundTripBothFormats(oSaved,
                           [](const zCGameObjectVectorSerializable& a_rLoaded)
                           {
                               ASSERT_EQ(a_rLoaded.m_vpObjects.GetLength(), 2u);
                               EXPECT_EQ(static_cast<zCTestCall*>(a_rLoaded.m_vpObjects[0])->m_iValue, 7);
                               EXPECT_EQ(static_cast<zCTestCall*>(a_rLoaded.m_vpObjects[1])->m_iValue, 8);
                               for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
                                   delete a_rLoaded.m_vpObjects[uIndex];
                           });
    _TakeEvents();
}

TEST(SerializableCallTest, CallsSavedBeforeVersionOneOneHaveNoEnableFlag)
{
    zCTestCall oCall;
    oCall.m_bEnable = false;
    zCTestScriptSerializer oSaver(true);
    ASSERT_TRUE(oCall.Serialize(oSaver).IsSuccess());
    EXPECT_EQ(oSaver.m_vValues, (std::vector<double>{0, 0}));

    zCTestCall oOld;
    zCTestScriptSerializer oLoader(false, {9});
    oLoader.PushLoadIdInfoMap();
    oLoader.SetLoadedClassInfo(zISerializableCall0::c_uMetaClassId, zSClassInfo{1, 0});
    ASSERT_TRUE(oOld.Serialize(oLoader).IsSuccess());
    EXPECT_TRUE(oOld.m_bEnable);
    EXPECT_EQ(oOld.m_iValue, 9);
    _TakeEvents();
}
