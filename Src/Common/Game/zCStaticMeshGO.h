#pragma once

// A game object that shows one mesh where it stands, and its saved state: whether
// the mesh is shown and self-illuminated.

#include "Basis/zIGoState.h"
#include "Engine/zCGameObject.h"

class zCStaticMeshGO : public zCGameObject
{
    zMETA_CLASS(zCStaticMeshGO, zCGameObject, 5722) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    bool m_bMeshVisible = true;
    bool m_bSelfIllumActivated = false;
};

class zCGoStateStaticMesh : public zIGoState
{
    zMETA_CLASS(zCGoStateStaticMesh, zIGoState, 112459609) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    bool m_bMeshVisible = true;
    bool m_bSelfIllumActivated = false;
};
