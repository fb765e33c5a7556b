#include "Render/zI3dObject.h"

zI3dObject::~zI3dObject()
{
    zASSERT(m_pNode == nullptr);
}
