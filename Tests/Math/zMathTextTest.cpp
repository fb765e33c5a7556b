#include "Math/zCFloatInterval.h"
#include "Math/zCIntInterval.h"
#include "Math/zCIntRect.h"
#include "Math/zCUIntInterval.h"
#include "Math/zCUIntRect.h"
#include "Math/zCVec3f.h"
#include "zMathTestUtils.h"

using namespace zMathTest;

TEST(MathText, ValuesPrintInTheirPatterns)
{
    const zCVec3 v3Val(1.0f, 0.5f, -2.0f);
    EXPECT_EQ(Text<char>(v3Val), "[1|0.5|-2]");
    EXPECT_EQ(Text<wchar_t>(v3Val), L"[1|0.5|-2]");
    EXPECT_EQ(Text<char>(zCVec3f(1.0f, 0.5f, -2.0f)), "[1|0.5|-2]");
    EXPECT_EQ(Text<wchar_t>(zCVec3f(3.0f, 0.0f, 1e-7f)), L"[3|0|1e-07]");
    zCTString<char> sOut("old");
    v3Val.ToString(sOut);
    EXPECT_STREQ(sOut.GetBuffer(), "[1|0.5|-2]");
    v3Val.AppendToString(sOut);
    EXPECT_STREQ(sOut.GetBuffer(), "[1|0.5|-2][1|0.5|-2]");

    // Quaternions print their Euler angles, unwrapped radians.
    zCQuaternion qVal;
    qVal.SetFromEuler(zCVec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(Text<char>(qVal), "[0|0.5|0]");
    EXPECT_EQ(Text<wchar_t>(zCQuaternion()), L"[0|0|0]");

    // Matrices print rows 0-3 without the fourth column.
    const zCMatrix4 m4Val(zCVec3(1, 2, 3), zCQuaternion(), zCVec3(2, 2, 2));
    EXPECT_EQ(Text<char>(m4Val), "[[2|0|0]|[0|2|0]|[0|0|2]|[1|2|3]]");
    EXPECT_EQ(Text<wchar_t>(m4Val), L"[[2|0|0]|[0|2|0]|[0|0|2]|[1|2|3]]");

    EXPECT_EQ(Text<char>(zCInt2(-3, 7)), "[-3,7]");
    EXPECT_EQ(Text<wchar_t>(zCInt2(-3, 7)), L"[-3,7]");
    EXPECT_EQ(Text<char>(zCUInt2(4294967295u, 7)), "[4294967295,7]");
    zCTString<wchar_t> sWide;
    zCUInt2(1, 2).ToString(sWide);
    EXPECT_STREQ(sWide.GetBuffer(), L"[1,2]");

    zCFloatInterval oFloat;
    oFloat.SetMinAndMax(0.5f, 2.0f);
    EXPECT_EQ(Text<char>(oFloat), "[0.5:2]");
    EXPECT_EQ(Text<wchar_t>(oFloat), L"[0.5|2]");
    EXPECT_EQ(Text<char>(zCIntInterval(-5, 5)), "[-5:5]");
    EXPECT_EQ(Text<wchar_t>(zCUIntInterval(1, 4000000000u)), L"[1|4000000000]");

    EXPECT_EQ(Text<char>(zCIntRect(zCInt2(0, 0), zCInt2(640, 480))), "[[0,0]|[640,480]]");
    EXPECT_EQ(Text<wchar_t>(zCIntRect(zCInt2(-1, 2), zCInt2(3, 4))), L"[[-1,2]|[3,4]]");
    EXPECT_EQ(Text<char>(zCUIntRect(zCUInt2(0, 4294967295u), zCUInt2(640, 480))), "[[0,-1]|[640,480]]"); // signed
}
