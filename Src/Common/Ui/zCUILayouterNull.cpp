#include "Ui/zCUILayouterNull.h"

zCUILayouterNull& zCUILayouterNull::GetInstance()
{
    static zCUILayouterNull s_oInstance;
    return s_oInstance;
}
