#include "Engine/zCGameStreamer.h"

zCGameStreamer::~zCGameStreamer()
{
    // The records belong to whoever listed them; a record left listed would keep
    // a link into this list.
    m_lLevels.Clear();
}

void zCGameStreamer::SetScene(zCGameScene& a_rScene)
{
    zASSERT(m_lLevels.IsEmpty());
    m_pScene = &a_rScene;
}

zCStreamedGameLevel* zCGameStreamer::FindStreamedLevel(const zCGameLevel& a_rLevel) const
{
    for (zCStreamedGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        if (&pLevel->m_oLevel == &a_rLevel)
            return pLevel;
    return nullptr;
}

zCStreamedGameLevel* zCGameStreamer::FindStreamedLevelByShortName(const zCTStr<char>& a_sShortName) const
{
    for (zCStreamedGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        if (pLevel->m_oIdentifier.m_sShortId == a_sShortName)
            return pLevel;
    return nullptr;
}

void zCGameStreamer::GetLevelPathWithoutExtension(const zCGameLevel& a_rLevel, zCTString<char>& a_rsOut) const
{
    const zCStreamedGameLevel* pLevel = FindStreamedLevel(a_rLevel);
    if (pLevel == nullptr)
        return;
    const zCTStr<char>& rsStream = pLevel->m_rrStream.GetStreamId();
    const zUInt uDot = rsStream.FindFirstIndex('.');
    a_rsOut = zCTStr<char>(rsStream.GetBuffer(), uDot == zCt::uMax ? rsStream.GetLength() : uDot, 0, 1);
}
