// The registration places of the render module's settings groups among the
// basis types (Basis/zBasisMetaClassOrder.h).

#include "Basis/zBasisMetaClassOrder.h"
#include "Render/zC3dBeamEffect.h"
#include "Render/zC3dParticleEffect.h"
#include "Render/zC3dTrailEffect.h"
#include "Render/zIVisualEffect.h"

zBASIS_META_CLASS_ORDER(zCVisualEffectSettings, 30) zBASIS_META_CLASS_ORDER(zCParticleEmittersSettings, 84)
    zBASIS_META_CLASS_ORDER(zCParticleModifiersSettings, 85) zBASIS_META_CLASS_ORDER(zCParticleRenderersSettings, 86)
        zBASIS_META_CLASS_ORDER(zCTrailEmittersSettings, 87) zBASIS_META_CLASS_ORDER(zCTrailModifiersSettings, 88)
            zBASIS_META_CLASS_ORDER(zCTrailRenderersSettings, 89) zBASIS_META_CLASS_ORDER(zCBeamEmittersSettings, 90)
                zBASIS_META_CLASS_ORDER(zCBeamModifiersSettings, 91)
                    zBASIS_META_CLASS_ORDER(zCBeamRenderersSettings, 92)
