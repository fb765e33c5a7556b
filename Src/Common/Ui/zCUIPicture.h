#pragma once

// A window showing a picture; the texture comes with the render back end, until
// then the picture is a plain window of its size.

#include "Ui/zCUIWindow.h"

class zCUIPicture : public zCUIWindow
{
    zMETA_CLASS(zCUIPicture, zCUIWindow, 5737)
};
