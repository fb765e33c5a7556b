#include "../Math/zMathTestUtils.h"
#include "../Math/zRecordingImRenderer.h"
#include "Reflection/zCAngleMetaAspect.h"
#include "Reflection/zCPosRotMetaAspect.h"
#include "Reflection/zCRadiusMetaAspect.h"
#include "Reflection/zI3dPaintAccess.h"
#include "Reflection/zIPick3dAccess.h"
#include "Reflection/zITrackEditionAccess.h"
#include "Reflection/zMemberDeclarationRoutines.h"
#include "Reflection/zTransform3dAccess.h"
#include "Support/zTestAssert.h"

#include <cmath>
#include <vector>

using namespace zMathTest;

// An edited object with the members the aspects bind to.
class zCTestEdited
{
    zMETA_VALUE_CLASS(zCTestEdited, zCNullClass, 4100180) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCVec3 m_v3Position;
    zCQuaternion m_qRotation;
    zCVec3 m_v3Center;
    float m_fRadius = 2.0f;
    float m_fAngle = 1.0f;
    int m_iOther = 0;
};

void zCTestEdited::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4100181, m_v3Position);
    zMETA_ATTRIBUTE(4100182, m_qRotation);
    zMETA_ATTRIBUTE(4100183, m_v3Center);
    zMETA_ATTRIBUTE(4100184, m_fRadius);
    zMETA_ATTRIBUTE(4100185, m_fAngle);
    zMETA_ATTRIBUTE(4100186, m_iOther);
}

namespace
{
const zIMetaField& _Field(zUInt32 a_uId)
{
    return *zGetMetaClass<zCTestEdited>().FindField(a_uId, false);
}
#define g_oPositionField _Field(4100181)
#define g_oRotationField _Field(4100182)
#define g_oRadiusField _Field(4100184)
#define g_oAngleField _Field(4100185)
#define g_oOtherField _Field(4100186)

// The edited object as a subject of its class's default aspect, or of another.
zCSubject _Subject(zCTestEdited& a_rEdited, zUInt32 a_uAspectIndex = 0, const zIMetaAspect* a_pAspect = nullptr)
{
    zCVariant vEdited;
    vEdited.SetRef(a_rEdited);
    return zCSubject(vEdited, a_pAspect, a_uAspectIndex);
}

// A pick access whose box is given by the test.
class zCBoxPick : public zIPick3dAccess
{
public:
    void GetBoundingBox(const zCSubject&, zCOBox3& a_rBox) const override
    {
        if (m_bFill)
            a_rBox = m_oBox;
    }
    bool m_bFill = true;
    zCOBox3 m_oBox;
};

class zCFieldMove : public zCFieldMove3dAccess
{
public:
    explicit zCFieldMove(const zIMetaField& a_rField) : m_rField(a_rField) {}
    const zIMetaField& GetField(const zCSubject&, const zCVec3&) const override { return m_rField; }
    const zIMetaField& m_rField;
};

// Records what the aspects draw; arrows are kept whole.
class zCRecordingRenderer : public zCRecordingImRenderer
{
public:
    void DrawEllipse(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3U, const zCVec3& a_v3V,
                     const zCImDrawOpt& a_rOpt) const override
    {
        m_vsCalls.push_back("ellipse " + Text<char>(a_v3Center) + " " + std::to_string(a_fRadius) + " " +
                            Text<char>(a_v3U) + " " + Text<char>(a_v3V));
        m_vColors.push_back(a_rOpt.m_oColor);
    }
    void DrawArrow(const zCVec3& a_rv3From, const zCVec3& a_rv3To, float a_fHeadSize,
                   const zCImDrawOpt& a_rOpt) const override
    {
        m_vsCalls.push_back("arrow " + Text<char>(a_rv3From) + " " + Text<char>(a_rv3To) + " " +
                            std::to_string(a_fHeadSize));
        m_vColors.push_back(a_rOpt.m_oColor);
    }
    void DrawArc(const zSImDrawArc& a_rArc, const zCImDrawOpt& a_rOpt) const override
    {
        m_vArcs.push_back(a_rArc);
        m_vColors.push_back(a_rOpt.m_oColor);
    }
    mutable std::vector<std::string> m_vsCalls;
    mutable std::vector<zCColor> m_vColors;
};

// Looks straight down -Z from z = 10 with a 90 degree view onto a 100 x 100 screen.
zCScreenProjection _MakeProjection()
{
    zCScreenProjection oProjection;
    zCMatrix4 m4View, m4Projection;
    m4View.SetLookAt(zCVec3(0, 0, 10), zCVec3::Null, zCVec3::UnitY);
    m4Projection.SetPerspective(zCt::fPi_2, 1.0f, 0.1f, 100.0f);
    zCMatrix4::Mul(oProjection.m_m4WorldToView, m4Projection, m4View);
    oProjection.m_v2ScreenSize = zCVec2(100, 100);
    oProjection.m_v2InvScreenSize = zCVec2(0.01f, 0.01f);
    return oProjection;
}

// The access an adapter hands out, as its access interface.
template <class t_Access>
t_Access* _GetAccess(zIMetaAdapter* a_pAdapter)
{
    EXPECT_EQ(a_pAdapter->GetAccessClass(), &zGetMetaClass<t_Access>());
    return static_cast<t_Access*>(a_pAdapter->GetAccess());
}
} // namespace

TEST(EditAccess, BasePickingFollowsTheBoundingBox)
{
    zCBoxPick oPick;
    const zCSubject oSubject;
    float fHit = -1.0f;
    oPick.m_bFill = false; // left untouched
    EXPECT_EQ(oPick.PickSegment(oSubject, nullptr, zCVec3::Null, zCVec3::UnitX, fHit), zSPickResult::NothingPickable);
    EXPECT_EQ(oPick.PickRect(oSubject, nullptr, zCFloatRect(), _MakeProjection(), false),
              zSPickResult::NothingPickable);

    oPick.m_bFill = true;
    oPick.m_oBox.m_b3Box = {zCVec3(1, 1, 1), zCVec3(-1, -1, -1)}; // empty
    EXPECT_EQ(oPick.PickSegment(oSubject, nullptr, zCVec3::Null, zCVec3::UnitX, fHit), zSPickResult::NothingPickable);

    oPick.m_oBox.m_b3Box = {zCVec3(-1, -1, -1), zCVec3(1, 1, 1)};
    oPick.m_oBox.m_m4Transform = zCMatrix4(zCVec3(5, 0, 0), zCQuaternion(), zCVec3::UnitAll);
    EXPECT_EQ(oPick.PickSegment(oSubject, nullptr, zCVec3::Null, zCVec3(10, 0, 0), fHit), zSPickResult::Picked);
    EXPECT_FLOAT_EQ(fHit, 0.4f);
    EXPECT_EQ(oPick.PickSegment(oSubject, nullptr, zCVec3(5, 0, 0), zCVec3(10, 0, 0), fHit), zSPickResult::Picked);
    EXPECT_EQ(fHit, 0.0f); // starts inside
    EXPECT_EQ(oPick.PickSegment(oSubject, nullptr, zCVec3(0, 3, 0), zCVec3(10, 3, 0), fHit), zSPickResult::NotPicked);

    // The box (4..6, -1..1, -1..1) seen from z = 10 covers about x 65..80, y 44..56 on screen.
    oPick.m_oBox.m_m4Transform.SetIdentity();
    oPick.m_oBox.m_b3Box = {zCVec3(0, 0, 0), zCVec3(1, 1, 1)};
    const zCScreenProjection oProjection = _MakeProjection();
    const zCVec3 v3Corner = oProjection.ConvertWorldToScreenPoint(zCVec3(1, 1, 1));
    EXPECT_NEAR(v3Corner.m_fX, 50.0f + 50.0f / 9.0f, 1e-3f);
    EXPECT_EQ(oPick.PickRect(oSubject, nullptr, zCFloatRect(zCVec2(40, 40), zCVec2(20, 20)), oProjection, true),
              zSPickResult::Picked);
    // One corner on the edge: rejected when all corners must be inside.
    const zCFloatRect oEdge(zCVec2(50, 40), zCVec2(20, 20));
    EXPECT_EQ(oPick.PickRect(oSubject, nullptr, oEdge, oProjection, true), zSPickResult::NotPicked);
    EXPECT_EQ(oPick.PickRect(oSubject, nullptr, oEdge, oProjection, false), zSPickResult::Picked);
}

TEST(EditAccess, NoPickFunctionMoversAndDefaults)
{
    zCNoPick3dAdapter oNoPick;
    zCOBox3 oBox;
    oBox.m_m4Transform = zCMatrix4(zCVec3(1, 2, 3), zCQuaternion(), zCVec3::UnitAll);
    oNoPick.GetBoundingBox(zCSubject(), oBox);
    EXPECT_EQ(oBox.m_b3Box.m_v3Min, zCVec3(3.4028235e38f, 3.4028235e38f, 3.4028235e38f));
    EXPECT_EQ(oBox.m_b3Box.m_v3Max, zCVec3(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f));
    EXPECT_EQ(oBox.m_m4Transform.GetRow3(3), zCVec3(1, 2, 3));
    float fHit;
    EXPECT_EQ(oNoPick.PickSegment(zCSubject(), nullptr, zCVec3::Null, zCVec3::UnitX, fHit),
              zSPickResult::NothingPickable);
    EXPECT_EQ(oNoPick.GetAccess(), static_cast<zIPick3dAccess*>(&oNoPick));

    zCTestEdited oEdited;
    const zCSubject oSubject = _Subject(oEdited);
    zCFieldMove oFieldMove(g_oPositionField);
    oFieldMove.Move(oSubject, zCVec3(1, 2, 3));
    EXPECT_EQ(oEdited.m_v3Position, zCVec3(1, 2, 3));
    EXPECT_EQ(oFieldMove.GetAxes(oSubject), zSAxisMask());
    EXPECT_EQ(oFieldMove.GetClassId(), 43686560u);

    zCFuncMove3dAccess oFuncMove;
    zCFuncPick3dAccess oFuncPick;
    zCExpectAssertions oExpect;
    oFuncMove.Move(oSubject, zCVec3::UnitX);
    oFuncPick.GetBoundingBox(oSubject, oBox);
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_TRUE(oExpect.Has("m_pfFunc != 0"));
    oFuncMove.m_pfFunc = [](const zCSubject& a_rSubject, const zCVec3& a_rv3Delta)
    { static_cast<zCTestEdited*>(a_rSubject.GetVariant().GetValuePtr())->m_v3Center += a_rv3Delta; };
    oFuncMove.Move(oSubject, zCVec3::UnitX);
    EXPECT_EQ(oEdited.m_v3Center, zCVec3::UnitX);

    zCFieldMove oWrongField(g_oRadiusField);
    oWrongField.Move(oSubject, zCVec3::UnitX);
    EXPECT_TRUE(oExpect.Has("rMetaField.GetType() == zCVec3::MetaClass()"));
    oFieldMove.Move(zCSubject(), zCVec3::UnitX);
    EXPECT_TRUE(oExpect.Has("pObj != 0"));
    EXPECT_EQ(oEdited.m_fRadius, 2.0f);

    zI3dPaintAccess oPaint;
    zInt32 iResult = 0;
    oPaint.Reserved0(oSubject, iResult);
    EXPECT_EQ(iResult, 2);
    EXPECT_EQ(oPaint.GetClassId(), 275919510u);
    EXPECT_EQ(zITrackEditionAccess().GetClassId(), 112986670u);
}

TEST(EditAccess, SelectionBoxOfSeveralSubjects)
{
    zCOBox3 oBox;
    zComputeSelectionBox(nullptr, 0, oBox);
    EXPECT_EQ(oBox.m_b3Box.m_v3Min.m_fX, 3.4028235e38f);
    EXPECT_TRUE(oBox.m_m4Transform.IsIdentity());

    // Each subject reaches its pick access through an aspect of its own.
    static zIMetaAspect* s_apAspects[3] = {};
    static zCTAccessAdapter<zCBoxPick, zIPick3dAccess>* s_pFirst = nullptr;
    static zCTAccessAdapter<zCBoxPick, zIPick3dAccess>* s_pSecond = nullptr;
    if (s_pFirst == nullptr)
    {
        zCMetaClass& rClass = static_cast<zCMetaClass&>(*zSTMetaClassOf<zCTestEdited>::GrabPointer());
        for (zIMetaAspect*& rpAspect : s_apAspects)
            rpAspect = &__zDeclareAspect<zCTestEdited, zIMetaAspect>();
        s_pFirst = new zCTAccessAdapter<zCBoxPick, zIPick3dAccess>();
        s_pSecond = new zCTAccessAdapter<zCBoxPick, zIPick3dAccess>();
        rClass.AddAdapter(*s_pFirst, s_apAspects[0], 0, zCTStr<char>());
        rClass.AddAdapter(*new zCNoPick3dAdapter(), s_apAspects[1], 0, zCTStr<char>());
        rClass.AddAdapter(*s_pSecond, s_apAspects[2], 0, zCTStr<char>());
    }
    s_pFirst->m_oBox.m_b3Box = {zCVec3(-1, -1, -1), zCVec3(1, 1, 1)};
    s_pFirst->m_oBox.m_m4Transform =
        zCMatrix4(zCVec3(5, 0, 0), zCQuaternion(zCt::fPi / 4, zCVec3::UnitY), zCVec3::UnitAll);
    s_pSecond->m_oBox.m_b3Box = {zCVec3(0, 0, 0), zCVec3(1, 2, 3)};
    zCTestEdited aObjects[3];
    zCSubject aSubjects[3] = {_Subject(aObjects[0], 0, s_apAspects[0]), _Subject(aObjects[1], 0, s_apAspects[1]),
                              _Subject(aObjects[2], 0, s_apAspects[2])};

    zComputeSelectionBox(aSubjects, 1, oBox);
    EXPECT_EQ(oBox.m_m4Transform.GetRow3(3), zCVec3(5, 0, 0)); // the subject's own box and frame

    zCOBox3 oMerged;
    oMerged.m_m4Transform = zCMatrix4(zCVec3(7, 7, 7), zCQuaternion(), zCVec3::UnitAll);
    zComputeSelectionBox(aSubjects, 3, oMerged);
    const float fHalfDiagonal = std::sqrt(2.0f);
    EXPECT_NEAR(oMerged.m_b3Box.m_v3Min.m_fX, 0.0f, 1e-6f);
    EXPECT_NEAR(oMerged.m_b3Box.m_v3Max.m_fX, 5.0f + fHalfDiagonal, 1e-5f);
    EXPECT_NEAR(oMerged.m_b3Box.m_v3Min.m_fZ, -fHalfDiagonal, 1e-5f);
    EXPECT_EQ(oMerged.m_b3Box.m_v3Max.m_fZ, 3.0f);
    EXPECT_EQ(oMerged.m_m4Transform.GetRow3(3), zCVec3(7, 7, 7)); // frame kept
}

TEST(MetaAspects, RadiusRingDrawsPicksAndMoves)
{
    zCTestEdited oEdited;
    zCSubject oSubject = _Subject(oEdited);
    zCRadiusMetaAspect oAspect;
    oAspect.m_pRadiusField = &g_oRadiusField;
    oAspect.m_oCenter.SetField(&g_oPositionField);
    EXPECT_TRUE(oAspect.UsesField(g_oRadiusField));
    EXPECT_FALSE(oAspect.UsesField(g_oOtherField));
    oAspect.m_vpFields.AddCopy(&g_oOtherField);
    EXPECT_TRUE(oAspect.UsesField(g_oOtherField));
    EXPECT_EQ(oAspect.GetAdaptersCount(zCVariant()), 1u);
    EXPECT_STREQ(oAspect.GetAdapter(1)->GetName().GetBuffer(), "RadiusPick3d");
    EXPECT_EQ(oAspect.GetAdapter(1)->GetAspect(), &oAspect);
    EXPECT_EQ(oAspect.GetAdapter(3), nullptr);

    zCRecordingRenderer oRenderer;
    zCDebugDrawInfo oInfo;
    oInfo.m_oColor = zCColor(1, 0, 0, 1);
    _GetAccess<zIDraw3dAccess>(oAspect.GetAdapter(0))->Draw(oSubject, oRenderer, oInfo);
    ASSERT_EQ(oRenderer.m_vsCalls.size(), 3u);
    EXPECT_EQ(oRenderer.m_vsCalls[0], "ellipse [0|0|0] 2.000000 [0|0|-1] [1|-0|0]");
    EXPECT_EQ(oRenderer.m_vsCalls[1], "arrow [0|0|0] [0|0|2] 0.300000");
    EXPECT_EQ(oRenderer.m_vsCalls[2], "arrow [0|0|2] [0|0|0] 0.300000");
    EXPECT_EQ(oRenderer.m_vColors[0], zCColor(1, 0, 0, 1));

    zIPick3dAccess* pPick = _GetAccess<zIPick3dAccess>(oAspect.GetAdapter(1));
    float fHit = -1.0f;
    EXPECT_EQ(pPick->PickSegment(oSubject, nullptr, zCVec3(2.05f, 1, 0), zCVec3(2.05f, -1, 0), fHit),
              zSPickResult::Picked);
    EXPECT_EQ(fHit, 0.5f);
    EXPECT_EQ(pPick->PickSegment(oSubject, nullptr, zCVec3(1, 1, 0), zCVec3(1, -1, 0), fHit), zSPickResult::NotPicked);
    zCOBox3 oBox;
    pPick->GetBoundingBox(oSubject, oBox);
    EXPECT_EQ(oBox.m_b3Box.m_v3Max, zCVec3(0.1f, 0.1f, 2.1f));

    zIMove3dAccess* pMove = _GetAccess<zIMove3dAccess>(oAspect.GetAdapter(2));
    EXPECT_EQ(pMove->GetAxes(oSubject), (zSAxisMask{0, 0, 1}));
    pMove->Move(oSubject, zCVec3(0, 0, 1));
    EXPECT_EQ(oEdited.m_fRadius, 3.0f);
    oEdited.m_fRadius = 2.0f;
    pMove->Move(oSubject, zCVec3(1, 0, 0));
    EXPECT_NEAR(oEdited.m_fRadius, std::sqrt(5.0f), 1e-6f);

    zCRadiusMetaAspect oUnbound;
    zCExpectAssertions oExpect;
    EXPECT_EQ(oUnbound._GetRadius(&oEdited), 0.0f);
    EXPECT_TRUE(oExpect.Has("m_pRadiusField != 0"));
}

TEST(MetaAspects, ColoursFollowTheDrawStates)
{
    zCTestEdited oEdited;
    const zCSubject oSubject = _Subject(oEdited);
    zCRadiusMetaAspect oAspect;
    oAspect.m_pRadiusField = &g_oRadiusField;
    oAspect.m_oFirstStateColor = zCColor(1, 0, 0, 1);
    oAspect.m_bUseFirstStateColor = true;
    oAspect.m_oIdleColor = zCColor(0, 0, 1, 1);
    oAspect.m_bUseIdleColor = true;
    oAspect.m_oEnabled.SetConstant(false);
    zCDebugDrawInfo oInfo;
    oInfo.m_oColor = zCColor(0, 1, 0, 1);
    EXPECT_EQ(oAspect._GetColor(oSubject, oInfo), zCColor(0.5f, 0.5f, 0.5f, 1.0f)); // disabled
    oInfo.m_bHighlighted = true;
    EXPECT_EQ(oAspect._GetColor(oSubject, oInfo), zCColor(0, 1, 0, 1)); // no second-state colour
    oInfo.m_bSelected = true;
    EXPECT_EQ(oAspect._GetColor(oSubject, oInfo), zCColor(1, 0, 0, 1));
    oInfo = zCDebugDrawInfo();
    oAspect.m_oEnabled.SetConstant(true);
    EXPECT_EQ(oAspect._GetColor(oSubject, oInfo), zCColor(0, 0, 1, 1));
    oAspect.m_oEnabled.SetCallable([](const zCSubject&) { return false; });
    zCRecordingRenderer oRenderer;
    _GetAccess<zIDraw3dAccess>(oAspect.GetAdapter(0))->Draw(oSubject, oRenderer, oInfo);
    EXPECT_EQ(oRenderer.m_vColors[0], zCColor(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(MetaAspects, AngleArcHandlesAndMoves)
{
    zCTestEdited oEdited;
    oEdited.m_fAngle = zCt::fPi_2;
    zCAngleMetaAspect oAspect;
    EXPECT_STREQ(oAspect.GetName().GetBuffer(), "Angle");
    oAspect.SetAngleValue(zCTAspectValueSource<float>(&g_oAngleField, 0.0f));
    EXPECT_STREQ(oAspect.GetName().GetBuffer(), "m_fAngle");
    EXPECT_TRUE(oAspect.UsesField(g_oAngleField));
    oAspect.m_oRadius.SetConstant(2.0f);
    oAspect.m_oCenter.SetConstant(zCVec3(1, 0, 1));
    EXPECT_EQ(oAspect.GetAdaptersCount(zCVariant()), 2u);
    EXPECT_STREQ(oAspect.GetAdapter(2)->GetName().GetBuffer(), "RadiusMove3d");

    // A zero direction: around +Z with side axis +X.
    const zCSubject oStart = _Subject(oEdited, 0), oEnd = _Subject(oEdited, 1);
    zCRecordingRenderer oRenderer;
    zCDebugDrawInfo oInfo;
    oInfo.m_oDrawOpt.m_oColor = zCColor(0, 1, 1, 1);
    _GetAccess<zIDraw3dAccess>(oAspect.GetAdapter(0))->Draw(oStart, oRenderer, oInfo);
    ASSERT_EQ(oRenderer.m_vArcs.size(), 1u);
    const zSImDrawArc& rArc = oRenderer.m_vArcs[0];
    EXPECT_EQ(rArc.m_v3AxisV, zCVec3::UnitZ);
    EXPECT_EQ(rArc.m_v3AxisU, zCVec3::UnitX);
    EXPECT_EQ(rArc.m_fStartAngle, -zCt::fPi_2 * 0.5f);
    EXPECT_EQ(rArc.m_fEndAngle, zCt::fPi_2 * 0.5f);
    EXPECT_EQ(rArc.m_v3Center, zCVec3(1, 0, 1));
    EXPECT_EQ(rArc.m_uSegmentsCount, 16u);
    EXPECT_EQ(oRenderer.m_vColors[0], zCColor(0, 1, 1, 1));

    const zCVec3 v3End = oAspect._ComputeHandle(oEnd);
    EXPECT_NEAR(v3End.m_fX, 1.0f + std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(v3End.m_fZ, 1.0f + std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(oAspect._ComputeHandle(oStart).m_fX, 1.0f - std::sqrt(2.0f), 1e-6f);

    // A handle along the direction closes the arc.
    oAspect.m_oDirection.SetConstant(zCVec3(0, 0, 5));
    zIMove3dAccess* pMove = _GetAccess<zIMove3dAccess>(oAspect.GetAdapter(2));
    EXPECT_EQ(pMove->GetAxes(oStart), (zSAxisMask{1, 0, 1}));
    const zCVec3 v3Handle = oAspect._ComputeHandle(oStart);
    pMove->Move(oStart, zCVec3(1, 0, 1 + 2) - v3Handle);
    EXPECT_NEAR(oEdited.m_fAngle, 0.0f, 1e-6f);

    zIPick3dAccess* pPick = _GetAccess<zIPick3dAccess>(oAspect.GetAdapter(1));
    float fHit = -1.0f;
    EXPECT_EQ(pPick->PickSegment(oStart, nullptr, zCVec3(1, 5, 3), zCVec3(1, -5, 3), fHit), zSPickResult::Picked);
    EXPECT_NEAR(fHit, 0.49f, 1e-5f);
    EXPECT_EQ(pPick->PickSegment(oStart, nullptr, zCVec3(9, 5, 3), zCVec3(9, -5, 3), fHit), zSPickResult::NotPicked);

    zCAngleMetaAspect oUnbound;
    zCExpectAssertions oExpect;
    oUnbound._SetAngle(&oEdited, 1.0f);
    EXPECT_TRUE(oExpect.Has("m_oAngleValue.GetField() != 0"));
}

TEST(MetaAspects, PosRotPicksMovesAndTurnsInItsReferenceFrame)
{
    zCTestEdited oEdited;
    oEdited.m_v3Position = zCVec3(1, 0, 0);
    const zCSubject oSubject = _Subject(oEdited);
    zCPosRotMetaAspect oAspect;
    EXPECT_STREQ(oAspect.GetName().GetBuffer(), "PosRot");
    oAspect.Bind(&g_oPositionField, &g_oRotationField, zCVec3(0, 1, 1));
    EXPECT_TRUE(oAspect.UsesField(g_oRotationField));
    zIPick3dAccess* pPick = _GetAccess<zIPick3dAccess>(oAspect.GetAdapter(0));
    float fHit;
    EXPECT_EQ(pPick->PickSegment(oSubject, nullptr, zCVec3(-5, 0, 0), zCVec3(5, 0, 0), fHit), zSPickResult::NotPicked);
    EXPECT_EQ(pPick->PickRect(oSubject, nullptr, zCFloatRect(zCVec2(0, 0), zCVec2(100, 100)), _MakeProjection(), false),
              zSPickResult::NothingPickable);

    // The reference frame turns 90 degrees about Y and sits at (0, 0, 10).
    oAspect.Bind(&g_oPositionField, &g_oRotationField, zCVec3(0.5f, 0.5f, 0.5f));
    const zCQuaternion qQuarter(zCt::fPi_2, zCVec3::UnitY);
    oAspect.m_oReferenceRotation.SetConstant(qQuarter);
    oAspect.m_oReferencePosition.SetConstant(zCVec3(0, 0, 10));
    zCOBox3 oBox;
    pPick->GetBoundingBox(oSubject, oBox);
    const zCVec3 v3World = oBox.m_m4Transform.TransformPoint(zCVec3::Null);
    EXPECT_NEAR(v3World.m_fX, 0.0f, 1e-6f); // (1, 0, 0) turned to (0, 0, -1), then moved
    EXPECT_NEAR(v3World.m_fZ, 9.0f, 1e-6f);
    EXPECT_EQ(pPick->PickSegment(oSubject, nullptr, zCVec3(0, 5, 9), zCVec3(0, -5, 9), fHit), zSPickResult::Picked);
    EXPECT_NEAR(fHit, 0.45f, 1e-5f);

    zIMove3dAccess* pMove = _GetAccess<zIMove3dAccess>(oAspect.GetAdapter(1));
    pMove->Move(oSubject, zCVec3(1, 0, 0));
    EXPECT_NEAR(oEdited.m_v3Position.m_fX, 1.0f, 1e-6f);
    EXPECT_NEAR(oEdited.m_v3Position.m_fZ, 1.0f, 1e-6f); // world +X is local +Z here

    zIRotate3dAccess* pRotate = _GetAccess<zIRotate3dAccess>(oAspect.GetAdapter(2));
    pRotate->Rotate(oSubject, nullptr, zCVec3::UnitX, zCt::fPi_2);
    EXPECT_TRUE(SameRotation(oEdited.m_qRotation, glm::angleAxis(zCt::fPi_2, glm::vec3(1, 0, 0)), 1e-6f));
    pRotate->Rotate(oSubject, nullptr, zCVec3::UnitY, zCt::fPi_2);
    const glm::quat qExpected =
        glm::angleAxis(zCt::fPi_2, glm::vec3(0, 1, 0)) * glm::angleAxis(zCt::fPi_2, glm::vec3(1, 0, 0));
    EXPECT_TRUE(SameRotation(oEdited.m_qRotation, qExpected, 1e-6f));
    zCQuaternion qShown;
    pRotate->GetRotation(oSubject, qShown);
    EXPECT_TRUE(SameRotation(qShown, ToGlm(oEdited.m_qRotation) * ToGlm(qQuarter), 1e-6f));
    zCVec3 v3First, v3Second;
    pRotate->GetRotationAxes(oSubject, v3First, v3Second);
    EXPECT_EQ(v3First, zCVec3::UnitX);
    EXPECT_EQ(pRotate->GetAxes(oSubject), zSAxisMask());
}

TEST(MetaAspects, ADeclaredAspectGivesItsClassItsAdapters)
{
    static zCPosRotMetaAspect* s_pAspect = nullptr;
    if (s_pAspect == nullptr)
    {
        s_pAspect = &__zDeclareAspect<zCTestEdited, zCPosRotMetaAspect>();
        s_pAspect->Bind(&g_oPositionField, &g_oRotationField, zCVec3(1, 1, 1));
        s_pAspect->SetLabel(zCTStrLiteral<char>("Point 0"));
    }
    EXPECT_STREQ(s_pAspect->GetName().GetBuffer(), "<unnamed aspect>");
    zCTestEdited oEdited;
    const zCSubject oSubject = _Subject(oEdited, 0, s_pAspect);
    zIMove3dAccess* pMove = oSubject.GetAccess<zIMove3dAccess>();
    ASSERT_NE(pMove, nullptr);
    pMove->Move(oSubject, zCVec3(1, 2, 3));
    EXPECT_EQ(oEdited.m_v3Position, zCVec3(1, 2, 3));
    ASSERT_NE(oSubject.GetAccess<zIRotate3dAccess>(), nullptr);
    // The default aspect has none of them.
    EXPECT_EQ(_Subject(oEdited).GetAccess<zIMove3dAccess>(), nullptr);
    EXPECT_STREQ(zGetMetaClass<zIMove3dAccess>().GetLabel().GetBuffer(), "Move");
    EXPECT_TRUE(zGetMetaClass<zIPick3dAccess>().IsAbstract());
}

namespace
{
// A handler reference is only passed on: any address stands for it.
zUInt64 g_u64Handler = 0;
const zCSubject* g_pHandlerSubject = nullptr;
zIValuesUiHandler& _GetTestHandler(const zCSubject& a_rSubject)
{
    g_pHandlerSubject = &a_rSubject;
    return *reinterpret_cast<zIValuesUiHandler*>(&g_u64Handler);
}
} // namespace

TEST(AccessInterfaces, FunctionFormsCheckTheirFunctionAndForward)
{
    static const zCSubject* s_pSubject = nullptr;
    static zCImRenderer* s_pRenderer = nullptr;
    static const zCDebugDrawInfo* s_pInfo = nullptr;

    const zCSubject oSubject;
    zCRecordingRenderer oRenderer;
    const zCDebugDrawInfo oInfo;
    zCFuncDraw3dAccess oDraw;
    zCFuncValuesUiAccess oUi;
    {
        zCExpectAssertions oExpect;
        oDraw.Draw(oSubject, oRenderer, oInfo);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_pfFunc != NULL");
        oExpect.Clear();
        // Without a function the handler is a null reference, reported as such.
        oUi.GetHandler(oSubject);
        ASSERT_EQ(oExpect.Count(), 2u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_pfFunc != NULL");
        EXPECT_EQ(oExpect[1].m_sWritten, "Null reference required");
    }

    oDraw.m_pfFunc = [](const zCSubject& a_rSubject, zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo)
    {
        s_pSubject = &a_rSubject;
        s_pRenderer = &a_rRenderer;
        s_pInfo = &a_rInfo;
    };
    static_cast<const zIDraw3dAccess&>(oDraw).Draw(oSubject, oRenderer, oInfo);
    EXPECT_EQ(s_pSubject, &oSubject);
    EXPECT_EQ(s_pRenderer, &oRenderer);
    EXPECT_EQ(s_pInfo, &oInfo);

    oUi.m_pfFunc = &_GetTestHandler;
    EXPECT_EQ(&static_cast<const zIValuesUiAccess&>(oUi).GetHandler(oSubject),
              reinterpret_cast<zIValuesUiHandler*>(&g_u64Handler));
    EXPECT_EQ(g_pHandlerSubject, &oSubject);
}

TEST(AccessInterfaces, RegisteredUnderTheirIdsAndKinds)
{
    struct zSCase
    {
        zUInt32 m_uId;
        const char* m_szName;
        bool m_bAbstract;
    };
    const zSCase aCases[] = {
        {2118894, "zCFuncDraw3dAccess", true},          {56095, "zCFuncValuesUiAccess", false},
        {1856088, "zIBinarySerializationAccess", true}, {1856089, "zITreeSerializationAccess", true},
        {57096, "zIValuesDisplayAccess", true},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szName);
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(rCase.m_uId);
        ASSERT_NE(pClass, nullptr);
        EXPECT_STREQ(pClass->GetName().GetBuffer(), rCase.m_szName);
        EXPECT_EQ(pClass->IsAbstract(), rCase.m_bAbstract);
        EXPECT_TRUE(pClass->IsKindOf(zGetMetaClass<zIAccess>()));
    }
    EXPECT_EQ(zCFuncDraw3dAccess().GetClassId(), 2118894u);
    EXPECT_EQ(zIBinarySerializationAccess().GetClassId(), 1856088u);
    EXPECT_EQ(&zCFuncValuesUiAccess().GetMetaClass(), &zGetMetaClass<zCFuncValuesUiAccess>());

    // Built through its meta-class: no function by default, the function copied.
    const zIMetaClass& rUiClass = zGetMetaClass<zCFuncValuesUiAccess>();
    zCFuncValuesUiAccess* pDefault = rUiClass.CreateObjectPtrT<zCFuncValuesUiAccess>();
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(pDefault->m_pfFunc, nullptr);
    zCFuncValuesUiAccess oSource;
    oSource.m_pfFunc = &_GetTestHandler;
    zCFuncValuesUiAccess* pCopy = rUiClass.CreateObjectCopyPtrT(oSource);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_pfFunc, &_GetTestHandler);
    rUiClass.DeleteObject(pDefault);
    rUiClass.DeleteObject(pCopy);
}
