#pragma once

// A test of objects of type T, for finding an object by some property (by class,
// for the scene contexts) without the finder knowing the property.

template <class T>
class zITTester
{
public:
    virtual ~zITTester() = default;
    virtual bool Test(const T& a_rtObject) const = 0;
};
