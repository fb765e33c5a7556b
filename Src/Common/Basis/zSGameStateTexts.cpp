#include "Basis/zSGameStateTexts.h"

zCTCall1<const zSGameStateTexts&, void> g_GameStateTextsHook;
zSGameStateTexts g_CurrentGameStateTexts;

void zPublishGameStateTexts(const zSGameStateTexts& a_rTexts)
{
    if (g_GameStateTextsHook.IsNotNull())
        g_GameStateTextsHook.Call(a_rTexts);
    g_CurrentGameStateTexts = a_rTexts;
}
