// The input display's description: its stored forms, old and new, and the
// window it creates.

#include "Engine/zCUIGameInputDisplay.h"
#include "Engine/zCUIGameInputDisplayDesc.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Resource/zCArchiveManager.h"
#include "Ui/zCUILayoutWindow.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
std::string _Bytes(const void* a_pData, size_t a_stSize)
{
    return std::string(static_cast<const char*>(a_pData), a_stSize);
}

// The stored bytes of a description with every member away from its default.
std::string _SavedDesc()
{
    zCUIGameInputDisplayDesc oDesc;
    oDesc.m_sInputId = "Jump";
    oDesc.m_sTextStyleName = "Keys";
    oDesc.m_fOneKeyRatio = 0.75f;
    oDesc.m_fTwoKeysRatio = 0.625f;
    oDesc.m_fThreeKeysRatio = 0.25f;
    oDesc.m_fFourKeysRatio = 0.125f;
    oDesc.m_bForceDisplayGamepad = true;
    oDesc.m_iIndex = 0x01020304;
    oDesc.m_oColor = zCColor(0.5f, 0.25f, 1.0f, 0.75f);
    zCMemoryBinaryStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToBinaryStream(oDesc, oStream).IsSuccess());
    return _Bytes(oStream.m_vContent.GetBuffer(), oStream.m_vContent.GetLength());
}

// The class table entry of the description at 1.7 becomes 1.6.
void _MakeVersion6(std::string& a_rsBytes)
{
    const zUInt32 auClass[3] = {zCUIGameInputDisplayDesc::c_uMetaClassId, 1u, 7u};
    const size_t stClass = a_rsBytes.find(_Bytes(auClass, sizeof(auClass)));
    ASSERT_NE(stClass, std::string::npos);
    a_rsBytes[stClass + 8] = 6;
}

zCStatus _Load(const std::string& a_sBytes, zCUIGameInputDisplayDesc& a_rDesc)
{
    zCMemoryBinaryStream oStream;
    std::memcpy(oStream.ResizeContent(zUInt32(a_sBytes.size())), a_sBytes.data(), a_sBytes.size());
    return zISerializable::LoadContentFromBinaryStream(a_rDesc, oStream);
}

// Makes the resource root a folder of that name for the scope.
class zCRootDirectoryScope
{
public:
    explicit zCRootDirectoryScope(const char* a_szRoot) : m_sOld(g_sArchiveManagerResourceRootDirectory)
    {
        g_sArchiveManagerResourceRootDirectory = a_szRoot;
    }
    ~zCRootDirectoryScope() { g_sArchiveManagerResourceRootDirectory = m_sOld; }

private:
    zCTString<char> m_sOld;
};

TEST(UIGameInputDisplayDesc, TheNewestFormKeepsEveryMember)
{
    zCUIGameInputDisplayDesc oLoaded;
    ASSERT_TRUE(_Load(_SavedDesc(), oLoaded).IsSuccess());
    EXPECT_STREQ(oLoaded.m_sInputId.GetBuffer(), "Jump");
    EXPECT_STREQ(oLoaded.m_sTextStyleName.GetBuffer(), "Keys");
    EXPECT_EQ(oLoaded.m_fOneKeyRatio, 0.75f);
    EXPECT_EQ(oLoaded.m_fTwoKeysRatio, 0.625f);
    EXPECT_EQ(oLoaded.m_fThreeKeysRatio, 0.25f);
    EXPECT_EQ(oLoaded.m_fFourKeysRatio, 0.125f);
    EXPECT_TRUE(oLoaded.m_bForceDisplayGamepad);
    EXPECT_FALSE(oLoaded.m_bForceDisplayKeyboard);
    EXPECT_EQ(oLoaded.m_iIndex, 0x01020304);
    EXPECT_EQ(oLoaded.m_oColor, zCColor(0.5f, 0.25f, 1.0f, 0.75f));
}

TEST(UIGameInputDisplayDesc, Version6HoldsTheIndexInTilvoRootsAndThePadFlagAndRatiosElsewhere)
{
    // Version 6 outside those roots: the newest tail without its leading index.
    std::string sBytes = _SavedDesc();
    const zInt32 iIndex = 0x01020304;
    const size_t stIndex = sBytes.find(_Bytes(&iIndex, sizeof(iIndex)));
    ASSERT_NE(stIndex, std::string::npos);
    std::string sElsewhere = sBytes;
    sElsewhere.erase(stIndex, sizeof(iIndex));
    _MakeVersion6(sElsewhere);
    {
        zCRootDirectoryScope oRoot("/data/KrumbsResources\\");
        zCUIGameInputDisplayDesc oLoaded;
        ASSERT_TRUE(_Load(sElsewhere, oLoaded).IsSuccess());
        EXPECT_TRUE(oLoaded.m_bForceDisplayGamepad);
        EXPECT_EQ(oLoaded.m_fThreeKeysRatio, 0.25f);
        EXPECT_EQ(oLoaded.m_fFourKeysRatio, 0.125f);
        EXPECT_EQ(oLoaded.m_iIndex, -1);
        EXPECT_STREQ(oLoaded.m_sTextStyleName.GetBuffer(), "Keys");
    }

    // In those roots: the index alone.
    const float fFour = 0.125f;
    const size_t stEnd = sBytes.find(_Bytes(&fFour, sizeof(fFour)), stIndex) + sizeof(fFour);
    std::string sTilvo = sBytes;
    sTilvo.erase(stIndex + sizeof(iIndex), stEnd - stIndex - sizeof(iIndex));
    _MakeVersion6(sTilvo);
    for (const char* szRoot : {"/games/Tilvo3Resources\\", "/games/Tilvo1Resources\\"})
    {
        SCOPED_TRACE(szRoot);
        zCRootDirectoryScope oRoot(szRoot);
        zCUIGameInputDisplayDesc oLoaded;
        ASSERT_TRUE(_Load(sTilvo, oLoaded).IsSuccess());
        EXPECT_EQ(oLoaded.m_iIndex, 0x01020304);
        EXPECT_FALSE(oLoaded.m_bForceDisplayGamepad);
        EXPECT_EQ(oLoaded.m_fThreeKeysRatio, 0.4f);
        EXPECT_EQ(oLoaded.m_fFourKeysRatio, 0.33f);
        EXPECT_EQ(oLoaded.m_oColor, zCColor(0.5f, 0.25f, 1.0f, 0.75f));
    }
}

TEST(UIGameInputDisplayDesc, SettingOneForceFlagClearsTheOther)
{
    zCUIGameInputDisplayDesc oDesc;
    oDesc.SetForceDisplayKeyboard(true);
    oDesc.SetForceDisplayGamepad(true);
    EXPECT_TRUE(oDesc.GetForceDisplayGamepad());
    EXPECT_FALSE(oDesc.GetForceDisplayKeyboard());
    oDesc.SetForceDisplayKeyboard(true);
    EXPECT_FALSE(oDesc.GetForceDisplayGamepad());
    oDesc.SetForceDisplayKeyboard(false);
    EXPECT_FALSE(oDesc.GetForceDisplayKeyboard());
}

TEST(UIGameInputDisplayDesc, TheWindowTakesTheSettingsAndBothForceFlagsInDataShowThePadWithAWarning)
{
    zCUIGameInputDisplayDesc oDesc;
    oDesc.SetIdentifier(zCTStr<char>("PROMPT"));
    oDesc.m_sInputId = "Jump";
    oDesc.m_fTwoKeysRatio = 0.6f;
    oDesc.m_iIndex = 3;
    oDesc.m_oColor = zCColor(0.0f, 1.0f, 0.0f, 1.0f);
    // Both flags, as data can hold them.
    oDesc.m_bForceDisplayKeyboard = true;
    oDesc.m_bForceDisplayGamepad = true;

    zCUILayoutWindow* pParent = new zCUILayoutWindow;
    zCEngineLogCapture oLog;
    oDesc.OnGameRegister();
    oDesc.Build(*pParent);
    ASSERT_TRUE(oDesc.IsBuilt());
    zCUIGameInputDisplay* pDisplay = dynamic_cast<zCUIGameInputDisplay*>(oDesc.GetWindow());
    ASSERT_NE(pDisplay, nullptr);
    EXPECT_EQ(pDisplay->GetParent(), pParent);
    EXPECT_STREQ(pDisplay->GetInputId().GetBuffer(), "Jump");
    EXPECT_EQ(pDisplay->GetIndex(), 3);
    EXPECT_EQ(pDisplay->m_afKeyRatios[1], 0.6f);
    EXPECT_EQ(pDisplay->m_oIconColor, zCColor(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(pDisplay->m_bForceDisplayGamepad);
    EXPECT_FALSE(pDisplay->m_bForceDisplayKeyboard);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn,
                         "Input display PROMPT forces both the keyboard and the gamepad: the gamepad is shown"));
    zCTString<char> sName;
    oDesc.GetDebugName(sName);
    EXPECT_STREQ(sName.GetBuffer(), "PROMPT");
    oDesc.SetIdentifier(zCTStr<char>());
    oDesc.GetDebugName(sName);
    EXPECT_STREQ(sName.GetBuffer(), "Jump");

    oDesc.DestroyWindowsRec(false);
    oDesc.OnGameUnregister();
    zCUIWindow::DestroyAndDelete(pParent);
}
} // namespace
