// The game-folder classes of the game UI, credits, external values, script
// parameters, material editing and statistics: their reflection records, and the
// fixed arrays and signals the game UI instantiates for them.

#include "Game/zCExternalValuesGo.h"
#include "Game/zCGameCredits.h"
#include "Game/zCMaterialEditionListGo.h"
#include "Game/zCStatisticsCollection.h"
#include "Game/zCUIGameButton.h"
#include "Game/zCUINavigable.h"
#include "Game/zCUINavigableZone.h"
#include "Game/zCUIVfxWindow.h"
#include "Game/zIScriptParameter.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"
#include "Support/zTestAssert.h"
#include "Support/zTestMetaRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GameUiAndToolClasses, EveryRowIsFoundByItsIdWithItsRecord)
{
    zExpectClassRows({
        {140872333, "zCExternalValuesGo", "zIImmaterialGo", false, true},
        {267374861, "zCGameCredits", "zISerializable", false, true},
        {267374858, "zCGameCreditsLine", "zISerializable", false, true},
        {256146604, "zCUIGameButton", "zCUIWindow", false, false},
        {256146599, "zCUIGameButtonStateAnim", "zISerializable", false, true},
        {256136032, "zCUINavigable", "zCUIWindow", false, false},
        {257004346, "zCUINavigableZone", "zCUIWindow", false, false},
        {263736416, "zCUIVfxWindow", "zCUIWindow", false, false},
        {314785765, "zIUIGameButtonAction", "zISerializable", true, true},
    });
}

namespace
{
// Windows are destroyed before they are deleted.
struct zSDestroyWindows
{
    explicit zSDestroyWindows(std::initializer_list<zCUIWindow*> a_lpWindows) : m_vpWindows(a_lpWindows) {}
    ~zSDestroyWindows()
    {
        for (zCUIWindow* pWindow : m_vpWindows)
            pWindow->Destroy();
    }
    std::vector<zCUIWindow*> m_vpWindows;
};
} // namespace

TEST(GameUiAndToolClasses, NavigableArraysTestTheirBoundOnEveryAccess)
{
    zCUINavigable aoNavigables[4];
    zCUIGameButton oButton;
    const zSDestroyWindows oDestroy{&aoNavigables[0], &aoNavigables[1], &aoNavigables[2], &aoNavigables[3], &oButton};
    zCTArrayBase<zCUINavigable*, 4> apNavigables;
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        apNavigables[uIndex] = &aoNavigables[uIndex];
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(apNavigables[3], &aoNavigables[3]);
        EXPECT_EQ(oExpect.Count(), 0u);
        zCUINavigable* pOut = apNavigables[4];
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].Operand("a_szGreaterValueName"), "t_uLength");
        EXPECT_EQ(oExpect[0].Operand("a_szLesserValueName"), "a_uIndex");
        EXPECT_EQ(oExpect[0].Operand("a_uLesserValue"), "4");
        // Continued past the assertion, the access stays inside the array.
        EXPECT_EQ(pOut, &aoNavigables[3]);
    }

    // The copies go through the tested index: every element arrives.
    const zCTArrayBase<zCUINavigable*, 4> apCopy(apNavigables);
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        EXPECT_EQ(apCopy[uIndex], &aoNavigables[uIndex]);

    oButton.m_aoStateAnims[zSUIGameButtonState::Active].m_sAnimName = zCTStrLiteral<char>("Glow");
    oButton.m_aoStateAnims[zSUIGameButtonState::Disabled].m_fFps = 6.0f;
    const zCTArrayBase<zCUIGameButtonStateAnim, 5> aoAnims(oButton.m_aoStateAnims);
    EXPECT_EQ(aoAnims[zSUIGameButtonState::Active].m_sAnimName, zCTStrLiteral<char>("Glow"));
    EXPECT_EQ(aoAnims[zSUIGameButtonState::Disabled].m_fFps, 6.0f);
    EXPECT_EQ(aoAnims[zSUIGameButtonState::Standard].m_oSheetSize, zCUInt2(1, 1));
    EXPECT_EQ(aoNavigables[0].GetMargin(0), 0);
}

namespace
{
struct zSClickCounter
{
    void OnClick(zCUINavigable& a_rNavigable)
    {
        ++m_uCount;
        m_pLast = &a_rNavigable;
    }
    zUInt m_uCount = 0;
    zCUINavigable* m_pLast = nullptr;
};
} // namespace

TEST(GameUiAndToolClasses, ANavigableClickCallsItsBoundHandlerOnly)
{
    zCUINavigable oNavigable;
    const zSDestroyWindows oDestroy{&oNavigable};
    {
        zCExpectAssertions oExpect;
        oNavigable.Click(); // nothing bound: nothing called, nothing asserted
        EXPECT_EQ(oExpect.Count(), 0u);
    }
    zSClickCounter oCounter;
    oNavigable.m_oOnClick = zCTCall1<zCUINavigable&, void>::FromMethod<&zSClickCounter::OnClick>(oCounter);
    oNavigable.Click();
    EXPECT_EQ(oCounter.m_uCount, 1u);
    EXPECT_EQ(oCounter.m_pLast, &oNavigable);

    // Calling an empty callable directly is a caller's bug.
    zCExpectAssertions oExpect;
    zCTCall1<zCUINavigable&, void>().Call(oNavigable);
    EXPECT_TRUE(oExpect.Has("m_oImpl.empty() == false"));
}

namespace
{
using zTButtonSignal = zCTCallSafeSignal1<zCUIGameButton&, void>;

struct zSButtonSignalHandler
{
    void OnStateChanged(zCUIGameButton& a_rButton)
    {
        m_vpButtons.push_back(&a_rButton);
        if (m_pSignalToDestroy != nullptr)
            m_pSignalToDestroy->~zTButtonSignal();
    }
    std::vector<zCUIGameButton*> m_vpButtons;
    zTButtonSignal* m_pSignalToDestroy = nullptr;
};
} // namespace

TEST(GameUiAndToolClasses, AButtonSignalRefusesToBeDestroyedWhileItFires)
{
    zCUIGameButton oButton;
    const zSDestroyWindows oDestroy{&oButton};
    zSButtonSignalHandler oHandler;
    oButton.m_oOnStateChanged.Add(
        zCTCall1<zCUIGameButton&, void>::FromMethod<&zSButtonSignalHandler::OnStateChanged>(oHandler));
    oButton.m_oOnStateChanged.Call(oButton);
    ASSERT_EQ(oHandler.m_vpButtons.size(), 1u);
    EXPECT_EQ(oHandler.m_vpButtons[0], &oButton);
    oButton.m_oOnStateChanged.m_vCalls.Clear();

    // A signal in storage of its own, destroyed by its handler while firing.
    alignas(zTButtonSignal) unsigned char acStorage[sizeof(zTButtonSignal)];
    zTButtonSignal* pSignal = ::new (acStorage) zTButtonSignal();
    zSButtonSignalHandler oDestroyer;
    oDestroyer.m_pSignalToDestroy = pSignal;
    pSignal->Add(zCTCall1<zCUIGameButton&, void>::FromMethod<&zSButtonSignalHandler::OnStateChanged>(oDestroyer));
    zCExpectAssertions oExpect;
    pSignal->Call(oButton);
    EXPECT_TRUE(oExpect.Has("m_uNextCall == zCt::uMax"));
    EXPECT_EQ(oDestroyer.m_vpButtons.size(), 1u);
}

namespace
{
zCMetaTypeFullId zFullId(std::initializer_list<zUInt32> a_luParts)
{
    zCMetaTypeFullId oFullId;
    for (zUInt32 uPart : a_luParts)
        oFullId.Append(uPart, false);
    return oFullId;
}

// A vector of object pointers held as an attribute: found by its full id, a kind
// of the buffer of the same pointers, and written by copying the pointers.
template <class C, class E>
void zExpectPointerVectorAttribute(zUInt32 a_uAttributeId, zUInt32 a_uElementClassId)
{
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<E*>>();
    const zIMetaClass& rBuffer = zGetMetaClass<zCTBuffer<E*>>();
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615500, 8456, 8185867, a_uElementClassId})), &rVector);
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615495, 8185867, a_uElementClassId})), &rBuffer);
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(zFullId({17615500, 8456, 8185867})), nullptr);
    EXPECT_EQ(rVector.GetSuperClass(), &rBuffer);

    const zIMetaAttribute* pAttribute = zGetMetaClass<C>().FindAttribute(a_uAttributeId, false);
    ASSERT_NE(pAttribute, nullptr);
    EXPECT_EQ(pAttribute->GetType(), &rVector);
    C oObject;
    E oFirst;
    E oSecond;
    zCTVector<E*> vpSource;
    vpSource.AddCopy(&oFirst);
    vpSource.AddCopy(&oSecond);
    zCVariant vSource;
    vSource.SetRef(vpSource);
    pAttribute->SetValue(&oObject, vSource);
    zCVariant vLive;
    pAttribute->GetValue(&oObject, vLive);
    const zCTVector<E*>& rvpHeld = vLive.GetValue<zCTVector<E*>>();
    ASSERT_EQ(rvpHeld.GetLength(), 2u);
    EXPECT_EQ(rvpHeld[0], &oFirst);
    EXPECT_EQ(rvpHeld[1], &oSecond);
    // The object owns what it holds: the test's elements are taken back.
    const_cast<zCTVector<E*>&>(rvpHeld).Clear();
}
} // namespace

TEST(GameUiAndToolClasses, MaterialEntriesAndStatisticsSamplesAreHeldAsPointerVectors)
{
    zExpectPointerVectorAttribute<zCMaterialEditionListGo, zCMaterialEditionListEntry>(81777537, 81777646);
    zExpectPointerVectorAttribute<zCStatisticsCollection, zCStatisticsSample>(352562781, 352572780);
}

TEST(GameUiAndToolClasses, ScriptParametersShowTheirNameReadOnlyAndTheirSetFlag)
{
    const zIMetaClass& rBase = zGetMetaClass<zIScriptParameter>();
    const zIMetaProperty* pName = rBase.FindProperty(67898093, false);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(std::string(pName->GetName().GetBuffer()), "GetName");
    EXPECT_EQ(std::string(pName->GetLabel().GetBuffer()), "Name");
    EXPECT_FALSE(pName->CanSetValue());
    const zIMetaAttribute* pOverride = rBase.FindAttribute(67955044, false);
    ASSERT_NE(pOverride, nullptr);
    EXPECT_EQ(std::string(pOverride->GetLabel().GetBuffer()), "Set");

    zCScriptParameterFloat oParam;
    oParam.m_sName = zCTStrLiteral<char>("Speed");
    zCVariant vName;
    pName->GetValue(&oParam, vName);
    oParam.m_sName = zCTStrLiteral<char>("Other");
    EXPECT_EQ(vName.GetValue<zCTString<char>>(), zCTStrLiteral<char>("Speed"));

    struct zSCase
    {
        const zIMetaClass* m_pClass;
        zUInt32 m_uClassId;
        zUInt32 m_uValueId;
        const zIMetaType* m_pValueType;
    };
    for (const zSCase& rCase :
         {zSCase{&zGetMetaClass<zCScriptParameterInt>(), 67898246, 67898240, &zGetMetaType<zInt32>()},
          zSCase{&zGetMetaClass<zCScriptParameterFloat>(), 67898263, 67898274, &zGetMetaType<float>()},
          zSCase{&zGetMetaClass<zCScriptParameterString>(), 67899993, 67898287, &zGetMetaType<zCTString<char>>()}})
    {
        EXPECT_EQ(rCase.m_pClass->GetId(), rCase.m_uClassId);
        EXPECT_EQ(rCase.m_pClass->GetSuperClass(), &rBase);
        const zIMetaAttribute* pValue = rCase.m_pClass->FindAttribute(rCase.m_uValueId, false);
        ASSERT_NE(pValue, nullptr) << rCase.m_uValueId;
        EXPECT_EQ(pValue->GetType(), rCase.m_pValueType);
        EXPECT_EQ(std::string(pValue->GetLabel().GetBuffer()), " ");
    }
}
