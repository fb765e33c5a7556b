#pragma once

// The common part of the tests that ask a method of a game object through a
// delegate: the delegate is bound to the test, resolved while the test is
// registered, and read as a value of type V. A test's delegate is never copied:
// these tests are copied through the serializable clone only.

#include "Basis/zCGameReport.h"
#include "Engine/zCGameObject.h"
#include "Engine/zCGoDelegate.h"
#include "Engine/zIGameTest.h"
#include "Kernel/zStringFormat.h"
#include "Serialization/zISerializer.h"

// The checks of a delegate test: the delegate's own in the pre-start check, and
// in the save-game check a tested object whose state is not saved.
void _zCheckDelegateGameTest(const zCGoDelegate& a_rDelegate, zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                             const zIGameAtom* a_pAtom, const char* a_szTitle);

template <class V>
class zCTGoDelegateGameTest : public zIGameTest
{
public:
    zCTGoDelegateGameTest() { m_oDelegate.InitializeT<zCGameObject>(*this); }
    zCTGoDelegateGameTest(const zCTGoDelegateGameTest&) = delete;
    ~zCTGoDelegateGameTest() override
    {
        if (m_oDelegate.IsResolved())
            m_oDelegate.Unresolve();
        m_oDelegate.Uninitialize();
    }

    void OnGameRegister() override { m_oDelegate.Resolve(); }
    void OnGameUnregister() override { m_oDelegate.Unresolve(); }
    void OnSceneChanged() override
    {
        m_oDelegate.Unresolve();
        m_oDelegate.Resolve();
    }

    zCGoDelegate m_oDelegate;

protected:
    // False, without a value, when the delegate cannot be invoked or its method
    // answers another type (which the variant reports): a smaller value must
    // not be read as a V.
    bool _InvokeValue(V& a_rtValue) const
    {
        if (!m_oDelegate.CanInvoke())
            return false;
        static const zCTBuffer<zCVariant> s_vNoArguments;
        zCVariant oResult;
        m_oDelegate.Invoke(s_vNoArguments, &oResult);
        const zIMetaType& rType = zGetMetaType<V>();
        const void* pValue = oResult.GetCheckedValuePtr(rType);
        if (pValue == nullptr || !oResult.GetType().IsKindOf(rType)) [[unlikely]]
            return false;
        a_rtValue = *static_cast<const V*>(pValue);
        return true;
    }
};

// The tests of a number in a range, both bounds inclusive and optional.
template <class V>
class zCTRangeGoDelegateGameTest : public zCTGoDelegateGameTest<V>
{
public:
    bool Test(bool& a_rbResult) const override
    {
        V tValue = V();
        if (!this->_InvokeValue(tValue))
            return false;
        // A value outside every comparison (NaN) fails each bound used.
        a_rbResult = (!m_bUseMin || tValue >= m_tMin) && (!m_bUseMax || tValue <= m_tMax);
        return true;
    }

    void GetDebugName(zCTString<char>& a_rsOut) const override
    {
        this->m_oDelegate.AppendDescription(a_rsOut);
        if (!this->m_bNegate)
            return;
        if (!m_bUseMin && !m_bUseMax)
            a_rsOut += " not tested";
        else if (!m_bUseMax)
            a_rsOut += zCTString<char>(" lower than {0}", m_tMin);
        else if (!m_bUseMin)
            a_rsOut += zCTString<char>(" greater than {0}", m_tMax);
        else
            a_rsOut += zCTString<char>(" between {0} and {1}", m_tMin, m_tMax);
    }

    // The delegate, min, max and the two flags.
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGameTest::Serialize(a_rSerializer).IsFailure())
            return _zAddParentClassErrorLine(a_rSerializer, "zIGameTest", zCODE_REF);
        if (this->m_oDelegate.Serialize(a_rSerializer, "").IsFailure() ||
            a_rSerializer.Serialize(m_tMin, "").IsFailure() || a_rSerializer.Serialize(m_tMax, "").IsFailure() ||
            a_rSerializer.Serialize(m_bUseMin, "").IsFailure() || a_rSerializer.Serialize(m_bUseMax, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }

    V m_tMin = V(0);
    V m_tMax = V(1);
    bool m_bUseMin = true;
    bool m_bUseMax = true;

protected:
    void _GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                    const char* a_szTitle) const
    {
        _zCheckDelegateGameTest(this->m_oDelegate, a_eCheck, a_rReport, a_pAtom, a_szTitle);
        if (a_eCheck != zSGameCheck::PreStart)
            return;
        const char* szProblem = nullptr;
        if (m_bUseMin && m_bUseMax && m_tMin > m_tMax)
            szProblem = "Min ({0}) is greater than max ({1})";
        else if (!m_bUseMin && !m_bUseMax)
            szProblem = "Min and max are both disabled";
        if (szProblem != nullptr)
            a_rReport.AddEntry(zSGameReportLevel::Warn, zStringFormat(szProblem, m_tMin, m_tMax), zCODE_REF, nullptr)
                .m_pAtom = a_pAtom;
    }
};
