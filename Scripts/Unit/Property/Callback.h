#pragma once
#include "platform/core/Callback.h"

// (old value, new value) of a property.
using PropertyCallback = platform::Callback<float, float>;
// The new value of a resource.
using ResourceCallback = platform::Callback<float>;

// Removes the last occurrence of a callback from a list; nothing when it is absent.
template <class List, class Cb>
void RemoveLast(List& list, const Cb& cb) {
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if (*it == cb) {
            list.erase(it);
            return;
        }
    }
}
