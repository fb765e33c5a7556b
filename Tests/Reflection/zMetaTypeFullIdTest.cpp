#include "Kernel/zStringFormat.h"
#include "Reflection/zCMetaTypeFullId.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
zCMetaTypeFullId MakeFullId(std::initializer_list<zUInt32> a_luValues, zUInt8 a_uFlags = 0)
{
    zCMetaTypeFullId oFullId;
    zUInt uIndex = 0;
    for (zUInt32 uValue : a_luValues)
        oFullId.Append(uValue, ((a_uFlags >> uIndex++) & 1) != 0);
    return oFullId;
}
} // namespace

TEST(MetaTypeFullId, AppendsPartsWithTheirFlagsUpToEight)
{
    zCMetaTypeFullId oFullId = MakeFullId({17615500, 8456, 8185867, 6034}, 0b0100);
    EXPECT_EQ(oFullId.GetLength(), 4u);
    EXPECT_EQ(oFullId.GetValue(2), 8185867u);
    EXPECT_TRUE(oFullId.GetFlag(2));
    EXPECT_FALSE(oFullId.GetFlag(3));
    for (zUInt32 uValue : {5u, 6u, 7u, 8u})
        oFullId.Append(uValue, false);
    EXPECT_EQ(oFullId.GetLength(), 8u);

    zCExpectAssertions oExpect;
    oFullId.Append(9, true);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_u8Length < mc_uValuesCountMax");
    EXPECT_EQ(oFullId.GetLength(), 8u);
    EXPECT_EQ(oFullId.GetValue(7), 8u);
}

TEST(MetaTypeFullId, AppendsAnotherFullIdOnlyWhenItFits)
{
    zCMetaTypeFullId oFive = MakeFullId({1, 2, 3, 4, 5});
    oFive.Append(MakeFullId({6, 7, 8}, 0b010));
    EXPECT_EQ(oFive.GetLength(), 8u);
    EXPECT_EQ(oFive.GetValue(5), 6u);
    EXPECT_TRUE(oFive.GetFlag(6));
    EXPECT_EQ(oFive, MakeFullId({1, 2, 3, 4, 5, 6, 7, 8}, 0b01000000));

    zCMetaTypeFullId oOther = MakeFullId({1, 2, 3, 4, 5});
    zCExpectAssertions oExpect;
    oOther.Append(MakeFullId({6, 7, 8, 9}));
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oOther, MakeFullId({1, 2, 3, 4, 5}));
}

TEST(MetaTypeFullId, EqualityComparesAllValuesAndFlagsButNotTheLength)
{
    EXPECT_EQ(MakeFullId({7}), MakeFullId({7, 0}));
    EXPECT_NE(MakeFullId({13, 1941868}), MakeFullId({13, 1941868}, 0b01));
    EXPECT_NE(MakeFullId({7, 8}), MakeFullId({7, 9}));
    EXPECT_EQ(zCMetaTypeFullId(), MakeFullId({}));
}

TEST(MetaTypeFullId, ClearEmptiesValuesFlagsAndLength)
{
    zCMetaTypeFullId oFullId = MakeFullId({4, 5, 6}, 0b111);
    oFullId.Clear();
    EXPECT_EQ(oFullId.GetLength(), 0u);
    EXPECT_EQ(oFullId, zCMetaTypeFullId());
    for (zUInt uIndex = 0; uIndex < zCMetaTypeFullId::mc_uValuesCountMax; ++uIndex)
        EXPECT_EQ(oFullId.m_au32Values[uIndex], 0u);
}

TEST(MetaTypeFullId, ReadingBeyondTheLengthIsReported)
{
    const zCMetaTypeFullId oFullId = MakeFullId({4, 5}, 0b11);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oFullId.GetValue(2), 0u);
    EXPECT_FALSE(oFullId.GetFlag(2));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uIndex < m_u8Length");
}

TEST(MetaTypeFullId, FormatsItsPartsSeparatedBySpaces)
{
    const zCMetaTypeFullId oFullId = MakeFullId({17615500, 8456, 15});
    EXPECT_EQ(zToStd(zStringFormat("{0}", oFullId)), "17615500 8456 15");
    EXPECT_EQ(zToStd(zStringFormat("{0:x}", MakeFullId({255, 16}))), "000000ff 00000010");
    zCTString<wchar_t> sWide;
    zStringFormat(sWide, L"<{0}>", oFullId);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"<17615500 8456 15>");

    zCExpectAssertions oExpect;
    zStringFormat("{0}", zCMetaTypeFullId());
    EXPECT_TRUE(oExpect.Has("a_uIndex < m_u8Length"));
}
