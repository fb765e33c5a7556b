#pragma once

// Three short texts that some game states publish when they become the active
// one: a hook, when one is installed, is called with them, then they become the
// current texts, which a listener installed later can read. The hook therefore
// sees the previous publication in g_CurrentGameStateTexts.

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTString.h"

struct zSGameStateTexts
{
    zSGameStateTexts() = default;
    // The second text stays empty.
    zSGameStateTexts(const zCTStr<char>& a_sFirst, const zCTStr<char>& a_sThird)
        : m_sFirst(a_sFirst), m_sThird(a_sThird)
    {
    }
    zSGameStateTexts(const zSGameStateTexts&) = default;
    zSGameStateTexts& operator=(const zSGameStateTexts&) = default;

    zCTString<char> m_sFirst;
    zCTString<char> m_sSecond;
    zCTString<char> m_sThird;
};

// Empty until someone installs a listener; assigning an empty callable resets it.
extern zCTCall1<const zSGameStateTexts&, void> g_GameStateTextsHook;
// The texts published last.
extern zSGameStateTexts g_CurrentGameStateTexts;

// Calls the hook when one is set, then stores the texts as the current ones.
void zPublishGameStateTexts(const zSGameStateTexts& a_rTexts);
