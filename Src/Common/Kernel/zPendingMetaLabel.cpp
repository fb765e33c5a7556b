#include "Kernel/zPendingMetaLabel.h"

// Stored initialised as empty literal views: valid before any constructor runs.
constinit zCTStr<char> g_sPendingMetaLabel{};
constinit zCTStr<char> g_sPendingMetaLabel2{};
