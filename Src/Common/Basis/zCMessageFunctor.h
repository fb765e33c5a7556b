#pragma once

// Two pointer-sized values that the users of deferred messages give their meaning.

class zCMessageFunctor
{
public:
    zCMessageFunctor() = default;
    zCMessageFunctor(void* a_pFirst, void* a_pSecond) : m_pFirst(a_pFirst), m_pSecond(a_pSecond) {}
    virtual ~zCMessageFunctor() = default;

    void* m_pFirst = nullptr;
    void* m_pSecond = nullptr;
};
