#include "Serialization/zIApiObject.h"

zIApiObject::~zIApiObject()
{
    zASSERT(m_pApiData == nullptr);
}
