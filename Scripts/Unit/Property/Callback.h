#pragma once
#include <memory_resource>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/ReusedMemory.h"

// (old value, new value) of a property.
using PropertyCallback = platform::Callback<float, float>;
// The new value of a resource.
using ResourceCallback = platform::Callback<float>;

// Calls every callback of a list with the arguments, then drops those whose target is gone. It
// calls a copy, as a callback may add or remove callbacks of the list; the copy lives in the
// engine's reused memory, so that a change heard by listeners allocates nothing once warm.
template <class Cb, class... Args>
void CallAll(std::vector<Cb>& list, const Args&... args) {
    std::pmr::vector<Cb> calling(list.begin(), list.end(), &platform::reusedMemory());
    for (const auto& cb : calling) cb(args...);
    std::erase_if(list, [](const Cb& cb) { return !cb; });
}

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
