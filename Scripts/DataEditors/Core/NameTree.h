#pragma once
#include "DataEditors/Core/JsonAsset.h"

// Direct base of the record types: only the members a type lists in JsonMembers() are read
// or written.
template <class T>
class NameTree : public JsonAsset<T> {
public:
    // Called by the editing aids after they change a record.
    virtual void OnChange() {}
};
