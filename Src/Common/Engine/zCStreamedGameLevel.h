#pragma once

// The streamer's record of one loaded level: the level, its identifier as read
// from its file, the reference it was asked for by and the stream it was read
// from.

#include "Engine/zCGameLevel.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Resource/zCResourceRef.h"

class zCStreamedGameLevel : public zCTNodeListNode<zCStreamedGameLevel, 0>
{
public:
    zCStreamedGameLevel() = default;
    zCStreamedGameLevel(const zCStreamedGameLevel&) = delete;
    zCStreamedGameLevel& operator=(const zCStreamedGameLevel&) = delete;

    zCGameLevel m_oLevel;
    zCGameLevelIdentifier m_oIdentifier;
    zCResourceRef m_rrStream;
    zCResourceRef m_rrRequired;
};
