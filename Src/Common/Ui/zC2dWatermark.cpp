#include "Ui/zC2dWatermark.h"

zDEFINE_GLOBAL_NODE_LIST(zC2dWatermark, 0)
