#pragma once
// The common base of the engine's records and of everything a question keeps in its owned-object list:
// the list deletes its entries through this virtual destructor, whatever their class.
class CObject {
public:
    CObject() = default;
    virtual ~CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
