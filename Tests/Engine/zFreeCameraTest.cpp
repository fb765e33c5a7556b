// The debug free camera of the game, the motion the arrow keys or the pad ask
// for relative to the game camera, and the placement of a UI window on the
// screen projection of a world point.

#include "Engine/zPlaceUIWindowAtWorldPoint.h"
#include "Input/zCInputModule.h"
#include "Input/zGetArrowKeysDirection.h"
#include "Ui/zCUIWindow.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace
{
const zSInputKey::EType c_eKeyV = zSInputKey::EType(zSInputKey::A + ('V' - 'A'));

// Holds the keys down for the test's scope.
class zCHeldKeys
{
public:
    zCHeldKeys(std::initializer_list<zSInputKey::EType> a_lKeys) : m_lKeys(a_lKeys)
    {
        for (zSInputKey::EType eKey : m_lKeys)
            zCInputModule::GetKeyState(eKey).Update(zSTime(), true);
    }
    ~zCHeldKeys()
    {
        for (zSInputKey::EType eKey : m_lKeys)
            zCInputModule::GetKeyState(eKey) = zCInputKeyState();
    }

private:
    std::vector<zSInputKey::EType> m_lKeys;
};

void _PlaceGameCamera(zCCamera& a_rCamera)
{
    a_rCamera.SetPos(zCVec3(1.0f, 2.0f, 3.0f));
    a_rCamera.SetLookAt(zCVec3(4.0f, 2.0f, -5.0f));
    a_rCamera.SetRequiredUp(zCVec3(0.0f, 0.0f, 1.0f));
    a_rCamera.SetFov(45.0f);
    a_rCamera.SetNear(3.0f);
}

void _ExpectFreeCameraOnTheGameView(zCTestGame& a_rGame)
{
    const zCCamera& rFree = a_rGame.GetFreeCamera();
    const zCCamera& rGameCamera = a_rGame.GetGameCamera();
    EXPECT_EQ(rFree.m_v3Pos, rGameCamera.m_v3Pos);
    EXPECT_EQ(rFree.m_v3LookAt, rGameCamera.m_v3LookAt);
    EXPECT_EQ(rFree.m_v3RequiredUp, rGameCamera.m_v3RequiredUp);
    EXPECT_EQ(rFree.m_fFov, rGameCamera.m_fFov);
    // The view only: its own near distance stays.
    EXPECT_NE(rFree.m_fNear, rGameCamera.m_fNear);
}

TEST(FreeCamera, EitherToggleStartsItOnTheGameViewAndLeavesItWhereItWasWhenOff)
{
    for (const bool bFreeCulling : {true, false})
    {
        zCTestGame oGame;
        _PlaceGameCamera(oGame.GetGameCamera());
        if (bFreeCulling)
            oGame.ToggleFreeCameraWithFreeCulling();
        else
            oGame.ToggleFreeCameraWithDefaultCulling();
        EXPECT_TRUE(oGame.IsFreeCameraView());
        EXPECT_EQ(oGame.IsFreeCameraCulling(), bFreeCulling);
        EXPECT_TRUE(oGame.IsFreeCameraMovedWithPad());
        EXPECT_EQ(&oGame.GetViewCamera(), &oGame.GetFreeCamera());
        EXPECT_EQ(&oGame.GetCullingCamera(), bFreeCulling ? &oGame.GetFreeCamera() : &oGame.GetGameCamera());
        _ExpectFreeCameraOnTheGameView(oGame);

        oGame.GetGameCamera().SetPos(zCVec3(9.0f, 9.0f, 9.0f));
        if (bFreeCulling)
            oGame.ToggleFreeCameraWithFreeCulling();
        else
            oGame.ToggleFreeCameraWithDefaultCulling();
        EXPECT_FALSE(oGame.IsFreeCameraView());
        EXPECT_FALSE(oGame.IsFreeCameraCulling());
        EXPECT_FALSE(oGame.IsFreeCameraMovedWithPad());
        EXPECT_EQ(&oGame.GetViewCamera(), &oGame.GetGameCamera());
        EXPECT_EQ(&oGame.GetCullingCamera(), &oGame.GetGameCamera());
        EXPECT_EQ(oGame.GetFreeCamera().m_v3Pos, zCVec3(1.0f, 2.0f, 3.0f));
    }
}

TEST(FreeCamera, TheKeyChordsPickTheCulling)
{
    zCTestGame oGame;
    oGame.Start(zSTime());
    zCInputModule& oModule = zCInputModule::GrabSingle();
    const zSTime oTime(0.1f, 1.0f);
    {
        zCHeldKeys oKeys{zSInputKey::Shift, zSInputKey::Ctrl, zSInputKey::Alt, c_eKeyV};
        oModule._UpdateModule(oTime);
    }
    EXPECT_TRUE(oGame.IsFreeCameraView());
    EXPECT_FALSE(oGame.IsFreeCameraCulling());
    oModule._UpdateModule(oTime);
    {
        zCHeldKeys oKeys{zSInputKey::Shift, zSInputKey::Ctrl, c_eKeyV};
        oModule._UpdateModule(oTime);
    }
    EXPECT_FALSE(oGame.IsFreeCameraView());
    oModule._UpdateModule(oTime);
    {
        zCHeldKeys oKeys{zSInputKey::Shift, zSInputKey::Ctrl, c_eKeyV};
        oModule._UpdateModule(oTime);
    }
    EXPECT_TRUE(oGame.IsFreeCameraView());
    EXPECT_TRUE(oGame.IsFreeCameraCulling());
    oModule._UpdateModule(oTime);
    oGame.Stop(zSTime());
}

TEST(FreeCamera, SettingItKeepsPadMotionAndCullsFreelyOnlyWhileOn)
{
    zCTestGame oGame;
    _PlaceGameCamera(oGame.GetGameCamera());
    oGame.SetFreeCamera(true, true);
    EXPECT_TRUE(oGame.IsFreeCameraView());
    EXPECT_TRUE(oGame.IsFreeCameraCulling());
    EXPECT_FALSE(oGame.IsFreeCameraMovedWithPad());
    _ExpectFreeCameraOnTheGameView(oGame);
    oGame.SetFreeCamera(false, true);
    EXPECT_FALSE(oGame.IsFreeCameraView());
    EXPECT_FALSE(oGame.IsFreeCameraCulling());

    oGame.ToggleFreeCamera(false);
    EXPECT_TRUE(oGame.IsFreeCameraView());
    EXPECT_FALSE(oGame.IsFreeCameraCulling());
    EXPECT_TRUE(oGame.IsFreeCameraMovedWithPad());
    oGame.ToggleFreeCamera(true);
    EXPECT_FALSE(oGame.IsFreeCameraView());
    EXPECT_FALSE(oGame.IsFreeCameraMovedWithPad());
}

TEST(FreeCamera, TheArrowKeysGiveAScreenDirection)
{
    struct zSCase
    {
        std::initializer_list<zSInputKey::EType> m_lKeys;
        float m_fX;
        float m_fY;
    };
    const float fDiagonal = 0.7071068f;
    const zSCase aCases[] = {
        {{zSInputKey::Up}, 0.0f, -1.0f},
        {{zSInputKey::Down}, 0.0f, 1.0f},
        {{zSInputKey::Left}, -1.0f, 0.0f},
        {{zSInputKey::Right}, 1.0f, 0.0f},
        {{zSInputKey::Up, zSInputKey::Left}, -fDiagonal, -fDiagonal},
        {{zSInputKey::Down, zSInputKey::Right}, fDiagonal, fDiagonal},
        // Opposite keys: the later of the pair wins.
        {{zSInputKey::Left, zSInputKey::Right}, 1.0f, 0.0f},
        {{zSInputKey::Up, zSInputKey::Down}, 0.0f, 1.0f},
        {{zSInputKey::Up, zSInputKey::Down, zSInputKey::Left}, -fDiagonal, fDiagonal},
        {{}, 0.25f, -0.5f},
    };
    for (const zSCase& rCase : aCases)
    {
        zCHeldKeys oKeys(rCase.m_lKeys);
        const zCVec2 v2Direction = zGetArrowKeysDirection(zCVec2(0.25f, -0.5f));
        EXPECT_FLOAT_EQ(v2Direction.m_fX, rCase.m_fX) << rCase.m_lKeys.size();
        EXPECT_FLOAT_EQ(v2Direction.m_fY, rCase.m_fY) << rCase.m_lKeys.size();
    }
}

TEST(FreeCamera, TheMotionFollowsTheGameCamera)
{
    zCTestGame oGame;
    zCCamera& rCamera = oGame.GetGameCamera();
    rCamera.SetPos(zCVec3(0.0f, 5.0f, 10.0f));
    rCamera.SetLookAt(zCVec3(0.0f, 0.0f, 0.0f));
    // No key and no pad: the pad at rest.
    EXPECT_EQ(oGame.GetCameraRelativeMoveDirection(), zCVec3(0.0f, 0.0f, 0.0f));
    {
        zCHeldKeys oKeys{zSInputKey::Up};
        const zCVec3& rv3Motion = oGame.GetCameraRelativeMoveDirection();
        EXPECT_NEAR(rv3Motion.m_fX, 0.0f, 1e-6f);
        EXPECT_EQ(rv3Motion.m_fY, 0.0f);
        EXPECT_NEAR(rv3Motion.m_fZ, -1.0f, 1e-6f);
    }
    {
        zCHeldKeys oKeys{zSInputKey::Right};
        const zCVec3& rv3Motion = oGame.GetCameraRelativeMoveDirection();
        EXPECT_NEAR(rv3Motion.m_fX, 1.0f, 1e-6f);
        EXPECT_NEAR(rv3Motion.m_fZ, 0.0f, 1e-6f);
    }
    // The main pad's stick stands in for the keys.
    zCInputModule& oModule = zCInputModule::GrabSingle();
    zCInputPadState oPad;
    oPad.m_oLeftStick.m_fY = 1.0f;
    oModule._SetFirstPadState(&oPad);
    EXPECT_NEAR(oGame.GetCameraRelativeMoveDirection().m_fZ, 1.0f, 1e-6f);
    oModule._SetFirstPadState(nullptr);

    // A camera rolled onto its side has a vertical side axis.
    rCamera.SetPos(zCVec3(0.0f, 0.0f, 10.0f));
    rCamera.SetRequiredUp(zCVec3(1.0f, 0.0f, 0.0f));
    zCHeldKeys oKeys{zSInputKey::Right};
    const zCVec3& rv3Motion = oGame.GetCameraRelativeMoveDirection();
    EXPECT_TRUE(std::isfinite(rv3Motion.m_fX) && std::isfinite(rv3Motion.m_fY) && std::isfinite(rv3Motion.m_fZ));
}

class zCPlaceWindowTest : public testing::Test
{
protected:
    zCPlaceWindowTest()
    {
        m_oCamera.SetPos(zCVec3(0.0f, 0.0f, 10.0f));
        m_oCamera.SetLookAt(zCVec3(0.0f, 0.0f, 0.0f));
        m_oWindow.SetSize(zCInt2(100, 50));
    }
    ~zCPlaceWindowTest() override
    {
        m_oWindow.Destroy();
        m_oReference.Destroy();
    }

    zUInt32 _Place(const zCVec3& a_rv3Point, const zCUInt2& a_ru2Viewport = zCUInt2(800, 600))
    {
        return zPlaceUIWindowAtWorldPoint(m_oWindow, m_oReference, a_rv3Point, m_oCamera, a_ru2Viewport);
    }

    zCCamera m_oCamera;
    zCUIWindow m_oWindow;
    zCUIWindow m_oReference;
};

TEST_F(zCPlaceWindowTest, APointOnScreenCentresTheWindowOnIt)
{
    EXPECT_EQ(_Place(zCVec3(0.0f, 0.0f, 0.0f)), 0u);
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(350, 275));
    EXPECT_EQ(m_oWindow.GetPrevRect().m_iX, 350);
    EXPECT_EQ(m_oWindow.GetPrevRect().m_iY, 275);
    // Relative to the reference window.
    m_oReference.SetPosition(zCInt2(20, 30));
    EXPECT_EQ(_Place(zCVec3(0.0f, 0.0f, 0.0f)), 0u);
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(330, 245));
}

TEST_F(zCPlaceWindowTest, APointOffScreenPressesTheWindowAgainstItsBorder)
{
    struct zSCase
    {
        zCVec3 m_v3Point;
        zUInt32 m_uEdge;
        zCInt2 m_i2Position;
    };
    const zSCase aCases[] = {
        {zCVec3(1000.0f, 0.0f, 0.0f), c_uUIPlaceEdgeRight, zCInt2(700, 275)},
        {zCVec3(-1000.0f, 0.0f, 0.0f), c_uUIPlaceEdgeLeft, zCInt2(0, 275)},
        {zCVec3(0.0f, 1000.0f, 0.0f), c_uUIPlaceEdgeTop, zCInt2(350, 0)},
        {zCVec3(0.0f, -1000.0f, 0.0f), c_uUIPlaceEdgeBottom, zCInt2(350, 550)},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(_Place(rCase.m_v3Point), rCase.m_uEdge);
        EXPECT_EQ(m_oWindow.GetPosition(), rCase.m_i2Position) << rCase.m_uEdge;
    }
}

TEST_F(zCPlaceWindowTest, APointBehindTheCameraIsMirrored)
{
    // Behind the camera and to the right: its raw projection is on the left.
    EXPECT_EQ(_Place(zCVec3(5.0f, 0.0f, 20.0f)), 0u);
    EXPECT_GT(m_oWindow.GetPosition().m_iX, 350);
}

TEST_F(zCPlaceWindowTest, DegenerateScreensAndPointsStayFinite)
{
    // A point on the camera plane is off the screen in its direction.
    EXPECT_EQ(_Place(zCVec3(5.0f, 0.0f, 10.0f)), c_uUIPlaceEdgeRight);
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(700, 275));
    // The camera's own position has no direction.
    EXPECT_EQ(_Place(zCVec3(0.0f, 0.0f, 10.0f)), 0u);
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(350, 275));
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(_Place(zCVec3(fNaN, 0.0f, 0.0f)), 0u);
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(350, 275));
    // An empty screen, and a window wider than the screen: centred.
    _Place(zCVec3(1000.0f, 0.0f, 0.0f), zCUInt2(0, 0));
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(-50, -25));
    m_oWindow.SetSize(zCInt2(1000, 50));
    EXPECT_EQ(_Place(zCVec3(1000.0f, 0.0f, 0.0f)), c_uUIPlaceEdgeRight);
    EXPECT_EQ(m_oWindow.GetPosition(), zCInt2(-100, 275));
}
} // namespace
