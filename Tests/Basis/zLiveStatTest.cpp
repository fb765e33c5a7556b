// Live statistics: their values, their stored form and their identifiers.

#include "Basis/zILiveStatValue.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

namespace
{
// A statistic with identifiers of its own, as the code that creates one has.
template <class T>
class zCTestStat : public T
{
public:
    zCTestStat() : T(zCTStrLiteral<char>("STAT_JUMPS"), 17) {}
};
} // namespace

TEST(LiveStat, CountsResetsAndWrapsLikeUnsignedArithmetic)
{
    zCLiveStatUInt oJumps(zCTStrLiteral<char>("STAT_JUMPS"), 17);
    EXPECT_EQ(oJumps.GetValue(), 0u);
    oJumps.Increment(3);
    oJumps.Increment(3);
    EXPECT_EQ(oJumps.GetValue(), 6u);
    oJumps.Reset();
    EXPECT_EQ(oJumps.GetValue(), 0u);
    oJumps.SetValue(0xFFFFFFFFu);
    oJumps.Increment(2);
    EXPECT_EQ(oJumps.GetValue(), 1u);

    zCLiveStatFloat oDistance(zCTStrLiteral<char>("STAT_DISTANCE"), 18);
    oDistance.Increment(1.5f);
    oDistance.Increment(1.5f);
    EXPECT_EQ(oDistance.GetValue(), 3.0f);
    oDistance.Reset();
    EXPECT_EQ(oDistance.GetValue(), 0.0f);
}

TEST(LiveStat, StoresItsValueOnlyAndKeepsItsIdentifiers)
{
    zCTestStat<zCLiveStatUInt> oJumps;
    oJumps.SetValue(42);
    _zExpectSavedTextParts(oJumps, {"{\nu|=42\n}"});
    _zRoundTripBothFormats(oJumps,
                           [](const zCTestStat<zCLiveStatUInt>& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.GetValue(), 42u);
                               EXPECT_EQ(a_rLoaded.GetId(), 17u);
                               EXPECT_STREQ(a_rLoaded.GetStringId().GetBuffer(), "STAT_JUMPS");
                           });
    zCTestStat<zCLiveStatFloat> oDistance;
    oDistance.SetValue(2.25f);
    _zRoundTripBothFormats(oDistance, [](const zCTestStat<zCLiveStatFloat>& a_rLoaded)
                           { EXPECT_EQ(a_rLoaded.GetValue(), 2.25f); });
}

TEST(LiveStat, TheTextIdentifierMustBeConstantTextAndReflectionBuildsNone)
{
    zCExpectAssertions oExpect;
    zCTString<char> sOwned("STAT_{}", 1);
    zCLiveStatUInt oOwned(sOwned, 1);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_sStringId.IsConst()");

    EXPECT_EQ(zGetMetaClass<zCLiveStatUInt>().CreateObjectPtrT<zCLiveStatUInt>(), nullptr);
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the class zCLiveStatUInt"), std::string::npos);
}
