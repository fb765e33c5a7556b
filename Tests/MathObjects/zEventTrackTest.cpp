#include "Kernel/zLog.h"
#include "Math/zMathEditorHelpers.h"
#include "MathObjects/zCEventTrack.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records the lines logged while it lives.
class zCLogCapture : public zILogOutputter
{
public:
    zCLogCapture() : zILogOutputter(zSLogLevel::Trace, false) { zLog::RegisterOutputter(*this); }
    ~zCLogCapture() override { zLog::UnregisterOutputter(*this); }
    void Log(const zCLogData& a_rData, zUInt) override
    {
        m_vRecords.push_back({std::string(a_rData.GetText().GetBuffer(), a_rData.GetText().GetLength()),
                              a_rData.GetLevel(), a_rData.GetChannel(), a_rData.GetEndOfLine()});
    }

    struct zSRecord
    {
        std::string m_sText;
        zSLogLevel::EType m_eLevel;
        zCLogChannel* m_pChannel;
        zSLogEndOfLine::EType m_eEndOfLine;
    };
    std::vector<zSRecord> m_vRecords;
};

// Counts the hooks and its own destruction.
class zCCountingKey : public zIEventTrackKey
{
public:
    explicit zCCountingKey(std::vector<std::string>& a_rvEvents, const char* a_szName)
        : m_rvEvents(a_rvEvents), m_sName(a_szName)
    {
    }
    ~zCCountingKey() override { m_rvEvents.push_back(m_sName + " destroyed"); }
    void OnAddedToTrack() override { m_rvEvents.push_back(m_sName + " added"); }
    void OnRemovingFromTrack() override { m_rvEvents.push_back(m_sName + " removing"); }
    void Trigger(const zIEventTrackParam&) const override {}

    std::vector<std::string>& m_rvEvents;
    std::string m_sName;
};

class zCEditTarget : public zIUiEditTarget
{
public:
    void NotifyChange(bool a_bChanged) override { m_vbNotified.push_back(a_bChanged); }
    std::vector<bool> m_vbNotified;
};

std::string _Text(const zCTString<char>& a_rsVal)
{
    return std::string(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

std::string _DebugName(const zISerializable& a_rObject)
{
    zCTString<char> sName;
    a_rObject.GetDebugName(sName);
    return _Text(sName);
}
} // namespace

TEST(EventTrack, KeysKeepTheirOrderAndAreOwned)
{
    std::vector<std::string> vEvents;
    {
        zCEventTrack oTrack;
        for (const char* szName : {"2", "1", "3"})
        {
            zCCountingKey* pKey = new zCCountingKey(vEvents, szName);
            pKey->m_fTime = float(szName[0] - '0');
            oTrack.AddKey(*pKey);
        }
        EXPECT_EQ(oTrack.GetKey(0).m_fTime, 2.0f);
        EXPECT_EQ(oTrack.GetKey(1).m_fTime, 1.0f);
        EXPECT_EQ(oTrack.GetKey(2).m_fTime, 3.0f);
        EXPECT_EQ(vEvents, (std::vector<std::string>{"2 added", "1 added", "3 added"}));
        vEvents.clear();

        oTrack.RemoveKeyAt(0);
        EXPECT_EQ(vEvents, (std::vector<std::string>{"2 removing", "2 destroyed"}));
        ASSERT_EQ(oTrack.GetKeysCount(), 2u);
        EXPECT_EQ(oTrack.GetKey(0).m_fTime, 1.0f);
        EXPECT_EQ(oTrack.GetKey(1).m_fTime, 3.0f);
        vEvents.clear();

        oTrack.NotifyKeysRemoving();
        oTrack.NotifyKeysAdded();
        EXPECT_EQ(vEvents, (std::vector<std::string>{"1 removing", "3 removing", "1 added", "3 added"}));
        EXPECT_EQ(oTrack.GetKeysCount(), 2u);
        vEvents.clear();

        oTrack.RemoveKey(oTrack.GetKey(1));
        EXPECT_EQ(vEvents, (std::vector<std::string>{"3 removing", "3 destroyed"}));
        vEvents.clear();
    }
    EXPECT_EQ(vEvents, (std::vector<std::string>{"1 removing", "1 destroyed"}));
}

TEST(EventTrack, MisuseIsReportedWithoutDoubleOwnership)
{
    std::vector<std::string> vEvents;
    zCEventTrack oTrack;
    zCCountingKey* pKey = new zCCountingKey(vEvents, "a");
    oTrack.AddKey(*pKey);
    zCExpectAssertions oExpect;
    oTrack.AddKey(*pKey);
    EXPECT_TRUE(oExpect.Has("m_vpKeys.Contains(&a_rKey) == false"));
    EXPECT_EQ(oTrack.GetKeysCount(), 1u);

    zCCountingKey oForeign(vEvents, "foreign");
    oTrack.RemoveKey(oForeign);
    EXPECT_TRUE(oExpect.Has("m_vpKeys.Contains(&a_rKey)"));
    oTrack.RemoveKeyAt(3);
    EXPECT_TRUE(oExpect.Has("a_uIndex < m_vpKeys.GetLength()"));
    EXPECT_EQ(oTrack.GetKeysCount(), 1u);
    EXPECT_EQ(vEvents, (std::vector<std::string>{"a added"}));
}

TEST(EventTrack, EditorCreatesKeysByClassId)
{
    zCEditTarget oTarget;
    zCUiEditorControl oEditor;
    oEditor.SetCurrentEditTarget(&oTarget);
    zCUiEditorControl::SetInstance(&oEditor);

    zCEventTrack oTrack;
    EXPECT_EQ(oTrack.Ui_GetKeyBaseClassId(), 109157984u);
    oTrack.Ui_CreateKey(109161293);
    ASSERT_EQ(oTrack.GetKeysCount(), 1u);
    EXPECT_EQ(oTrack.GetKey(0).GetMetaClassId(), 109161293u);
    EXPECT_EQ(_DebugName(oTrack.GetKey(0)), "0s : ");
    EXPECT_TRUE(oTarget.IsChanged());
    EXPECT_EQ(oTarget.m_vbNotified, std::vector<bool>{true});

    // Not a key class, an abstract key class, an unknown id: nothing.
    for (zUInt32 uClassId : {109158001u, 109157984u, 12345u})
        oTrack.Ui_CreateKey(uClassId);
    EXPECT_EQ(oTrack.GetKeysCount(), 1u);
    EXPECT_EQ(oTarget.m_vbNotified.size(), 1u);
    EXPECT_EQ(oTrack.Ui_GetKeyBaseClassId(), 109157984u);

    zCUiEditorControl::SetInstance(nullptr);
    oTrack.Ui_CreateKey(109161293); // without an editor
    EXPECT_EQ(oTrack.GetKeysCount(), 2u);
}

TEST(EventTrack, KeysNameThemselvesAndLogTheirEvent)
{
    zCEventTrackKeyString oKey;
    oKey.m_fTime = 1.5f;
    oKey.m_sEventName = "Jump";
    EXPECT_EQ(_DebugName(oKey), "1.5s : Jump");
    std::vector<std::string> vEvents;
    zCCountingKey oBase(vEvents, "b");
    oBase.m_fTime = 2.0f;
    EXPECT_EQ(_DebugName(oBase), "2s : Event track key");

    zCLogCapture oCapture;
    const zIEventTrackParam oParam;
    oKey.Trigger(oParam);
    zCEventTrackKeyString oEmpty;
    oEmpty.Trigger(oParam);
    ASSERT_EQ(oCapture.m_vRecords.size(), 2u);
    EXPECT_EQ(oCapture.m_vRecords[0].m_sText, "Triggered anim key 'Jump'");
    EXPECT_EQ(oCapture.m_vRecords[0].m_eLevel, zSLogLevel::Info);
    EXPECT_EQ(oCapture.m_vRecords[0].m_pChannel, &g_oLogChannelGeneral);
    EXPECT_EQ(oCapture.m_vRecords[0].m_eEndOfLine, zSLogEndOfLine::Lf);
    EXPECT_EQ(oCapture.m_vRecords[1].m_sText, "Triggered anim key ''");
}
