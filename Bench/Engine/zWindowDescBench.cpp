// Game screens from element descriptions.
//
// BuildScreen: building and placing the windows of a screen of 1k and 10k
// elements (ten panels sharing the elements) under a desktop, as a holder does
// from a root description; the windows are destroyed outside the timing.
//
// FindEveryElementById: on such a built screen, the holder's search by
// identifier for every element. Identifiers are compared one by one (the
// direct children first, then each subtree), so one search walks up to the
// whole screen: a search costs time linear in the screen's size, and finding
// every element the square of it.

#include "Engine/zC2dWindowDescHolder.h"
#include "Engine/zCGameScene.h"
#include "Ui/zC2dElementDesc.h"
#include "Ui/zCUIWindow.h"
#include "Ui/zCUIWindowMgr.h"

#include "zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
constexpr zUInt c_uPanels = 10;

// A root, ten panels and the rest of the elements spread over the panels; every
// element has its own identifier, in the order of the returned list.
void _FillScreen(zC2dElementDesc& a_rRoot, zUInt a_uCount, std::vector<std::string>& a_rvsIds)
{
    a_rRoot.SetIdentifier(zCTStrLiteral<char>("SCREEN"));
    std::vector<zC2dElementDesc*> vpPanels;
    for (zUInt uPanel = 0; uPanel < c_uPanels; ++uPanel)
    {
        zC2dElementDesc* pPanel = new zC2dElementDesc;
        a_rvsIds.push_back("PANEL_" + std::to_string(uPanel));
        pPanel->SetIdentifier(zCTStr<char>(a_rvsIds.back().c_str()));
        pPanel->m_oSize = zC2dElemCoord(0.1f, 1.0f);
        pPanel->m_oPosition = zC2dElemCoord(0.1f * float(uPanel), 0.0f);
        pPanel->m_oPivot = zC2dElemCoord(0.0f, 0.0f);
        a_rRoot.AppendChild(pPanel);
        vpPanels.push_back(pPanel);
    }
    for (zUInt uIndex = c_uPanels; uIndex < a_uCount; ++uIndex)
    {
        zC2dElementDesc* pElement = new zC2dElementDesc;
        a_rvsIds.push_back("ELEMENT_" + std::to_string(uIndex));
        pElement->SetIdentifier(zCTStr<char>(a_rvsIds.back().c_str()));
        pElement->m_oSize = zC2dElemCoord(1.0f, 0.01f);
        pElement->m_oPosition = zC2dElemCoord(0.5f, 0.01f * float(uIndex % 100));
        vpPanels[uIndex % c_uPanels]->AppendChild(pElement);
    }
}

struct zSBenchScreen
{
    zSBenchScreen()
    {
        zEngineBenchStartUp();
        m_pDesktop = &m_oMgr.CreateDesktop(zCInt2(1920, 1080));
    }

    zCUIWindowMgr m_oMgr;
    zCUIWindow* m_pDesktop = nullptr;
    zC2dElementDesc m_oRoot;
    std::vector<std::string> m_vsIds;
};

void BM_BuildScreen(benchmark::State& a_rState)
{
    zSBenchScreen oScreen;
    const zUInt uCount = zUInt(a_rState.range(0));
    _FillScreen(oScreen.m_oRoot, uCount, oScreen.m_vsIds);
    oScreen.m_oRoot.OnGameRegister();
    const zCIntRect oRect = zC2dElementDesc::GetDesktopRect();
    for (auto _ : a_rState)
    {
        zCUIWindow* pRoot = oScreen.m_oRoot.RebuildWindows(*oScreen.m_pDesktop, oRect);
        benchmark::DoNotOptimize(pRoot);
        a_rState.PauseTiming();
        zCUIWindow::DestroyAndDelete(pRoot);
        a_rState.ResumeTiming();
    }
    oScreen.m_oRoot.OnGameUnregister();
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

void BM_FindEveryElementById(benchmark::State& a_rState)
{
    zSBenchScreen oScreen;
    const zUInt uCount = zUInt(a_rState.range(0));
    _FillScreen(oScreen.m_oRoot, uCount, oScreen.m_vsIds);
    oScreen.m_oRoot.OnGameRegister();
    zCBenchGame oGame;
    zCGameScene oScene;
    zC2dWindowDescHolder oHolder;
    oHolder.InitFromRootDesc(oScene, oScreen.m_oRoot, *oScreen.m_pDesktop, zC2dElementDesc::GetDesktopRect());
    std::vector<zCTString<char>> vsIds;
    for (const std::string& rsId : oScreen.m_vsIds)
        vsIds.emplace_back(rsId.c_str());
    zUInt uFound = 0;
    for (auto _ : a_rState)
        for (const zCTString<char>& rsId : vsIds)
            uFound += oHolder.FindChildWindowByIdentifierRec(rsId) != nullptr ? 1 : 0;
    if (uFound != vsIds.size() * zUInt(a_rState.iterations()))
        a_rState.SkipWithError("an element was not found");
    oHolder.DestroyGameUi();
    oScreen.m_oRoot.OnGameUnregister();
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}
} // namespace

BENCHMARK(BM_BuildScreen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindEveryElementById)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
