#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTCall0.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTCall2.h"
#include "Kernel/zCTCall3.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zCTSignal1.h"
#include "Kernel/zCTStack.h"
#include "Kernel/zCTVector.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
template <class t_Object, class t_Member>
zSizeT OffsetOf(const t_Object& a_rObject, const t_Member& a_rMember)
{
    return zSizeT(reinterpret_cast<const char*>(&a_rMember) - reinterpret_cast<const char*>(&a_rObject));
}
} // namespace

// Other modules lay these out inside their own records and serialized images.
TEST(ContainerLayout, HeaderSizesOn64BitTargets)
{
    static_assert(sizeof(void*) == 8, "a 64-bit target");

    const zCTBuffer<int> oBuffer;
    EXPECT_EQ(sizeof(zCTBuffer<int>), 16u);
    EXPECT_EQ(OffsetOf(oBuffer, oBuffer.m_uLength), 0u);
    EXPECT_EQ(OffsetOf(oBuffer, oBuffer.m_atBuff), 8u);

    const zCTVector<int> vVector;
    EXPECT_EQ(sizeof(zCTVector<int>), 24u);
    EXPECT_EQ(sizeof(zCTVector<zCTVector<double>>), 24u);
    EXPECT_EQ(OffsetOf(vVector, vVector.m_uAlloc), 16u);

    EXPECT_EQ(sizeof(zCTCall0<void>), 16u);
    EXPECT_EQ(sizeof(zCTCall1<int, void>), 16u);
    EXPECT_EQ((sizeof(zCTCall2<int, int&, bool>)), 16u);
    EXPECT_EQ((sizeof(zCTCall3<int, int, int, int>)), 16u);
    EXPECT_TRUE((std::is_trivially_copyable_v<zCTCall1<int, void>>));
    const zCTCall1<int, void> oCall;
    EXPECT_EQ(OffsetOf(oCall, oCall.m_oImpl.m_pInstance), 0u);
    EXPECT_EQ(OffsetOf(oCall, oCall.m_oImpl.m_pfStub), 8u);

    EXPECT_EQ((sizeof(zCTCallSignal1<int, void>)), 24u);
    EXPECT_EQ((sizeof(zCTCallSafeSignal1<int, void>)), 32u);

    // Fixed arrays are plain C arrays; a stack's size comes first.
    EXPECT_EQ((sizeof(zCTArrayBase<float, 4>)), 16u);
    EXPECT_EQ((sizeof(zCTArrayBase<bool, 3>)), 3u);
    const zCTStack<void*, 64> oStack;
    EXPECT_EQ((sizeof(zCTStack<void*, 64>)), 8u + 64u * 8u);
    EXPECT_EQ(OffsetOf(oStack, oStack.m_atObjects), 8u);
}
