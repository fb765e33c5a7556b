#include "Kernel/zCColor.h"
#include "Kernel/zCUniqueId.h"
#include "Reflection/zCTMetaAttribute.h"
#include "Reflection/zRegisteredEnums.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <thread>

namespace
{
// Sets an attribute of type V at offset 16 of a patterned block and answers the block.
template <class V>
std::array<unsigned char, 48> WrittenAtOffset16(const V& a_rtValue)
{
    zCTMetaAttribute<V> oAttribute;
    oAttribute.SetOffset(16);
    std::array<unsigned char, 48> acBlock;
    acBlock.fill(0xAB);
    zCVariant vValue;
    vValue.SetCopy(a_rtValue);
    // Neither index is examined.
    oAttribute._SetValue(acBlock.data(), vValue, 5, 3);
    return acBlock;
}

template <class V>
void ExpectOnlyTheValueWritten(const V& a_rtValue)
{
    const std::array<unsigned char, 48> acBlock = WrittenAtOffset16(a_rtValue);
    EXPECT_EQ(std::memcmp(acBlock.data() + 16, &a_rtValue, sizeof(V)), 0);
    for (zUInt uIndex = 0; uIndex < acBlock.size(); ++uIndex)
    {
        if (uIndex < 16 || uIndex >= 16 + sizeof(V))
        {
            EXPECT_EQ(acBlock[uIndex], 0xAB) << uIndex;
        }
    }
}
} // namespace

TEST(KernelTypesReflection, TypedAttributesWriteTheirValueAtTheirOffsetOnly)
{
    ExpectOnlyTheValueWritten(zCColor(0.25f, 0.5f, 0.75f, 1.0f));
    ExpectOnlyTheValueWritten(zCUniqueId(1, 2, 3, 4));
    ExpectOnlyTheValueWritten(3000000000u);
    ExpectOnlyTheValueWritten(zSLogLevel::Warn);
}

TEST(KernelTypesReflection, TypedReadsOfAnotherTypeNameBothTypes)
{
    zCVariant vValue;
    vValue.SetCopy(2.0f);
    zCExpectAssertions oExpect;
    (void)vValue.GetValue<zCColor>();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "m_pType->IsKindOf(rRequestedType)");
    EXPECT_NE(oExpect[0].Operand("*m_pType"), oExpect[0].Operand("rRequestedType"));

    oExpect.Clear();
    const zCVariant vEmpty;
    (void)vEmpty.GetValue<zCUniqueId>();
    ASSERT_GE(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "m_pType != 0");
    EXPECT_EQ(oExpect[0].m_sWritten, "m_pType != NULL");
}

TEST(KernelTypesReflection, ThreadsAskingForAPointerMetaTypeShareOneObject)
{
    const zCPointerMetaType* apTypes[2] = {};
    std::thread oOther([&apTypes] { apTypes[0] = &zGetPointerMetaType<zSTestValue>(); });
    apTypes[1] = &zGetPointerMetaType<zSTestValue>();
    oOther.join();
    EXPECT_EQ(apTypes[0], apTypes[1]);
    EXPECT_EQ(&apTypes[0]->GetPointee(), &zGetMetaClass<zSTestValue>());
}
