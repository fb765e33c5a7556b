// The options state's rows: built from their element levels, stacked one row
// height apart, marking the options changed when the player changes a value.

#include "Engine/zC2dWindowDescGo.h"
#include "Engine/zCGameLevel.h"
#include "RerirevuDuvuva/zCGameOptionsMenuGs.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Ui/zCUILayoutWindow.h"
#include "zLevelTestSupport.h"

#include <filesystem>

namespace
{
class GameOptionsMenuGsTest : public zCLevelRootTest
{
protected:
    // A row level: one screen whose root element is a tenth of the rectangle
    // high; or, without a screen, one plain object.
    void WriteRowLevel(const std::string& a_sName, bool a_bWithScreen)
    {
        if (!a_bWithScreen)
        {
            WriteLevel(a_sName, zSTestLevelDesc{a_sName, {}, {}, 1, true, true});
            return;
        }
        const std::string sStream = Stream(a_sName);
        std::filesystem::create_directories(
            std::filesystem::path(SystemPath(std::string(c_szArchive) + "/" + sStream)).parent_path());
        zCGameLevel oLevel;
        zC2dWindowDescGo* pGo = new zC2dWindowDescGo;
        pGo->SetName(zCTStr<char>("Row"));
        pGo->GetRootElement().SetIdentifier(zCTStr<char>("ROW"));
        pGo->GetRootElement().m_oSize = zC2dElemCoord(1.0f, 0.1f);
        oLevel.AddGameObject(*pGo);
        SaveLevel(oLevel, a_sName);
    }

    zCGameOptionsMenuGs m_oMenu;
    zCUILayoutWindow* m_pList = new zCUILayoutWindow;
    const zCIntRect m_oRect{zCInt2(0, 0), zCInt2(300, 640)};
};

TEST_F(GameOptionsMenuGsTest, ThreeRowsOf64PixelsStackAt0And64And128)
{
    WriteRowLevel("Row", true);
    Mount();
    m_pList->SetSize(zCInt2(300, 640));
    zCGameScene& rScene = m_pScene->m_oScene;
    zCOptionsMenuToggleElementGameUi& rToggle =
        m_oMenu.AddElement<zCOptionsMenuToggleElementGameUi>(rScene, Ref(Stream("Row")), *m_pList, m_oRect);
    zCOptionsMenuRatioElementGameUi& rRatio =
        m_oMenu.AddElement<zCOptionsMenuRatioElementGameUi>(rScene, Ref(Stream("Row")), *m_pList, m_oRect);
    zCOptionsMenuKeyBindingElementGameUi& rKey =
        m_oMenu.AddElement<zCOptionsMenuKeyBindingElementGameUi>(rScene, Ref(Stream("Row")), *m_pList, m_oRect);
    ASSERT_EQ(m_oMenu.GetElements().GetLength(), 3u);

    zInt32 iY = 0;
    for (zCOptionsMenuElementGameUi* pElement :
         {static_cast<zCOptionsMenuElementGameUi*>(&rToggle), static_cast<zCOptionsMenuElementGameUi*>(&rRatio),
          static_cast<zCOptionsMenuElementGameUi*>(&rKey)})
    {
        ASSERT_NE(pElement->GetRootWindow(), nullptr);
        EXPECT_EQ(pElement->GetRootWindow()->GetParent(), m_pList);
        EXPECT_EQ(pElement->GetRootWindow()->GetSize().m_iY, 64);
        EXPECT_EQ(pElement->GetRootWindow()->GetPosition().m_iY, iY);
        EXPECT_EQ(pElement->GetRootWindow()->GetPrevRect().m_iY, iY);
        iY += 64;
    }

    // Only a change the player makes marks the options changed.
    rRatio.OnValueChanged(false);
    EXPECT_FALSE(m_oMenu.m_bOptionsChanged);
    rRatio.OnValueChanged(true);
    EXPECT_TRUE(m_oMenu.m_bOptionsChanged);

    m_oMenu.OnExit(zSTime());
    EXPECT_TRUE(m_oMenu.GetElements().IsEmpty());
    EXPECT_TRUE(m_pList->GetChildren().IsEmpty());
    zCUIWindow::DestroyAndDelete(m_pList);
}

TEST_F(GameOptionsMenuGsTest, ARowWhoseLevelHasNoScreenIsKeptUnplacedWithAWarning)
{
    WriteRowLevel("Plain", false);
    Mount();
    zCEngineLogCapture oLog;
    zCOptionsMenuToggleElementGameUi& rToggle = m_oMenu.AddElement<zCOptionsMenuToggleElementGameUi>(
        m_pScene->m_oScene, Ref(Stream("Plain")), *m_pList, m_oRect);
    EXPECT_EQ(rToggle.GetRootWindow(), nullptr);
    EXPECT_FALSE(rToggle.IsCreated());
    EXPECT_TRUE(m_pList->GetChildren().IsEmpty());
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "No 2dWindowDescGo found in Levels\\Plain.level.ot"));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "yields no windows: the element is not placed"));
    EXPECT_EQ(m_oMenu.GetElements().GetLength(), 1u);
    m_oMenu.OnExit(zSTime());
    zCUIWindow::DestroyAndDelete(m_pList);
}
} // namespace
