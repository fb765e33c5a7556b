#include "Basis/zIGoPtrUiExtender.h"

zDEFINE_GLOBAL_NODE_LIST(zIGoPtrUiExtender, 0)
