#include "Kernel/zApplication.h"
#include "Kernel/zCHtmlDocWriter.h"
#include "Kernel/zCTimer2.h"
#include "Kernel/zColorScheme.h"
#include "Kernel/zLocal.h"
#include "Kernel/zSPlatform.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string _Str(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

// Records the visited timers and answers as told for some of them.
struct zSVisitor
{
    zRecursiveIteration::EType operator()(zCTimer2& a_rTimer)
    {
        m_vVisited.push_back(_Str(a_rTimer.GetName()));
        return m_vVisited.back() == m_sSkip   ? zRecursiveIteration::SkipChildren
               : m_vVisited.back() == m_sStop ? zRecursiveIteration::Stop
                                              : zRecursiveIteration::Continue;
    }
    std::string m_sSkip;
    std::string m_sStop;
    std::vector<std::string> m_vVisited;
};

struct zSTimerTree
{
    zCTimer2 m_oRoot{zCTStrLiteral<char>("root")};
    zCTimer2 m_oA{zCTStrLiteral<char>("a"), m_oRoot};
    zCTimer2 m_oA1{zCTStrLiteral<char>("a1"), m_oA};
    zCTimer2 m_oB{zCTStrLiteral<char>("b"), m_oRoot};
};

struct zSListener
{
    void OnChange(const zCTStr<char>&, zSLanguage::EType, zSLanguage::EType) { ++m_uCalls; }
    zUInt m_uCalls = 0;
};
} // namespace

TEST(TimerTraverse, AnswersDecideWhatIsVisited)
{
    const struct
    {
        const char* m_szSkip;
        const char* m_szStop;
        std::vector<std::string> m_vExpected;
        zRecursiveIteration::EType m_eResult;
    } aCases[] = {
        {"", "", {"root", "a", "a1", "b"}, zRecursiveIteration::Continue},
        {"root", "", {"root"}, zRecursiveIteration::Continue},
        {"a", "", {"root", "a", "b"}, zRecursiveIteration::Continue},
        {"", "a", {"root", "a"}, zRecursiveIteration::Stop},
        {"", "a1", {"root", "a", "a1"}, zRecursiveIteration::Stop},
    };
    zSTimerTree oTree;
    for (const auto& rCase : aCases)
    {
        zSVisitor oVisitor{rCase.m_szSkip, rCase.m_szStop, {}};
        EXPECT_EQ(zCTimer2::Traverse(oTree.m_oRoot, zCTimer2::zCVisitor::FromFunctor(oVisitor)), rCase.m_eResult);
        EXPECT_EQ(oVisitor.m_vVisited, rCase.m_vExpected);
    }
}

TEST(TimerDurations, MaximaAndAverages)
{
    zCTimer2 oTimer;
    EXPECT_EQ(oTimer.GetMaxDuration(), 0u);
    EXPECT_EQ(oTimer.GetWeightedMaxDuration(), 0u);
    EXPECT_EQ(oTimer.GetAverageDuration(10), 0u);
    for (zUInt64 u64Measure : {40u, 1000u, 10u, 20u})
        oTimer.AddMeasure(u64Measure);
    EXPECT_EQ(oTimer.GetMaxDuration(), 1000u);
    // 1000 was taken three measures ago out of four: a = 0.25, weight 1 - 0.75^3.
    EXPECT_EQ(oTimer.GetWeightedMaxDuration(), zUInt64(double(1.0f - 0.421875f) * 1000.0));
    EXPECT_EQ(oTimer.GetAverageDuration(2), 15u);
    EXPECT_EQ(oTimer.GetAverageDuration(1000), 267u);
    EXPECT_EQ(oTimer.GetAverageDuration(0), 0u);

    // 300 measures: the ring holds the last 256, 44 to 299.
    zCTimer2 oLong;
    for (zUInt64 u64Measure = 0; u64Measure < 300; ++u64Measure)
        oLong.AddMeasure(u64Measure);
    EXPECT_EQ(oLong.GetAverageDuration(1000), (44u + 299u) / 2u);
    EXPECT_EQ(oLong.GetAverageDuration(4), (296u + 299u) / 2u);
    EXPECT_EQ(oLong.GetMaxDuration(), 299u);
}

TEST(ApplicationRun, StepsUntilAQuitIsRequested)
{
    struct zCApplication : zIApplication
    {
        void Step() override { ++m_uSteps; }
        bool IsQuitRequested() const override { return m_uSteps >= 3; }
        zUInt m_uSteps = 0;
    } oApplication;
    EXPECT_TRUE(oApplication.Run());
    EXPECT_EQ(oApplication.m_uSteps, 3u);
    EXPECT_TRUE(oApplication.Run());
    EXPECT_EQ(oApplication.m_uSteps, 3u);
}

TEST(CommandLineBool, ArgumentsDecideInOrder)
{
    const struct
    {
        std::vector<const char*> m_vArgs;
        bool m_bDefault;
        bool m_bExpected;
    } aCases[] = {
        {{"-vsync"}, false, true},
        {{"-vsync=no"}, true, false},
        {{"-vsync=No"}, true, false},
        {{"-vsync=yes"}, false, true},
        {{"-vsync="}, false, true},
        {{"-vsyncs"}, false, false},
        {{"-vsyncs", "-vsync=n"}, true, false},
        {{"-other"}, true, true},
        {{}, false, false},
    };
    for (const auto& rCase : aCases)
    {
        const zCCommandLine oLine(int(rCase.m_vArgs.size()), rCase.m_vArgs.data());
        EXPECT_EQ(oLine.GetBool(zCTStrLiteral<char>("-vsync"), rCase.m_bDefault), rCase.m_bExpected)
            << (rCase.m_vArgs.empty() ? "" : rCase.m_vArgs.back());
    }
}

TEST(HtmlLogHeader, IsTheConstantHeadOfTheDocument)
{
    const zCTStr<char>& rsHead = zGetHtmlLogHeader();
    EXPECT_EQ(rsHead.GetLength(), 1610u);
    const std::string sHead = _Str(rsHead);
    EXPECT_NE(sHead.find("function oc(e)"), std::string::npos);
    EXPECT_EQ(sHead.substr(sHead.size() - 7), "<body>\n");
}

TEST(ColorScheme, NamesAndSlots)
{
    EXPECT_EQ(_Str(zColorSchemeGetName(0)), "Background");
    EXPECT_EQ(_Str(zColorSchemeGetName(17)), "Text Important");
    EXPECT_EQ(_Str(zColorSchemeGetName(27)), "ToolTip Borders");
    EXPECT_TRUE(zColorSchemeGetName(28).IsEmpty());
    EXPECT_TRUE(zColorSchemeGetName(-1).IsEmpty());

    const zCColor oSaved = zCColor::GetIndexedColor(27);
    const zCColor oBlue(0.0f, 0.0f, 1.0f, 1.0f);
    zColorSchemeSetColor(27, oBlue);
    EXPECT_EQ(zCColor::GetIndexedColor(27), oBlue);
    zColorSchemeSetColor(28, zCColor(0.0f, 0.0f, 0.0f, 0.0f)); // changes nothing, asserts nothing
    zColorSchemeSetColor(-1, zCColor(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(zCColor::GetIndexedColor(27), oBlue);
    zColorSchemeSetColor(27, oSaved);
}

TEST(ColorScheme, Presets)
{
    const zCColor oMagenta(1.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(zColorSchemeGetDarkPreset(28), oMagenta);
    EXPECT_EQ(zColorSchemeGetLightPreset(28), oMagenta);
    EXPECT_EQ(zColorSchemeGetDarkPreset(27), zCColor(0.15f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(zColorSchemeGetLightPreset(27), zCColor(0.7f, 0.7f, 1.0f, 1.0f));
    EXPECT_EQ(zColorSchemeGetDarkPreset(17), zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(zColorSchemeGetLightPreset(17), zCColor(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(zColorSchemeGetDarkPreset(0), zCColor(0.15f, 0.15f, 0.15f, 0.75f));
    EXPECT_EQ(zColorSchemeGetLightPreset(24), zCColor(0.0f, 0.5f, 0.0f, 1.0f));
}

TEST(PcPlatform, NamesThatHoldAPcLabel)
{
    const struct
    {
        const char* m_szName;
        bool m_bExpected;
    } aCases[] = {{"Win64Editor", true}, {"PcDemo", true}, {"Linux", true},    {"MacOS", true},
                  {"PS5", false},        {"pc", false},    {"XSeries", false}, {"", false}};
    for (const auto& rCase : aCases)
        EXPECT_EQ(zSPlatform::IsPcPlatform(zCTSz<char>(rCase.m_szName)), rCase.m_bExpected) << rCase.m_szName;
}

TEST(LocalKindListeners, RemovingTakesTheFirstEqualListenerOnly)
{
    const zCTStrLiteral<char> sKind("TST");
    zLocal::AddKind(sKind, zSLanguage::English);
    zSListener oListener;
    const auto oCall = zLocal::zCListener::FromMethod<&zSListener::OnChange>(oListener);
    zLocal::RemoveKindListener(sKind, oCall); // none yet: nothing happens
    zLocal::AddKindListener(sKind, oCall);
    zLocal::AddKindListener(sKind, oCall);
    zLocal::RemoveKindListener(sKind, oCall);
    EXPECT_EQ(zLocal::GetKind(zLocal::FindKindIndex(sKind)).m_vListeners.GetLength(), 1u);
    zLocal::ChangeKindCurrentLanguage(sKind, zSLanguage::French);
    EXPECT_EQ(oListener.m_uCalls, 1u);
    zLocal::RemoveKindListener(sKind, oCall);
    zLocal::ChangeKindCurrentLanguage(sKind, zSLanguage::German);
    EXPECT_EQ(oListener.m_uCalls, 1u);
    zLocal::RemoveKindListener(zCTStrLiteral<char>("NONE"), oCall);
    _zInitTermLocal(false); // every kind goes
}
