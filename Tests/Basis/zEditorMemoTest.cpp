// The editor memories: camera slots with the main scene view's, the older layouts
// the camera memory takes over on loading, and the tree-view status.

#include "Basis/zCEditorMemoCamera.h"
#include "Basis/zCEditorMemoTreeViewStatus.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zSerializationTestRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct zSSlot
{
    std::string m_sName;
    zCVec3 m_v3First, m_v3Second;
};

std::string _Floats(const zCVec3& a_rv3Val)
{
    std::string sText;
    for (float fVal : {a_rv3Val.m_fX, a_rv3Val.m_fY, a_rv3Val.m_fZ})
        sText += "f|=" + std::to_string(fVal) + "\n";
    return sText;
}

// A camera memory as a file of minor a_uMinor holds it: the legacy vectors first
// (none from minor 3 on), then the slots (from minor 2 on).
std::string _CameraFile(zUInt a_uMinor, const std::vector<zCVec3>& a_rvLegacy, const std::vector<zSSlot>& a_rvSlots)
{
    std::string sText =
        "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=3\n*Class0=zISerializable[1941868](1.0)\n"
        "*Class1=zCEditorMemoCamera[32347560](1." +
        std::to_string(a_uMinor) +
        ")<[1941868]\n*Class2=zCEditorMemoCameraSlot[32347561](1.1)<[1941868]\n*Objects=0\nObject=C1\n{\n";
    for (const zCVec3& rv3Val : a_rvLegacy)
        sText += _Floats(rv3Val);
    if (a_uMinor >= 2)
    {
        sText += "u|Vector.Length=" + std::to_string(a_rvSlots.size()) + "\n";
        for (size_t uIndex = 0; uIndex < a_rvSlots.size(); ++uIndex)
            sText += "Vector[" + std::to_string(uIndex) + "]=C2\n{\ns|=" + a_rvSlots[uIndex].m_sName + "\n" +
                     _Floats(a_rvSlots[uIndex].m_v3First) + _Floats(a_rvSlots[uIndex].m_v3Second) + "}\n";
    }
    return sText + "}\n";
}

std::vector<zCVec3> _Legacy(zUInt a_uMinor)
{
    std::vector<zCVec3> vLegacy = {zCVec3(1, 2, 3), zCVec3(4, 5, 6)};
    if (a_uMinor == 1 || a_uMinor == 2)
        for (zUInt uIndex = 0; uIndex < 6; ++uIndex)
            vLegacy.push_back(zCVec3(99, 99, float(uIndex)));
    return vLegacy;
}

zCStatus _Load(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    return zISerializable::LoadContentFromTextStream(a_rObject, oStream);
}

std::string _Save(const zISerializable& a_rObject)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(a_rObject, oStream).IsSuccess());
    return oStream.m_sBuffer.GetBuffer();
}

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

void _ExpectSlot(const zCEditorMemoCameraSlot& a_rSlot, const char* a_szName, const zCVec3& a_rv3First,
                 const zCVec3& a_rv3Second)
{
    EXPECT_STREQ(a_rSlot.m_sName.GetBuffer(), a_szName);
    EXPECT_EQ(a_rSlot.m_v3First, a_rv3First) << a_szName;
    EXPECT_EQ(a_rSlot.m_v3Second, a_rv3Second) << a_szName;
}

const zCVec3 c_v3A(1, 2, 3), c_v3B(4, 5, 6);
} // namespace

TEST(EditorMemoTest, OldLayoutsGiveTheirVectorsToTheMainSlot)
{
    // Minors 0 and 1: the main slot alone.
    for (zUInt uMinor : {0u, 1u})
    {
        zCEditorMemoCamera oMemo;
        ASSERT_TRUE(_Load(oMemo, _CameraFile(uMinor, _Legacy(uMinor), {})).IsSuccess()) << _TakeError();
        ASSERT_EQ(oMemo.m_voSlots.GetLength(), 1u) << uMinor;
        _ExpectSlot(oMemo.m_voSlots[0], "MAIN_SCENE_VIEW_SLOT", c_v3A, c_v3B);
    }
    // Minor 2: the main slot of the vector is overwritten in place...
    const std::vector<zSSlot> vSlots = {{"top", zCVec3(7, 7, 7), zCVec3(8, 8, 8)},
                                        {"MAIN_SCENE_VIEW_SLOT", zCVec3(0, 0, 9), zCVec3(0, 9, 0)},
                                        {"side", zCVec3(1, 1, 1), zCVec3(2, 2, 2)}};
    zCEditorMemoCamera oMemo;
    ASSERT_TRUE(_Load(oMemo, _CameraFile(2, _Legacy(2), vSlots)).IsSuccess()) << _TakeError();
    ASSERT_EQ(oMemo.m_voSlots.GetLength(), 3u);
    _ExpectSlot(oMemo.m_voSlots[0], "top", zCVec3(7, 7, 7), zCVec3(8, 8, 8));
    _ExpectSlot(oMemo.m_voSlots[1], "MAIN_SCENE_VIEW_SLOT", c_v3A, c_v3B);
    _ExpectSlot(oMemo.m_voSlots[2], "side", zCVec3(1, 1, 1), zCVec3(2, 2, 2));
    // ... or appended last when it holds none; a name differing in case is another slot.
    zCEditorMemoCamera oWithout;
    ASSERT_TRUE(
        _Load(oWithout, _CameraFile(2, _Legacy(2), {{"main_scene_view_slot", zCVec3(5, 5, 5), zCVec3(6, 6, 6)}}))
            .IsSuccess());
    ASSERT_EQ(oWithout.m_voSlots.GetLength(), 2u);
    _ExpectSlot(oWithout.m_voSlots[0], "main_scene_view_slot", zCVec3(5, 5, 5), zCVec3(6, 6, 6));
    _ExpectSlot(oWithout.m_voSlots[1], "MAIN_SCENE_VIEW_SLOT", c_v3A, c_v3B);

    // Minor 3, the current one: the slots only.
    zCEditorMemoCamera oCurrent;
    ASSERT_TRUE(_Load(oCurrent, _CameraFile(3, {}, vSlots)).IsSuccess());
    ASSERT_EQ(oCurrent.m_voSlots.GetLength(), 3u);
    _ExpectSlot(oCurrent.m_voSlots[1], "MAIN_SCENE_VIEW_SLOT", zCVec3(0, 0, 9), zCVec3(0, 9, 0));

    // Saving writes the current layout, whatever was loaded.
    const std::string sSaved = _Save(oWithout);
    EXPECT_NE(sSaved.find("zCEditorMemoCamera[32347560](1.3)"), std::string::npos) << sSaved;
    EXPECT_NE(sSaved.find("Object=C1\n{\nu|Vector.Length=2\n"), std::string::npos) << sSaved;
    zCEditorMemoCamera oAgain;
    ASSERT_TRUE(_Load(oAgain, sSaved).IsSuccess());
    ASSERT_EQ(oAgain.m_voSlots.GetLength(), 2u);
    _ExpectSlot(oAgain.m_voSlots[1], "MAIN_SCENE_VIEW_SLOT", c_v3A, c_v3B);
}

TEST(EditorMemoTest, TheMainSlotIsFoundByExactName)
{
    zCEditorMemoCamera oMemo;
    EXPECT_EQ(oMemo.FindMainSlot(), nullptr);
    oMemo.m_voSlots.Add().m_sName = "Main_Scene_View_Slot";
    EXPECT_EQ(oMemo.FindMainSlot(), nullptr);
    zCEditorMemoCameraSlot& rMain = oMemo.GetOrCreateMainSlot();
    EXPECT_EQ(oMemo.m_voSlots.GetLength(), 2u);
    EXPECT_STREQ(rMain.m_sName.GetBuffer(), "MAIN_SCENE_VIEW_SLOT");
    EXPECT_EQ(rMain.m_v3First, zCVec3::Null);
    rMain.m_v3Second = c_v3B;
    EXPECT_EQ(&oMemo.GetOrCreateMainSlot(), &oMemo.m_voSlots[1]);
    EXPECT_EQ(oMemo.FindMainSlot(), &oMemo.m_voSlots[1]);
    // A copy copies the slots.
    const zCEditorMemoCamera oCopy(oMemo);
    ASSERT_EQ(oCopy.m_voSlots.GetLength(), 2u);
    EXPECT_EQ(oCopy.m_voSlots[1].m_v3Second, c_v3B);
}

TEST(EditorMemoTest, BrokenCameraMemoriesFailWithTheirErrorLines)
{
    struct zSCase
    {
        zUInt m_uMinor;
        const char* m_szCut; // the text is cut just before the last occurrence of this
        const char* m_szLine;
    };
    const zSCase aCases[] = {
        {0, "f|=6", "Error 0 attribute loading"},
        {1, "f|=5.0", "Error \"\" attribute loading"},
        {2, "s|=side", "Error 0 attribute loading"},
        {3, "f|=2.0", "Error 0 attribute loading"},
    };
    const std::vector<zSSlot> vSlots = {{"top", zCVec3(7, 7, 7), zCVec3(8, 8, 8)},
                                        {"side", zCVec3(1, 1, 1), zCVec3(2, 2, 2)}};
    for (const zSCase& rCase : aCases)
    {
        const std::string sText =
            _CameraFile(rCase.m_uMinor, rCase.m_uMinor == 3 ? std::vector<zCVec3>{} : _Legacy(rCase.m_uMinor), vSlots);
        const size_t uCut = sText.rfind(rCase.m_szCut);
        ASSERT_NE(uCut, std::string::npos) << rCase.m_uMinor;
        zCEditorMemoCamera oMemo;
        EXPECT_TRUE(_Load(oMemo, sText.substr(0, uCut)).IsFailure()) << rCase.m_uMinor;
        const std::string sError = _TakeError();
        EXPECT_NE(sError.find(rCase.m_szLine), std::string::npos) << rCase.m_uMinor << "\n" << sError;
    }
    // A text where a vector is due.
    std::string sText = _CameraFile(3, {}, vSlots);
    sText.replace(sText.find("f|=8"), 4, "s|=eight");
    zCEditorMemoCamera oMemo;
    EXPECT_TRUE(_Load(oMemo, sText).IsFailure());
    EXPECT_NE(_TakeError().find("Error 0 attribute loading"), std::string::npos);
}

TEST(EditorMemoTest, TreeViewStatusKeepsBothMapsAndSkipsTheNumericOne)
{
    zCEditorMemoTreeViewStatus oStatus;
    auto Add = [](zCTMap<zCTString<char>, bool>& a_rMap, const char* a_szKey, bool a_bValue)
    {
        auto& rPair = a_rMap._AddLastUnordered();
        rPair.m_tKey = a_szKey;
        rPair.m_tValue = a_bValue;
    };
    Add(oStatus.m_mFirst, "Level/Lights", true);
    Add(oStatus.m_mFirst, "Level/Props", false);
    Add(oStatus.m_mSecond, "Selection", true);
    _zRoundTripBothFormats(oStatus,
                           [](const zCEditorMemoTreeViewStatus& a_rLoaded)
                           {
                               ASSERT_EQ(a_rLoaded.m_mFirst.GetCount(), 2u);
                               ASSERT_EQ(a_rLoaded.m_mSecond.GetCount(), 1u);
                               const bool* pbProps = a_rLoaded.m_mFirst.FindByKey(zCTString<char>("Level/Props"));
                               ASSERT_NE(pbProps, nullptr);
                               EXPECT_FALSE(*pbProps);
                               const bool* pbSelection = a_rLoaded.m_mSecond.FindByKey(zCTString<char>("Selection"));
                               ASSERT_NE(pbSelection, nullptr);
                               EXPECT_TRUE(*pbSelection);
                           });
    const zCEditorMemoTreeViewStatus oCopy(oStatus);
    EXPECT_EQ(oCopy.m_mFirst.GetCount(), 2u);

    // Minor 0 held one map of numeric keys: read past, the maps stay as they were.
    const std::string sHeader =
        "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=3\n"
        "*Class0=zISerializable[1941868](1.0)\n*Class1=zIMapStorage[32651106](1.0)<[1941868]\n"
        "*Class2=zCEditorMemoTreeViewStatus[56978649](1.0)<[1941868]\n*Objects=0\nObject=C2\n{\n";
    const std::string sLegacy = sHeader + "=C1\n{\nu|=2\nu|Key=7\nb|Value=1\nu|Key=9\nb|Value=0\n}\n}\n";
    zCEditorMemoTreeViewStatus oLoaded;
    Add(oLoaded.m_mSecond, "kept", true);
    ASSERT_TRUE(_Load(oLoaded, sLegacy).IsSuccess()) << _TakeError();
    EXPECT_EQ(oLoaded.m_mFirst.GetCount(), 0u);
    EXPECT_EQ(oLoaded.m_mSecond.GetCount(), 1u);
    zCEditorMemoTreeViewStatus oEmpty;
    ASSERT_TRUE(_Load(oEmpty, sLegacy).IsSuccess());
    EXPECT_EQ(oEmpty.m_mFirst.GetCount() + oEmpty.m_mSecond.GetCount(), 0u);

    // A legacy map that ends early, and a current file without its second map.
    zCEditorMemoTreeViewStatus oBroken;
    EXPECT_TRUE(_Load(oBroken, sHeader + "=C1\n{\nu|=2\nu|Key=7\n").IsFailure());
    EXPECT_NE(_TakeError().find("Error 0 attribute loading"), std::string::npos);
    std::string sCurrent = _Save(oStatus);
    sCurrent = sCurrent.substr(0, sCurrent.rfind("=C1"));
    EXPECT_TRUE(_Load(oBroken, sCurrent).IsFailure());
    EXPECT_NE(_TakeError().find("Error 0 attribute loading"), std::string::npos);
}

TEST(EditorMemoTest, Records)
{
    struct zSRecord
    {
        const zIMetaClass& m_rClass;
        zUInt32 m_uId;
        zUInt16 m_u16Minor;
    };
    const zSRecord aRecords[] = {{zGetMetaClass<zCEditorMemoCameraSlot>(), 32347561, 1},
                                 {zGetMetaClass<zCEditorMemoCamera>(), 32347560, 3},
                                 {zGetMetaClass<zCEditorMemoTreeViewStatus>(), 56978649, 1}};
    for (const zSRecord& rRecord : aRecords)
    {
        EXPECT_EQ(rRecord.m_rClass.GetId(), rRecord.m_uId);
        EXPECT_EQ(rRecord.m_rClass.GetSuperClass(), &zGetMetaClass<zISerializable>());
        EXPECT_EQ(rRecord.m_rClass.GetVersion().m_u16Major, 1u);
        EXPECT_EQ(rRecord.m_rClass.GetVersion().m_u16Minor, rRecord.m_u16Minor);
        EXPECT_FALSE(rRecord.m_rClass.IsAbstract());
    }
}
