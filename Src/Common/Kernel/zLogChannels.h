#pragma once

// The channels the system declares besides "General". Records of an inactive
// channel are dropped; the engine configuration's "LogChannel" section switches
// them.

#include "Kernel/zLog.h"

extern zCLogChannel g_oLogChannelKrQuests;
extern zCLogChannel g_oLogChannelKrCheckPoints;
extern zCLogChannel g_oLogChannelKrDeathCircle;
extern zCLogChannel g_oLogChannelAudio;
extern zCLogChannel g_oLogChannelGameNamedEvent;
extern zCLogChannel g_oLogChannelInputs;
extern zCLogChannel g_oLogChannelLocalization;
extern zCLogChannel g_oLogChannelVfx;
extern zCLogChannel g_oLogChannelSaves;
extern zCLogChannel g_oLogChannelGraphic;
extern zCLogChannel g_oLogChannelGameStreamer;
extern zCLogChannel g_oLogChannelAchievements;
extern zCLogChannel g_oLogChannelDelegateCall;
extern zCLogChannel g_oLogChannelCinematicGo;
extern zCLogChannel g_oLogChannelEntityActivation;
extern zCLogChannel g_oLogChannelNavMesh;
