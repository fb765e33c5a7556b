#pragma once

// The level streamer's record of the levels it has loaded into its scene, newest
// first, and the lookups the scene and its objects make in it: the record of a
// level, the level held under a short name, a level's file name. Loading,
// counting and releasing levels are the streamer's own business.

#include "Engine/zCStreamedGameLevel.h"

class zCGameScene;

class zCGameStreamer
{
public:
    zCGameStreamer() = default;
    zCGameStreamer(const zCGameStreamer&) = delete;
    zCGameStreamer& operator=(const zCGameStreamer&) = delete;
    ~zCGameStreamer();

    // Once, while no level is loaded.
    void SetScene(zCGameScene& a_rScene);
    zCGameScene* GetScene() const { return m_pScene; }

    zCTNodeList<zCStreamedGameLevel, 0>& GetLevels() { return m_lLevels; }
    const zCTNodeList<zCStreamedGameLevel, 0>& GetLevels() const { return m_lLevels; }
    zCStreamedGameLevel* FindStreamedLevel(const zCGameLevel& a_rLevel) const;
    // The first record whose identifier's short name is the name, case included.
    zCStreamedGameLevel* FindStreamedLevelByShortName(const zCTStr<char>& a_sShortName) const;
    // The stream path of the level's record up to its first '.'; the output stays
    // as it was when no record holds the level.
    void GetLevelPathWithoutExtension(const zCGameLevel& a_rLevel, zCTString<char>& a_rsOut) const;

private:
    zCGameScene* m_pScene = nullptr;
    zCTNodeList<zCStreamedGameLevel, 0> m_lLevels;
};
