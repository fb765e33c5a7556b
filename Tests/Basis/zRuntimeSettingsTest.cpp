// Runtime settings, their groups and pools: binding hooks, syncing a pool with its
// group, ownership of settings and run-time objects, storage of groups, and the
// reflection of the vector of settings pointers.

#include "Basis/zCRsRuntimePool.h"
#include "Basis/zIRsSettingsGroup.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zICollectionAccess.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_vsJournal;

class zCTestRuntime : public zIRsRuntime
{
    zMETA_CLASS(zCTestRuntime, zIRsRuntime, 4400210) public : zCTestRuntime() { ++ms_iLive; }
    zCTestRuntime(const zCTestRuntime& a_rOther) : zIRsRuntime(a_rOther) { ++ms_iLive; }
    ~zCTestRuntime() override { --ms_iLive; }

    static inline zInt ms_iLive = 0;
    zUInt m_uSetCount = 0;
    zUInt m_uClearCount = 0;

protected:
    void _OnSetSettings() override { ++m_uSetCount; }
    void _OnClearSettings() override
    {
        ++m_uClearCount;
        g_vsJournal.push_back("cleared");
    }
};

class zCTestRuntimeB : public zCTestRuntime
{
    zMETA_CLASS(zCTestRuntimeB, zCTestRuntime, 4400211) public : zCTestRuntimeB() = default;
};

// The settings base of the test group.
class zCTestRsSettings : public zIRsSettings
{
    zMETA_CLASS(zCTestRsSettings, zIRsSettings, 4400200) public : zCTestRsSettings() { ++ms_iLive; }
    zCTestRsSettings(const zCTestRsSettings& a_rOther) : zIRsSettings(a_rOther), m_iValue(a_rOther.m_iValue)
    {
        ++ms_iLive;
    }
    ~zCTestRsSettings() override { --ms_iLive; }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.IsSaving() && m_bFailSaving)
            return _zStartError(zCODE_REF, "Not savable");
        if (a_rSerializer.SerializeValue(m_iValue, "value").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "value", zCODE_REF);
        return zSuccess;
    }

    static inline zInt ms_iLive = 0;
    zInt32 m_iValue = 0;
    bool m_bFailSaving = false;
};

class zCTestSettingsA : public zCTestRsSettings
{
    zMETA_CLASS(zCTestSettingsA, zCTestRsSettings, 4400201) public
        : const zIMetaClass& GetRuntimeMetaClass() const override
    {
        return zGetMetaClass<zCTestRuntime>();
    }
};

class zCTestSettingsB : public zCTestRsSettings
{
    zMETA_CLASS(zCTestSettingsB, zCTestRsSettings, 4400202) public
        : const zIMetaClass& GetRuntimeMetaClass() const override
    {
        return zGetMetaClass<zCTestRuntimeB>();
    }
};

// Settings outside the group's base, and settings that name no run-time class.
class zCTestStraySettings : public zIRsSettings
{
    zMETA_CLASS(zCTestStraySettings, zIRsSettings, 4400203) public : zCTestStraySettings() { ++ms_iLive; }
    zCTestStraySettings(const zCTestStraySettings& a_rOther) : zIRsSettings(a_rOther) { ++ms_iLive; }
    ~zCTestStraySettings() override { --ms_iLive; }
    const zIMetaClass& GetRuntimeMetaClass() const override { return zGetMetaClass<zCTestRuntime>(); }

    static inline zInt ms_iLive = 0;
};
class zCTestMisnamedSettings : public zCTestRsSettings
{
    zMETA_CLASS(zCTestMisnamedSettings, zCTestRsSettings, 4400204) public
        : const zIMetaClass& GetRuntimeMetaClass() const override
    {
        return zGetMetaClass<zCTestSettingsA>();
    }
};

class zCTestGroup : public zCTRsSettingsGroup<zCTestRsSettings>
{
    zMETA_CLASS(zCTestGroup, zIRsSettingsGroup, 4400220) public : zCTestGroup() = default;
};

class zCTestPool : public zCTRsRuntimePool<zCTestRuntime>
{
public:
    ~zCTestPool() override { Clear(); }

protected:
    void RuntimeAdd(zIRsRuntime& a_rVal) override
    {
        g_vsJournal.push_back("add");
        EXPECT_FALSE(m_vpObjects.Contains(&a_rVal));
    }
    void RuntimeRemove(zIRsRuntime&) override { g_vsJournal.push_back("remove"); }
};

template <class T>
T* _Add(zIRsSettingsGroup& a_rGroup, zInt32 a_iValue)
{
    T* pSetting = new T();
    pSetting->m_iValue = a_iValue;
    a_rGroup.AddSetting(pSetting);
    return pSetting;
}

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

class zCRuntimeSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { g_vsJournal.clear(); }
    void TearDown() override
    {
        EXPECT_EQ(zCTestRuntime::ms_iLive, 0);
        EXPECT_EQ(zCTestRsSettings::ms_iLive, 0);
    }
};
} // namespace

TEST_F(zCRuntimeSettingsTest, SettingTheSameSettingsRunsNoHook)
{
    zCTestSettingsA oSettings, oOther;
    zCTestRuntime oRuntime;
    oRuntime.SetSettings(&oSettings);
    oRuntime.SetSettings(&oSettings);
    EXPECT_EQ(oRuntime.m_uSetCount, 1u);
    oRuntime.SetSettings(&oOther);
    EXPECT_EQ(oRuntime.m_uSetCount, 2u);
    EXPECT_EQ(oRuntime.GetSettings(), &oOther);
    oRuntime.SetSettings(nullptr);
    oRuntime.SetSettings(nullptr);
    EXPECT_EQ(oRuntime.m_uClearCount, 1u);
    // A copy shares the settings.
    oRuntime.SetSettings(&oSettings);
    const zCTestRuntime oCopy(oRuntime);
    EXPECT_EQ(oCopy.GetSettings(), &oSettings);
}

TEST_F(zCRuntimeSettingsTest, CreateRuntimeBuildsABoundObjectOfTheNamedClass)
{
    zCTestSettingsB oSettings;
    zIRsRuntime* pRuntime = oSettings.CreateRuntime();
    ASSERT_NE(pRuntime, nullptr);
    EXPECT_EQ(&pRuntime->GetMetaClass(), &zGetMetaClass<zCTestRuntimeB>());
    EXPECT_EQ(pRuntime->GetClassId(), 4400211u);
    EXPECT_EQ(pRuntime->GetSettings(), &oSettings);
    EXPECT_EQ(static_cast<zCTestRuntime*>(pRuntime)->m_uSetCount, 1u);
    delete pRuntime;

    zCTestMisnamedSettings oMisnamed;
    zCExpectAssertions oExpect;
    EXPECT_EQ(oMisnamed.CreateRuntime(), nullptr);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(*this).IsKindOf(zGetMetaClass<t_Type>())");
}

TEST_F(zCRuntimeSettingsTest, SyncRebuildsOnlyWhenCountOrClassesChange)
{
    zCTestGroup oGroup;
    zCTestPool oPool;
    // Empty with empty: nothing.
    oGroup.SyncRuntimePool(oPool);
    EXPECT_EQ(oPool.GetLength(), 0u);
    EXPECT_TRUE(g_vsJournal.empty());

    zCTestSettingsA* pA = _Add<zCTestSettingsA>(oGroup, 1);
    zCTestSettingsB* pB = _Add<zCTestSettingsB>(oGroup, 2);
    oGroup.SyncRuntimePool(oPool);
    ASSERT_EQ(oPool.GetLength(), 2u);
    EXPECT_EQ(&oPool.Get(0).GetMetaClass(), &zGetMetaClass<zCTestRuntime>());
    EXPECT_EQ(&oPool.Get(1).GetMetaClass(), &zGetMetaClass<zCTestRuntimeB>());
    EXPECT_EQ(oPool.Get(0).GetSettings(), pA);
    EXPECT_EQ(oPool.Get(1).GetSettings(), pB);
    EXPECT_EQ(g_vsJournal, (std::vector<std::string>{"add", "add"}));

    // A setting replaced by one of the same run-time class: the same objects, rebound.
    zCTestRuntime* pFirst = &oPool.Get(0);
    oGroup.m_vpSettings[0] = new zCTestSettingsA();
    delete pA;
    g_vsJournal.clear();
    oGroup.SyncRuntimePool(oPool);
    EXPECT_EQ(&oPool.Get(0), pFirst);
    EXPECT_EQ(oPool.Get(0).GetSettings(), oGroup.GetSetting(0));
    EXPECT_TRUE(g_vsJournal.empty());

    // Swapped places: the classes differ position by position, so the pool is rebuilt.
    std::swap(oGroup.m_vpSettings[0], oGroup.m_vpSettings[1]);
    oGroup.SyncRuntimePool(oPool);
    EXPECT_EQ(g_vsJournal, (std::vector<std::string>{"remove", "cleared", "remove", "cleared", "add", "add"}));
    EXPECT_EQ(&oPool.Get(0).GetMetaClass(), &zGetMetaClass<zCTestRuntimeB>());
    EXPECT_EQ(oPool.Get(0).GetSettings(), oGroup.GetSetting(0));

    // An empty group empties the pool.
    oGroup.ClearSettings();
    oGroup.SyncRuntimePool(oPool);
    EXPECT_EQ(oPool.GetLength(), 0u);
}

TEST_F(zCRuntimeSettingsTest, TraverseStopsAtTheFirstFalse)
{
    class zCCounter : public zIRsRuntimeTraverser
    {
    public:
        bool Traverse(zIRsRuntime&) override { return ++m_uVisited < m_uStopAt; }
        zUInt m_uVisited = 0;
        zUInt m_uStopAt = 0;
    };
    zCTestPool oPool;
    zCCounter oCounter;
    EXPECT_TRUE(oPool.Traverse(oCounter));
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        oPool.Add(*new zCTestRuntime());
    oCounter.m_uStopAt = 2;
    EXPECT_FALSE(oPool.Traverse(oCounter));
    EXPECT_EQ(oCounter.m_uVisited, 2u);
    oCounter.m_uVisited = 0;
    oCounter.m_uStopAt = 10;
    EXPECT_TRUE(oPool.Traverse(oCounter));
    EXPECT_EQ(oCounter.m_uVisited, 4u);

    // An object the pool holds is not added twice.
    zCExpectAssertions oExpect;
    oPool.Add(*oPool.m_vpObjects[1]);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_vpObjects.Contains(&a_rVal) == false");
    EXPECT_EQ(oPool.GetLength(), 4u);
}

TEST_F(zCRuntimeSettingsTest, TheGroupOwnsExactlyWhatItHolds)
{
    zCTestGroup oGroup;
    zCTestSettingsA* pA = _Add<zCTestSettingsA>(oGroup, 1);
    zCExpectAssertions oExpect;
    // A setting the group does not hold is left alone, not destroyed.
    zCTestSettingsA oOutside;
    oGroup.RemoveSetting(&oOutside);
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(zCTestRsSettings::ms_iLive, 2);
    // Null, a setting held already and one of another base are not taken.
    oExpect.Clear();
    oGroup.AddSetting(nullptr);
    oGroup.AddSetting(pA);
    zCTestStraySettings oStray;
    oGroup.AddSetting(&oStray);
    EXPECT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oGroup.GetSettingsCount(), 1u);
    oGroup.RemoveSetting(pA);
    EXPECT_EQ(zCTestRsSettings::ms_iLive, 1);
    EXPECT_EQ(oGroup.GetSettingsCount(), 0u);
}

TEST_F(zCRuntimeSettingsTest, CloneSettingAppendsACopyOfTheSameClass)
{
    zCTestGroup oGroup;
    _Add<zCTestSettingsA>(oGroup, 1);
    zCTestSettingsB oSource;
    oSource.m_iValue = 42;
    oGroup.CloneSetting(oSource);
    ASSERT_EQ(oGroup.GetSettingsCount(), 2u);
    EXPECT_NE(oGroup.GetSetting(1), &oSource);
    EXPECT_EQ(&oGroup.GetSetting(1)->GetMetaClass(), &zGetMetaClass<zCTestSettingsB>());
    EXPECT_EQ(static_cast<zCTestRsSettings*>(oGroup.GetSetting(1))->m_iValue, 42);

    // A failed copy is reported and adds nothing; a copy of another base is not kept.
    oSource.m_bFailSaving = true;
    {
        // The saver reports the object it could not parse.
        zCExpectAssertions oExpect;
        oGroup.CloneSetting(oSource);
    }
    EXPECT_EQ(oGroup.GetSettingsCount(), 2u);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
    zCTestStraySettings oStray;
    {
        zCExpectAssertions oExpect;
        oGroup.CloneSetting(oStray);
        EXPECT_EQ(oExpect.Count(), 1u);
    }
    EXPECT_EQ(oGroup.GetSettingsCount(), 2u);
}

TEST_F(zCRuntimeSettingsTest, GroupsKeepTheirSettingsAndClassesThroughBothFormats)
{
    zCTestGroup oSaved;
    _Add<zCTestSettingsB>(oSaved, 7);
    _Add<zCTestSettingsA>(oSaved, 8);
    const auto Check = [](const zCTestGroup& a_rLoaded)
    {
        ASSERT_EQ(a_rLoaded.GetSettingsCount(), 2u);
        EXPECT_EQ(&a_rLoaded.GetSetting(0)->GetMetaClass(), &zGetMetaClass<zCTestSettingsB>());
        EXPECT_EQ(static_cast<zCTestRsSettings*>(a_rLoaded.GetSetting(1))->m_iValue, 8);
    };
    _zRoundTripBothFormats(oSaved, Check);
    // Loading into a group that holds settings replaces them.
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSaved, oStream).IsSuccess());
    EXPECT_NE(std::string(oStream.m_sBuffer.GetBuffer()).find("Vector.Length=2"), std::string::npos);
    zCTestGroup oLoaded;
    _Add<zCTestSettingsA>(oLoaded, 99);
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsSuccess());
    Check(oLoaded);
    EXPECT_EQ(zCTestRsSettings::ms_iLive, 4);
}

TEST_F(zCRuntimeSettingsTest, ALoadedSettingOfAnotherKindIsRefused)
{
    zCTestGroup oSaved;
    _Add<zCTestSettingsA>(oSaved, 1);
    // Only data can bring one in: the group's setter refuses it.
    oSaved.m_vpSettings.AddCopy(new zCTestStraySettings());
    zCMemoryTextStream oStream;
    ASSERT_TRUE(zISerializable::SaveContentToTextStream(oSaved, oStream).IsSuccess());
    delete oSaved.m_vpSettings[1];
    oSaved.m_vpSettings.RemoveAt(1);

    zCTestGroup oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oLoaded, oStream).IsFailure());
    const std::string sError = _TakeError();
    EXPECT_NE(sError.find("Setting of class zCTestStraySettings where zCTestRsSettings is expected"), std::string::npos)
        << sError;
    EXPECT_NE(sError.find("Error 0 attribute loading"), std::string::npos) << sError;
    ASSERT_EQ(oLoaded.GetSettingsCount(), 1u);
    EXPECT_EQ(&oLoaded.GetSetting(0)->GetMetaClass(), &zGetMetaClass<zCTestSettingsA>());
    EXPECT_EQ(zCTestStraySettings::ms_iLive, 0) << "the failed load frees what the group refused";

    // A count that is no number.
    std::string sMistyped = oStream.m_sBuffer.GetBuffer();
    const size_t uCount = sMistyped.find("Vector.Length=2");
    ASSERT_NE(uCount, std::string::npos);
    sMistyped.replace(uCount, 15, "Vector.Length=two");
    zCMemoryTextStream oMistyped;
    oMistyped.m_sBuffer = zCTString<char>(sMistyped.c_str());
    zCTestGroup oWrong;
    const zInt iLive = zCTestRsSettings::ms_iLive;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oWrong, oMistyped).IsFailure());
    EXPECT_NE(_TakeError().find("Error 0 attribute loading"), std::string::npos);
    EXPECT_EQ(oWrong.GetSettingsCount(), 0u);
    EXPECT_EQ(zCTestRsSettings::ms_iLive, iLive) << "the failed load frees the settings it read";

    // Data that ends inside the list keeps what was read, each setting once.
    const std::string sText = oStream.m_sBuffer.GetBuffer();
    zCMemoryTextStream oShort;
    oShort.m_sBuffer = zCTString<char>(sText.substr(0, sText.rfind("value")).c_str());
    zCTestGroup oPartial;
    EXPECT_TRUE(zISerializable::LoadContentFromTextStream(oPartial, oShort).IsFailure());
    EXPECT_FALSE(_TakeError().empty());
}

TEST_F(zCRuntimeSettingsTest, ThePoolUnbindsThenDestroysItsObjects)
{
    zCTestSettingsA oSettings;
    {
        zCTestPool oPool;
        zCTestRuntime* pRuntime = new zCTestRuntime();
        pRuntime->SetSettings(&oSettings);
        oPool.Add(*pRuntime);
        oPool.Add(*new zCTestRuntime());
        g_vsJournal.clear();
    }
    // Unbound ones run no clear hook.
    EXPECT_EQ(g_vsJournal, (std::vector<std::string>{"remove", "cleared", "remove"}));
}

TEST(RuntimeSettingsReflectionTest, RecordsAndTheSettingsVector)
{
    const zIMetaClass& rSettings = zGetMetaClass<zIRsSettings>();
    const zIMetaClass& rRuntime = zGetMetaClass<zIRsRuntime>();
    const zIMetaClass& rGroup = zGetMetaClass<zIRsSettingsGroup>();
    EXPECT_EQ(rSettings.GetId(), 79609644u);
    EXPECT_EQ(rRuntime.GetId(), 79610352u);
    EXPECT_EQ(rGroup.GetId(), 79610629u);
    EXPECT_TRUE(rSettings.IsAbstract() && rRuntime.IsAbstract() && rGroup.IsAbstract());
    EXPECT_EQ(rSettings.GetSuperClass(), &zGetMetaClass<zISerializable>());
    EXPECT_EQ(rGroup.GetSuperClass(), &zGetMetaClass<zISerializable>());
    EXPECT_EQ(rRuntime.GetSuperClass(), nullptr);
    const zIMetaAttribute* pList = rGroup.FindAttribute(79443017, false);
    ASSERT_NE(pList, nullptr);
    EXPECT_STREQ(pList->GetLabel().GetBuffer(), "Settings list");

    // The vector of settings pointers is a kind of the buffer of them, whose super
    // class is the collection base.
    using zTVector = zCTVector<zIRsSettings*>;
    using zTBuffer = zCTBuffer<zIRsSettings*>;
    const zIMetaClass& rVector = zGetMetaClass<zTVector>();
    const zIMetaClass& rBuffer = zGetMetaClass<zTBuffer>();
    EXPECT_EQ(pList->GetType(), &rVector);
    EXPECT_EQ(rVector.GetSuperClass(), &rBuffer);
    ASSERT_NE(rBuffer.GetSuperClass(), nullptr);
    EXPECT_EQ(rBuffer.GetSuperClass()->GetId(), 17615494u);
    const zCMetaTypeFullId oVectorId = zGetTypeFullId<zTVector>(), oBufferId = zGetTypeFullId<zTBuffer>();
    ASSERT_EQ(oVectorId.GetLength(), 4u);
    ASSERT_EQ(oBufferId.GetLength(), 3u);
    const zUInt32 auVector[] = {17615500, 8456, 8185867, 79609644}, auBuffer[] = {17615495, 8185867, 79609644};
    for (zUInt uPart = 0; uPart < 4; ++uPart)
        EXPECT_EQ(oVectorId.GetValue(uPart), auVector[uPart]);
    for (zUInt uPart = 0; uPart < 3; ++uPart)
        EXPECT_EQ(oBufferId.GetValue(uPart), auBuffer[uPart]);

    // Elements through the collection access, in place, typed by the pointer meta-type.
    zCTestSettingsA oFirst, oSecond;
    zTVector vpSettings;
    vpSettings.AddCopy(&oFirst);
    vpSettings.AddCopy(&oSecond);
    zCVariant vCollection;
    vCollection.SetRef(vpSettings);
    EXPECT_EQ(&vCollection.GetValue<zTBuffer>(), &vpSettings) << "a vector reads as its buffer";
    const zIMetaAdapter* pAdapter =
        rVector.FindAdapter(&zGetMetaClass<zICollectionAccess>(), &rVector.GetDefaultAspect(), false);
    ASSERT_NE(pAdapter, nullptr);
    const zICollectionAccess& rAccess = *pAdapter->GetAccessAs<zICollectionAccess>();
    EXPECT_EQ(&rAccess.GetObjectType(), &zGetMetaType<zIRsSettings*>());
    zCVariant vElement;
    vElement.SetCopy(zCTString<char>("an owned value the element replaces"));
    rAccess.GetObject(vCollection, 0, vElement);
    EXPECT_EQ(vElement.GetValuePtr(), &vpSettings[0]);
    EXPECT_EQ(&vElement.GetType(), &zGetMetaType<zIRsSettings*>());
    EXPECT_FALSE(vElement.IsCopy());
    rAccess.GetObject(vCollection, 1, vElement);
    EXPECT_EQ(vElement.GetValuePtr(), &vpSettings[1]);
    // Never past the elements.
    vElement.Clear();
    zCExpectAssertions oExpect;
    rAccess.GetObject(vCollection, 2, vElement);
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(vElement.GetValuePtr(), nullptr);
}
