#include "Basis/zIGoState.h"

#include "Reflection/zIBufferMetaClass.h"

namespace
{
// The state buffers keep their states in such vectors.
[[maybe_unused]] const auto* const g_pGoStateVectorRegistration =
    &zCTVectorMetaClass<zIGoState*>::ms_oMetaClassRegistration;
[[maybe_unused]] const auto* const g_pGoStateBufferRegistration =
    &zCTBufferMetaClass<zIGoState*>::ms_oMetaClassRegistration;
} // namespace

void zIGoState::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("GameObject State"));
}

zIGoState::~zIGoState() = default;
