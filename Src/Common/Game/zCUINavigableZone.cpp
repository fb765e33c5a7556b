#include "Game/zCUINavigableZone.h"
