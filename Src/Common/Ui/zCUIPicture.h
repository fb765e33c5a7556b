#pragma once

// A window showing a picture: a texture stretched over its client area by the
// render back end. Without a texture it is a plain window of its size.

#include "Render/zCTexture.h"
#include "Resource/zCTResourcePtr.h"
#include "Ui/zCUIWindow.h"

class zCUIPicture : public zCUIWindow
{
    zMETA_CLASS(zCUIPicture, zCUIWindow, 5737)

        public : const zCTResourcePtr<zCTexture>& GetTexture() const
    {
        return m_pTexture;
    }
    void SetTexture(const zCTResourcePtr<zCTexture>& a_pTexture) { m_pTexture = a_pTexture; }

private:
    zCTResourcePtr<zCTexture> m_pTexture;
};
