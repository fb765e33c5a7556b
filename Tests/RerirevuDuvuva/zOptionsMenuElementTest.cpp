// The options rows' callable lists: who is called, in which order, with what.

#include "RerirevuDuvuva/zCOptionsMenuConfirmationButtonElementGameUi.h"
#include "RerirevuDuvuva/zCOptionsMenuKeyBindingElementGameUi.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Writes one line per call.
struct zSCallLog
{
    void OnFirst(zCOptionsMenuElementGameUi& a_rElement) { _Add("first", a_rElement); }
    void OnSecond(zCOptionsMenuElementGameUi& a_rElement) { _Add("second", a_rElement); }
    void OnKey(zCOptionsMenuElementGameUi& a_rElement, zSInputKey::EType a_eKey)
    {
        _Add("key " + std::to_string(a_eKey), a_rElement);
    }
    void OnAnswer(zCOptionsMenuElementGameUi& a_rElement, bool a_bYes) { _Add(a_bYes ? "yes" : "no", a_rElement); }
    void _Add(const std::string& a_sWhat, const zCOptionsMenuElementGameUi& a_rElement)
    {
        m_vsCalls.push_back(a_sWhat);
        m_vpElements.push_back(&a_rElement);
    }

    std::vector<std::string> m_vsCalls;
    std::vector<const zCOptionsMenuElementGameUi*> m_vpElements;
};

using zTCall = zCOptionsMenuElementGameUi::zTElementCall;

TEST(OptionsMenuElement, AListCallsEveryCallableInTheOrderAddedWithTheElement)
{
    zSCallLog oLog;
    zCOptionsMenuKeyBindingElementGameUi oElement;
    oElement.m_vValueChangedCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnFirst>(oLog));
    oElement.m_vValueChangedCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnSecond>(oLog));
    oElement.FireValueChangedCallbacks();
    EXPECT_EQ(oLog.m_vsCalls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(oLog.m_vpElements, (std::vector<const zCOptionsMenuElementGameUi*>{&oElement, &oElement}));

    // A change by the element's own logic fires only the change list.
    oLog.m_vsCalls.clear();
    oElement.m_vChangeCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnFirst>(oLog));
    oElement.OnValueChanged(false);
    EXPECT_EQ(oLog.m_vsCalls, (std::vector<std::string>{"first"}));

    zCExpectAssertions oExpect;
    oElement.m_vChangeCallbacks.AddCopy(zTCall());
    oElement.FireChangeCallbacks();
    EXPECT_TRUE(oExpect.Has("m_oImpl.empty() == false"));
}

TEST(OptionsMenuElement, AFoundKeyIsReportedThenStoredThenTheValueListsFire)
{
    zSCallLog oLog;
    zCOptionsMenuKeyBindingElementGameUi oElement;
    zSInputKey::EType eBound = zSInputKey::A;
    oElement.m_peValue = &eBound;
    oElement.m_vKeyFoundCallbacks.AddCopy(
        zCOptionsMenuKeyBindingElementGameUi::zTKeyFoundCall::FromMethod<&zSCallLog::OnKey>(oLog));
    oElement.m_vChangeCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnFirst>(oLog));
    oElement.m_vValueChangedCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnSecond>(oLog));
    oElement.OnKeyFound(zSInputKey::Space);
    EXPECT_EQ(eBound, zSInputKey::Space);
    EXPECT_EQ(oLog.m_vsCalls, (std::vector<std::string>{"key 78", "first", "second"}));

    zSCallLog oAnswers;
    zCOptionsMenuConfirmationButtonElementGameUi oButton;
    oButton.m_vConfirmationCallbacks.AddCopy(
        zCOptionsMenuConfirmationButtonElementGameUi::zTConfirmedCall::FromMethod<&zSCallLog::OnAnswer>(oAnswers));
    oButton.m_vChangeCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnFirst>(oAnswers));
    oButton.m_vValueChangedCallbacks.AddCopy(zTCall::FromMethod<&zSCallLog::OnSecond>(oAnswers));
    oButton.OnAnswered(false);
    EXPECT_EQ(oAnswers.m_vsCalls, (std::vector<std::string>{"first", "second", "no"}));
}
} // namespace
