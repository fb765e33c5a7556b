#include "Ui/zCUILayouterStretch.h"

#include "Ui/zCUIWindow.h"

void zCUILayouterStretch::Layout(zCUIWindow& a_rWindow)
{
    const zCInt2 i2Client = a_rWindow.GetClientSize();
    const zCTNodeList<zCUIWindow, 0>& rChildren = a_rWindow.GetChildren();
    for (zCUIWindow* pChild = rChildren.Begin(); pChild != rChildren.End(); pChild = rChildren.Next(pChild))
    {
        pChild->SetPosition(zCInt2(0, 0));
        pChild->SetSize(i2Client);
    }
}

zCUILayouterStretch& zCUILayouterStretch::GetInstance()
{
    static zCUILayouterStretch s_oInstance;
    return s_oInstance;
}
