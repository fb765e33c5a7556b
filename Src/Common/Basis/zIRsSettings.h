#pragma once

// A serialized description that knows which run-time class to create: visual
// effects, their emitters, effectors and renderers, trails, beams and lens flares
// are edited as settings and played by the run-time objects the settings create.

#include "Serialization/zISerializable.h"

class zIRsRuntime;

class zIRsSettings : public zISerializable
{
    zMETA_CLASS(zIRsSettings, zISerializable, 79609644) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The class of the run-time objects these settings create.
    virtual const zIMetaClass& GetRuntimeMetaClass() const = 0;

    // A new run-time object of that class bound to these settings; the caller owns
    // it. Null, after the creation's assertion, when the class is no kind of
    // zIRsRuntime or cannot be built.
    zIRsRuntime* CreateRuntime();
};
